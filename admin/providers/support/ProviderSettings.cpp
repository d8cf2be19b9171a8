#include "admin/providers/support/ProviderSettings.h"

#include "framework/utility/json/JsonConvert.h"
#include "platform/engine/FileUtil.h"
#include "platform/engine/Time.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>

namespace AdminApp::Controller::ExternalApis {

namespace {

using BrimwoodFramework::Utility::Functional::Primitives::Error;
using BrimwoodFramework::Utility::Functional::Result::Result;
using Common::Dtos::SportType;

constexpr SportType sportsOfTheStatisticsProvider[] = { SportType::Football, SportType::NFL, SportType::Hockey,
    SportType::Handball, SportType::Basketball, SportType::Volleyball, SportType::Baseball };

Error invalidSettings(std::string message)
{
    return Error("Provider settings are invalid.", std::move(message));
}

std::optional<std::string> environment(const std::string& name)
{
    const char* value = std::getenv(name.c_str());
    if (!value || !*value) return std::nullopt;
    return std::string(value);
}

std::string upper(std::string text)
{
    for (char& c : text) c = char(std::toupper((unsigned char)c));
    return text;
}

bool isLoopbackHost(const std::string& host)
{
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

// An error text naming the setting, or nothing when the URL is acceptable.
std::optional<std::string> checkBaseUrl(const std::string& name, const std::string& url)
{
    auto scheme = url.find("://");
    if (scheme == std::string::npos) return name + " must be an https URL.";
    std::string protocol = url.substr(0, scheme);
    std::string rest = url.substr(scheme + 3);
    std::string authority = rest.substr(0, rest.find('/'));
    std::string host = authority.substr(0, authority.rfind(':') == std::string::npos || authority.back() == ']'
            ? authority.size()
            : authority.rfind(':'));
    if (authority.empty() || host.empty()) return name + " has no host.";
    if (authority.find('@') != std::string::npos) return name + " must not carry user information.";
    if (rest.find_first_of("?# ") != std::string::npos) return name + " must not carry a query.";
    if (!url.empty() && url.back() == '/') return name + " must not end in '/'.";
    if (protocol == "https") return std::nullopt;
    if (protocol == "http" && isLoopbackHost(host)) return std::nullopt;
    return name + " must be an https URL (http only for the loopback host).";
}

bool isApiKey(const std::string& key)
{
    if (key.size() != 32) return false;
    for (char c : key)
        if (!std::isdigit((unsigned char)c) && !(c >= 'a' && c <= 'f')) return false;
    return true;
}

bool isToken(const std::string& token)
{
    if (token.size() != 21 || token[6] != '-') return false;
    for (std::size_t i = 0; i < token.size(); ++i) {
        if (i == 6) continue;
        bool ok = i < 6 ? std::isdigit((unsigned char)token[i]) : std::isalnum((unsigned char)token[i]);
        if (!ok) return false;
    }
    return true;
}

struct SettingsFile {
    std::optional<std::string> SportsApiKey;
    std::optional<std::map<std::string, std::string>> SportsBaseUrls;
    std::optional<std::string> BetsBaseUrl;
    std::optional<std::string> BetsToken;
    std::optional<double> TimeoutSeconds;
    template <class Fields>
    void JsonFields(Fields& fields)
    {
        fields("SportsApiKey", SportsApiKey);
        fields("SportsBaseUrls", SportsBaseUrls);
        fields("BetsBaseUrl", BetsBaseUrl);
        fields("BetsToken", BetsToken);
        fields("TimeoutSeconds", TimeoutSeconds);
    }
};

} // namespace

std::string ProviderSettings::FilePath()
{
    return (std::filesystem::path(Platform::Engine::Application::persistentDataPath()) / "providers.json").string();
}

Result<ProviderSettings> ProviderSettings::Load()
{
    ProviderSettings settings;
    if (auto text = Platform::Engine::ReadFile(FilePath())) {
        std::optional<SettingsFile> file;
        try {
            file = BrimwoodFramework::Utility::Json::JsonConvert::DeserializeObject<SettingsFile>(*text);
        } catch (const std::exception&) {
            // The reader's message may quote a value of the file, which could be the key itself.
            return Result<ProviderSettings>::Failure(invalidSettings("providers.json is not a settings file."));
        }
        if (file) {
            settings.SportsApiKey = file->SportsApiKey.value_or("");
            settings.BetsBaseUrl = file->BetsBaseUrl.value_or("");
            settings.BetsToken = file->BetsToken.value_or("");
            settings.TimeoutSeconds = file->TimeoutSeconds.value_or(DefaultTimeoutSeconds);
            for (auto& [name, url] : file->SportsBaseUrls.value_or(std::map<std::string, std::string> {})) {
                auto sport = BrimwoodFramework::Utility::TryParseEnum<SportType>(name);
                if (!sport)
                    return Result<ProviderSettings>::Failure(invalidSettings("SportsBaseUrls names no sport '" + name + "'."));
                settings.SportsBaseUrls[*sport] = url;
            }
        }
    }
    if (auto key = environment("ZENTOR_SPORTS_API_KEY")) settings.SportsApiKey = *key;
    for (SportType sport : sportsOfTheStatisticsProvider)
        if (auto url = environment("ZENTOR_SPORTS_" + upper(Common::Dtos::EnumName(sport)) + "_URL"))
            settings.SportsBaseUrls[sport] = *url;
    if (auto url = environment("ZENTOR_BETS_URL")) settings.BetsBaseUrl = *url;
    if (auto token = environment("ZENTOR_BETS_TOKEN")) settings.BetsToken = *token;
    if (auto timeout = environment("ZENTOR_PROVIDER_TIMEOUT")) {
        char* end = nullptr;
        settings.TimeoutSeconds = std::strtod(timeout->c_str(), &end);
        if (end == timeout->c_str() || *end != '\0')
            return Result<ProviderSettings>::Failure(invalidSettings("ZENTOR_PROVIDER_TIMEOUT must be a number of seconds."));
    }
    auto valid = settings.Validate();
    if (valid.IsFailure()) return Result<ProviderSettings>::FailureFrom(valid);
    return settings;
}

Result<void> ProviderSettings::Validate() const
{
    if (!SportsApiKey.empty() && !isApiKey(SportsApiKey))
        return Result<void>::Failure(invalidSettings("The sports API key must be 32 lowercase hexadecimal characters."));
    if (!BetsToken.empty() && !isToken(BetsToken))
        return Result<void>::Failure(
            invalidSettings("The betting token must be 6 digits, a hyphen and 14 letters or digits."));
    for (auto& [sport, url] : SportsBaseUrls) {
        if (std::find(std::begin(sportsOfTheStatisticsProvider), std::end(sportsOfTheStatisticsProvider), sport) ==
            std::end(sportsOfTheStatisticsProvider))
            return Result<void>::Failure(invalidSettings(
                "The sports-statistics provider has no API for " + Common::Dtos::EnumName(sport) + "."));
        if (auto error = checkBaseUrl("The " + Common::Dtos::EnumName(sport) + " base URL", url))
            return Result<void>::Failure(invalidSettings(*error));
    }
    if (!BetsBaseUrl.empty())
        if (auto error = checkBaseUrl("The betting base URL", BetsBaseUrl)) return Result<void>::Failure(invalidSettings(*error));
    if (!(TimeoutSeconds > 0 && TimeoutSeconds <= 600))
        return Result<void>::Failure(invalidSettings("The request time-out must lie between 0 and 600 seconds."));
    return Result<void>::Success();
}

bool ProviderSettings::HasSportsProvider() const { return !SportsApiKey.empty() && !SportsBaseUrls.empty(); }

bool ProviderSettings::HasBetsProvider() const { return !BetsBaseUrl.empty() && !BetsToken.empty(); }

std::string ProviderSettings::Describe() const
{
    std::string text = "sports key " + std::string(SportsApiKey.empty() ? "none" : "***") + ", sports URLs {";
    bool first = true;
    for (auto& [sport, url] : SportsBaseUrls) {
        text += (first ? "" : ", ") + Common::Dtos::EnumName(sport) + ": " + url;
        first = false;
    }
    text += "}, bets URL " + (BetsBaseUrl.empty() ? std::string("none") : BetsBaseUrl) + ", bets token " +
        (BetsToken.empty() ? "none" : "***") + ", time-out " + std::to_string(int(TimeoutSeconds)) + " s";
    return text;
}

} // namespace AdminApp::Controller::ExternalApis
