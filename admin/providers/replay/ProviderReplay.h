#pragma once

// The providers' recorded answers served on loopback: the admin's embedded default when no provider is
// configured, and the stage of the providers' tests. The answers are the files under <data>/Replay (see
// ReplayServer for how a request names its file): the sports-statistics APIs under /stats/<sport>, the
// betting-events API under /bets, team logos under /logos.
//
// Each replay makes up its own API key and token when it starts, so no credential of any kind is written in
// the source or the data, and the server still refuses requests that do not carry them (401), as the real
// providers do.

#include "admin/providers/support/ProviderSettings.h"
#include "platform/http/replay/ReplayServer.h"

#include <memory>
#include <string>

namespace AdminApp::Controller::ExternalApis {

class ProviderReplay {
public:
    // <data folder>/Replay.
    static std::string DefaultRoot();

    explicit ProviderReplay(std::string root = DefaultRoot());

    bool IsRunning() const { return server->IsRunning(); }
    // Every provider pointed at this server, with its credentials.
    const ProviderSettings& Settings() const { return settings; }
    Platform::Http::ReplayServer& Server() { return *server; }

private:
    ProviderSettings settings;
    std::unique_ptr<Platform::Http::ReplayServer> server;
};

} // namespace AdminApp::Controller::ExternalApis
