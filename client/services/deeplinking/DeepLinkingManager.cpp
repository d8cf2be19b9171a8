/*
 * Turns deep links into page navigation. System links enter through OnSystemLink, which queues
 * them until OnFirebaseInitialized has run, while links raised inside the app go straight to
 * HandleDeepLinkUri. Both end in HandleDeepLinkUriAsync, which checks origin and identifier and
 * then picks a handler by link type. The match and ticket handlers wait for the repository, read
 * the item, navigate and send the analytics event; the filter handler has nothing to read and does
 * the last two at once. The queue and the firebaseInitialized flag carry state from one link to
 * the next.
 */
#include "client/services/deeplinking/DeepLinkingManager.h"

#include "client/fullscreen/FullScreenManager.h"
#include "client/modals/ModalsManager.h"
#include "client/repository/ClientRepository.h"
#include "common/ui/deeplinking/DeepLinkingUrls.h"
#include "framework/services/firebase/AnalyticsEvents.h"
#include "framework/services/firebase/FirebaseServices.h"
#include "framework/utility/EnumText.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/native/AppLinks.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tasks/Task.h"

namespace BrimwoodFramework::Services::Settings {

using ClientApp::FullScreenElements::FullScreenManager;
using ClientApp::ModalsElements::ModalsManager;
using ClientApp::Repository::ClientRepository;
using ::Common::DeepLinkingUtils::DeepLinkingUrls;
using ::Common::DeepLinkingUtils::Domain::DeepLinkingType;
namespace AnalyticsEvents = FirebaseSDK::AnalyticsEvents;
using FirebaseSDK::FirebaseServices;
using Platform::Engine::Log;
using Platform::Native::AppLinks;

namespace {

constexpr std::string_view CustomSchemeHost = "open";
// The longest a link waits for the repository's start; then the read goes ahead and fails as it will.
constexpr double RepositoryWaitSeconds = 30;

std::string SourceName(DeepLinkingManager::DeepLinkingSource source) { return Utility::EnumToString(source); }

} // namespace

void DeepLinkingManager::Initialize()
{
    isInitialized = true;
    ServiceInitialized();
}

// The handlers capture a raw this, so the connections made here must be dropped in OnDisable
// before the component goes away. Links from DeepLinkOpened skip the queue and are handled whether
// or not Firebase has reported.
void DeepLinkingManager::OnEnable()
{
    AppLinks::SetCustomScheme(DeepLinkingUrls::AppScheme);
    customSchemeConnection =
        AppLinks::CustomSchemeUrlOpened().Connect([this](const std::string& link) { OnCustomSchemeUrlOpen(link); });
    universalLinkConnection =
        AppLinks::UniversalLinkOpened().Connect([this](const std::string& link) { OnUniversalLinkOpen(link); });
    firebaseConnection =
        FirebaseServices::OnInitialized().Connect([this](bool success) { OnFirebaseInitialized(success); });
    openUrlConnection = DeepLinkingUrls::DeepLinkOpened().Connect(
        [this](const Uri& uri, DeepLinkingSource source) { HandleDeepLinkUri(uri, source); });
}

// _uriData and firebaseInitialized are left as they are, so links already waiting survive a
// disable and enable, and a report already received still counts.
void DeepLinkingManager::OnDisable()
{
    customSchemeConnection.Disconnect();
    universalLinkConnection.Disconnect();
    firebaseConnection.Disconnect();
    openUrlConnection.Disconnect();
}

// System links ---------------------------------------------------------------------------------------------

void DeepLinkingManager::OnCustomSchemeUrlOpen(const std::string& link)
{
    OnSystemLink(link);
    Log::Info("Handle custom scheme url: " + link);
}

void DeepLinkingManager::OnUniversalLinkOpen(const std::string& link)
{
    OnSystemLink(link);
    Log::Info("Handle universal link open: " + link);
}

// Both kinds of system link meet here and carry the source SocialLinks. Before Firebase's report
// the raw text is queued; it is parsed when the link is handled.
void DeepLinkingManager::OnSystemLink(const std::string& link)
{
    if (firebaseInitialized)
        HandleDeepLinkUri(Uri::TryCreate(link), DeepLinkingSource::SocialLinks);
    else
        _uriData.push_back(link);
}

void DeepLinkingManager::OnFirebaseInitialized(bool)
{
    // Set before the empty check, so that later links are handled directly even when none was
    // waiting.
    firebaseInitialized = true;
    if (_uriData.empty()) return;
    // Copied before clear, which destroys the stored strings. With links A, B and C waiting, C is
    // handled and the queue ends empty, so a second report finds nothing to repeat.
    std::string newest = _uriData.back();
    _uriData.clear();
    HandleDeepLinkUri(Uri::TryCreate(newest), DeepLinkingSource::SocialLinks);
}

// Handling ---------------------------------------------------------------------------------------------------

bool DeepLinkingManager::IsAppOrigin(const Uri& uri)
{
    if (uri.Scheme() == DeepLinkingUrls::AppScheme) return uri.HasAuthority() && uri.Host() == CustomSchemeHost;
    // Web links must match the base address in scheme, host and port, and the scheme must be
    // https, so a base address that is not https lets no web link through. A base that cannot be
    // parsed refuses them too.
    auto base = Uri::TryCreate(DeepLinkingUrls::WebBaseUrl());
    return base && uri.Scheme() == "https" && uri.Scheme() == base->Scheme() && uri.Host() == base->Host() &&
        uri.Port() == base->Port();
}

void DeepLinkingManager::HandleDeepLinkUri(const std::optional<Uri>& uri, DeepLinkingSource source)
{
    Platform::Tasks::Forget(HandleDeepLinkUriAsync(uri, source));
}

// The arguments are taken by value because the coroutine can still be suspended after
// HandleDeepLinkUri and its caller have returned; a reference could then dangle.
Platform::Tasks::Task<void> DeepLinkingManager::HandleDeepLinkUriAsync(std::optional<Uri> uri, DeepLinkingSource source)
{
    if (!uri) co_return;
    if (!IsAppOrigin(*uri)) {
        Log::Warning("Deep link ignored: its scheme or host is not the app's own.");
        co_return;
    }
    auto data = DeepLinkingUrls::ExtractDeepLinkingData(uri);
    if (!data) co_return;
    // Match and ticket links name a document to read, so a missing identifier ends them silently
    // and an unusable one with a warning. A filter link carries its data in MatchesFilterInfo and
    // skips both checks.
    bool needsId = data->Type() == DeepLinkingType::Matches || data->Type() == DeepLinkingType::Tickets;
    if (needsId && data->Id().empty()) co_return;
    if (needsId && !DeepLinkingUrls::IsValidDocumentId(data->Id())) {
        Log::Warning("Deep link ignored: its identifier cannot name a document.");
        co_return;
    }
    switch (data->Type()) {
    case DeepLinkingType::Matches:
        co_await HandleMatchDeepLink(data->Id(), source);
        break;
    case DeepLinkingType::Tickets:
        co_await HandleTicketDeepLink(data->Id(), source);
        break;
    case DeepLinkingType::MatchesFiltering:
        if (data->MatchesFilterInfo()) HandleMatchesFilteringDeepLink(*data->MatchesFilterInfo(), source);
        break;
    }
}

// Does not tell the caller why the wait ended: both handlers go on to the read in any case. A wait
// that begins at 12 s of running time gives up at 42 s.
Platform::Tasks::Task<void> DeepLinkingManager::WaitForRepositoryAsync()
{
    Platform::Engine::Ref<ClientRepository> repository(ClientRepository::Instance());
    if (repository->StartEnded()) co_return;
    double deadline = Platform::Engine::Time::realtimeSinceStartup() + RepositoryWaitSeconds;
    // The predicate outlives this statement, so it holds its own copies. It tests the reference
    // first, so a repository destroyed meanwhile ends the wait instead of being used.
    co_await Platform::Tasks::WaitUntil([repository, deadline] {
        return !repository || repository->StartEnded() || Platform::Engine::Time::realtimeSinceStartup() >= deadline;
    });
}

Platform::Tasks::Task<void> DeepLinkingManager::HandleMatchDeepLink(std::string matchId, DeepLinkingSource source)
{
    // The component can be destroyed while the coroutine is suspended. self shows this and is
    // tested after each co_await, before any further work.
    Platform::Engine::Ref<DeepLinkingManager> self(this);
    co_await WaitForRepositoryAsync();
    if (!self) co_return;
    auto result = co_await ClientRepository::Instance()->GetMatchByIdAsync(std::move(matchId), {});
    if (!self) co_return;
    if (result.IsFailure()) {
        Log::Error("Match failed with error: " + result.FirstError().TitleText());
        co_return;
    }
    // A read can succeed and still find no match. This exit and the failure above both come before
    // navigation, so the modals and the open page stay as they were and no event is sent.
    if (result.Value().HasNoValue()) {
        Log::Error("Match is null");
        co_return;
    }
    auto match = result.Value().Value();
    HandleDeepLinkNavigation(FullScreen::MatchPredictions, { match });
    SendEvent(match, source);
}

// Takes the same steps as HandleMatchDeepLink, including the self check after both waits, with the
// ticket preview as its target.
Platform::Tasks::Task<void> DeepLinkingManager::HandleTicketDeepLink(std::string ticketId, DeepLinkingSource source)
{
    Platform::Engine::Ref<DeepLinkingManager> self(this);
    co_await WaitForRepositoryAsync();
    if (!self) co_return;
    auto result = co_await ClientRepository::Instance()->GetTicketByIdAsync(std::move(ticketId), {});
    if (!self) co_return;
    if (result.IsFailure()) {
        Log::Error("Ticket failed with error: " + result.FirstError().TitleText());
        co_return;
    }
    if (result.Value().HasNoValue()) {
        Log::Error("Ticket is null");
        co_return;
    }
    auto ticket = result.Value().Value();
    HandleDeepLinkNavigation(FullScreen::TicketPreview, { ticket });
    SendEvent(ticket, source);
}

// Nothing is awaited here, so neither the repository wait nor a self check is needed.
void DeepLinkingManager::HandleMatchesFilteringDeepLink(MatchesFilterInfo filterInfo, DeepLinkingSource source)
{
    HandleDeepLinkNavigation(FullScreen::MatchesPreview, { filterInfo });
    SendEvent(filterInfo, source);
}

void DeepLinkingManager::HandleDeepLinkNavigation(FullScreen targetPage, ClientApp::Parameters parameters)
{
    // The callback owns its parameters, and CurrentOpenedPage is read inside it, so the choice
    // between refreshing and opening rests on the page open at that moment, not on the one open
    // when the link arrived.
    ModalsManager::Instance()->ForceCloseModals([targetPage, parameters = std::move(parameters)] {
        auto* pages = FullScreenManager::Instance();
        if (pages->CurrentOpenedPage() == targetPage)
            pages->UpdateFullScreenData(targetPage, parameters);
        else
            pages->ShowFullScreen(targetPage, true, {}, parameters);
    });
}

// Analytics --------------------------------------------------------------------------------------------------

void DeepLinkingManager::SendEvent(const ClientApp::Repository::Dtos::MatchClientDto& match, DeepLinkingSource source)
{
    FirebaseServices::SendEvent(AnalyticsEvents::DeepLinkingMatch(
        match.Id(), match.LocalDateTime().ToString("yyyy-MM-dd"), SourceName(source)));
}

void DeepLinkingManager::SendEvent(const ClientApp::Repository::Dtos::TicketClientDto& ticket, DeepLinkingSource source)
{
    FirebaseServices::SendEvent(AnalyticsEvents::DeepLinkingTicket(
        ticket.Id(), Utility::EnumToString(ticket.LockingType()), SourceName(source)));
}

void DeepLinkingManager::SendEvent(const MatchesFilterInfo& filterInfo, DeepLinkingSource source)
{
    FirebaseServices::SendEvent(AnalyticsEvents::DeepLinkingFilter(
        filterInfo.LocalDate().Date().ToString("yyyy-MM-dd"), filterInfo.HasVipPredictions(), SourceName(source)));
}

} // namespace BrimwoodFramework::Services::Settings
