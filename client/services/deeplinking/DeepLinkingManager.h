#pragma once

// The deep-link intake: the one place where app links become navigation in the client. Links come from the
// system (custom-scheme and universal links, through the native kit) and from inside the app (push
// notifications, notification payload rows and in-app buttons, handed over by DeepLinkingUrls::OpenUrl).
//
// System links that arrive before the Firebase service has reported wait; when it reports (successfully
// or not) only the newest is handled and the others are dropped. After that, and for links from inside the
// app always, a link is handled at once: its match or ticket is read through the client repository, every
// modal is closed, the target page opens without its entry animation (or, when it is already the open
// page, takes the new item) and one "DeepLinking" analytics event is sent.
//
// A match or ticket is read once the client repository's start has ended: a link released by Firebase's
// report would otherwise reach the repository before its read repository exists, and the launch link would
// be lost.
//
// Before anything is read or opened a link is checked: its scheme and host must be the app's own (the
// custom scheme with the host "open", as in zentor://open/zentor/events/{id}, or https on the host of
// WebBaseUrl), and an identifier must be a usable document id. Any other link is logged and ignored.
//
// Subscriptions (the kit's link events, Firebase's report and OpenUrl's hand-over) are held while the
// component is enabled. Main thread only; two links handled close together run independently, and the
// page shown is the one whose navigation completes last.

#include "client/fullscreen/domain/FullScreen.h"
#include "client/repository/dtos/MatchClientDto.h"
#include "client/repository/dtos/TicketClientDto.h"
#include "client/shell/Parameters.h"
#include "common/database/utility/MatchesFilterInfo.h"
#include "common/ui/deeplinking/Uri.h"
#include "common/ui/deeplinking/domain/DeepLinkingType.h"
#include "framework/services/common/BaseSingletonService.h"
#include "platform/engine/Event.h"
#include "platform/tasks/Task.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace BrimwoodFramework::Services::Settings {

class DeepLinkingManager : public Common::Local::BaseSingletonService<DeepLinkingManager> {
public:
    using DeepLinkingSource = ::Common::DeepLinkingUtils::Domain::DeepLinkingSource;
    using FullScreen = ClientApp::FullScreenElements::Domain::FullScreen;
    using MatchesFilterInfo = ::Common::Database::Utility::MatchesFilterInfo;
    using Uri = ::Common::DeepLinkingUtils::Uri;

    // Reports success at once; link handling does not depend on it.
    void Initialize() override;

    // Handles one link now (see the class comment); a missing link, a link of another app and an app link
    // without an identifier are ignored. Runs in the background; the task form can be awaited.
    void HandleDeepLinkUri(const std::optional<Uri>& uri, DeepLinkingSource source);
    Platform::Tasks::Task<void> HandleDeepLinkUriAsync(std::optional<Uri> uri, DeepLinkingSource source);

    Platform::Tasks::Task<void> HandleMatchDeepLink(std::string matchId, DeepLinkingSource source);
    Platform::Tasks::Task<void> HandleTicketDeepLink(std::string ticketId, DeepLinkingSource source);
    void HandleMatchesFilteringDeepLink(MatchesFilterInfo filterInfo, DeepLinkingSource source);
    // Closes every modal, then refreshes the open target page or opens it without its entry animation.
    void HandleDeepLinkNavigation(FullScreen targetPage, ClientApp::Parameters parameters);

    static void SendEvent(const ClientApp::Repository::Dtos::MatchClientDto& match, DeepLinkingSource source);
    static void SendEvent(const ClientApp::Repository::Dtos::TicketClientDto& ticket, DeepLinkingSource source);
    static void SendEvent(const MatchesFilterInfo& filterInfo, DeepLinkingSource source);

    // Whether the link's scheme and host are the app's own (see the class comment).
    static bool IsAppOrigin(const Uri& uri);

    // State (tests) ----------------------------------------------------------------------------------------
    bool FirebaseInitialized() const { return firebaseInitialized; }
    const std::vector<std::string>& WaitingLinks() const { return _uriData; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCustomSchemeUrlOpen(const std::string& link);
    void OnUniversalLinkOpen(const std::string& link);
    void OnSystemLink(const std::string& link);
    void OnFirebaseInitialized(bool success);
    static Platform::Tasks::Task<void> WaitForRepositoryAsync();

    bool firebaseInitialized { false };
    std::vector<std::string> _uriData;
    Platform::Engine::Connection customSchemeConnection;
    Platform::Engine::Connection universalLinkConnection;
    Platform::Engine::Connection firebaseConnection;
    Platform::Engine::Connection openUrlConnection;
};

} // namespace BrimwoodFramework::Services::Settings
