#include "admin/providers/replay/ProviderReplay.h"

#include "platform/engine/Resources.h"

#include <cctype>
#include <random>

namespace AdminApp::Controller::ExternalApis {

namespace {

using Common::Dtos::SportType;
using Platform::Http::ReplayServer;

std::string randomText(std::mt19937& generator, std::string_view alphabet, int length)
{
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::string text;
    for (int i = 0; i < length; ++i) text += alphabet[pick(generator)];
    return text;
}

std::string lower(std::string text)
{
    for (char& c : text) c = char(std::tolower((unsigned char)c));
    return text;
}

} // namespace

std::string ProviderReplay::DefaultRoot() { return Platform::Engine::Resources::Root() + "/Replay"; }

ProviderReplay::ProviderReplay(std::string root)
{
    std::random_device entropy;
    std::mt19937 generator(entropy());
    settings.SportsApiKey = randomText(generator, "0123456789abcdef", 32);
    settings.BetsToken = randomText(generator, "0123456789", 6) + "-" +
        randomText(generator, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", 14);

    ReplayServer::Options options;
    options.Root = std::move(root);
    options.IgnoredParameters = { "timezone" };
    options.Credentials = {
        { "/stats/", ReplayServer::Credential::Place::Header, "x-rapidapi-key", settings.SportsApiKey },
        { "/bets/", ReplayServer::Credential::Place::Query, "token", settings.BetsToken },
    };
    server = std::make_unique<ReplayServer>(std::move(options));

    std::string base = server->BaseUrl();
    for (SportType sport : { SportType::Football, SportType::NFL, SportType::Hockey, SportType::Handball,
             SportType::Basketball, SportType::Volleyball, SportType::Baseball })
        settings.SportsBaseUrls[sport] = base + "/stats/" + lower(Common::Dtos::EnumName(sport));
    settings.BetsBaseUrl = base + "/bets";
}

} // namespace AdminApp::Controller::ExternalApis
