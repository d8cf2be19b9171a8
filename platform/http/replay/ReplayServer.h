#pragma once

// A loopback HTTP server that answers from response files, for tests and for an app that runs on recorded
// data instead of an outside service. It listens on 127.0.0.1 on a free port and serves a folder:
//
//   GET /logos/33.png                       -> <root>/logos/33.png, when that file exists
//   GET /football/fixtures?date=2026-03-07   -> <root>/football/fixtures/date=2026-03-07.json
//   GET /bets/v3/events/ended?sport_id=92&day=20260307&page=2
//                                            -> <root>/bets/v3/events/ended/day=20260307&page=2&sport_id=92.json
//
// The query parameters that pick a file are written name=value, sorted by name and joined by "&"; a request
// without any reads index.json. Parameters listed as ignored, and those of the credentials, take no part.
// When no such file exists the folder's _default.json answers (an empty day, say), else 404.
//
// In JSON files the text ${REPLAY_BASE_URL} is replaced by the server's base URL, so recorded answers can
// point at files the server serves too (team logos).
//
// A response file may have a sidecar "<file>.meta" of "name value" lines: "status 429" answers with that
// status, "delay-ms 1500" holds the answer back that long (or until the server stops), "content-type ..."
// sets the type (by default from the extension).
//
// Credentials: every request under a credential's path prefix must carry the value in the named header or
// query parameter, or it gets 401. The server keeps a log of requests with secret-looking query values
// hidden (Redaction.h), never the values themselves.
//
// The listener runs on the server's own threads; the object is thread-safe and stops (releasing held
// answers) when destroyed.

#include <memory>
#include <utility>
#include <string>
#include <vector>

namespace Platform::Http {

class ReplayServer {
public:
    struct Credential {
        enum class Place { Header, Query };
        std::string PathPrefix;
        Place Where { Place::Header };
        std::string Name;
        std::string Value;
    };

    struct Options {
        std::string Root;
        std::vector<std::string> IgnoredParameters;
        std::vector<Credential> Credentials;
    };

    // Starts listening at once; check IsRunning.
    explicit ReplayServer(Options options);
    ~ReplayServer();
    ReplayServer(const ReplayServer&) = delete;
    ReplayServer& operator=(const ReplayServer&) = delete;

    bool IsRunning() const;
    int Port() const;
    // "http://127.0.0.1:<port>".
    std::string BaseUrl() const;

    // "GET /path?query" per request in arrival order, secret values as ***.
    std::vector<std::string> Requests() const;
    int RequestCount() const;
    void ClearRequests();

    // The file a request would be answered from, relative to the root, before the _default.json fallback;
    // empty when the path or a parameter holds characters a file name must not (so the request gets 400).
    static std::string FileNameFor(const std::string& path, const std::vector<std::pair<std::string, std::string>>& query,
        const std::vector<std::string>& ignoredParameters);

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace Platform::Http
