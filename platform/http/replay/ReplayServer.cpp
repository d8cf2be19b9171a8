/*
 * Serves recorded answers over loopback HTTP, turning each GET into a file lookup. The constructor
 * binds a port and starts a listener thread; Handle then logs the request, checks credentials,
 * asks FileNameFor for a relative name, falls back to the folder's default and applies the sidecar
 * before sending the body. Handlers run on the HTTP library's threads, so the log and the stop
 * flag are shared under one mutex. The destructor must wake delayed handlers before it joins the
 * listener.
 */
#include "platform/http/replay/ReplayServer.h"

#include "platform/http/Redaction.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

namespace Platform::Http {

namespace {

namespace fs = std::filesystem;

// Letters, digits and the few marks the providers' paths and parameters use. Anything else (a "/" in a
// value, "%", a blank) could name a file outside the folder or one we never wrote, so it is refused.
bool isPlainName(const std::string& text)
{
    // The two dot names need their own test because a dot passes the character check below; ".."
    // would otherwise climb out of the served folder. An empty text is refused too, so a parameter
    // without a value has no file name.
    if (text.empty() || text == "." || text == "..") return false;
    return std::all_of(text.begin(), text.end(), [](char c) {
        // isalnum is undefined for negative values, which a plain char can hold for bytes from
        // 0x80 up.
        return std::isalnum((unsigned char)c) || c == '-' || c == '_' || c == '.' || c == '+' || c == ':';
    });
}

std::string readFile(const fs::path& path)
{
    // Binary mode keeps image bytes unchanged on platforms that translate line ends. A file that
    // cannot be opened gives an empty string, not an error.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::string contentTypeOf(const fs::path& path)
{
    // The comparison is case-sensitive, so "A.PNG" falls through to text/plain.
    auto extension = path.extension().string();
    if (extension == ".json") return "application/json";
    if (extension == ".png") return "image/png";
    if (extension == ".jpg" || extension == ".jpeg") return "image/jpeg";
    return "text/plain";
}

struct Meta {
    int status { 200 };
    int delayMs { 0 };
    std::string contentType;
};

Meta readMeta(const fs::path& file)
{
    // Without a sidecar the stream starts out failed, the loop never runs and the defaults stand:
    // status 200, no delay, type taken from the extension. Unknown names are skipped with the rest
    // of their line.
    Meta meta;
    std::ifstream in(file.string() + ".meta");
    std::string name;
    while (in >> name) {
        if (name == "status")
            in >> meta.status;
        else if (name == "delay-ms")
            in >> meta.delayMs;
        else if (name == "content-type")
            in >> meta.contentType;
        else
            in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    return meta;
}

} // namespace

// The mutex guards stopped and log. The options and port are written before the listener thread
// starts and only read afterwards, so handlers use them without the lock.
struct ReplayServer::State {
    Options options;
    httplib::Server server;
    std::thread listener;
    int port { -1 };
    mutable std::mutex mutex;
    std::condition_variable stopping;
    bool stopped { false };
    std::vector<std::string> log;

    void Handle(const httplib::Request& request, httplib::Response& response)
    {
        std::vector<std::pair<std::string, std::string>> query(request.params.begin(), request.params.end());
        std::string target = request.path;
        if (!query.empty()) {
            target += "?";
            for (std::size_t i = 0; i < query.size(); ++i)
                target += (i ? "&" : "") + query[i].first + "=" + query[i].second;
        }
        {
            // Logging comes before the credential check, so requests answered with 401, 400 or 404
            // are counted too. The lock ends with this block, leaving file work outside it.
            std::lock_guard lock(mutex);
            log.push_back(request.method + " " + RedactUrl(target));
        }
        if (!Authorised(request)) {
            response.status = 401;
            response.set_content(R"({"message":"You are not subscribed to this API."})", "application/json");
            return;
        }
        // A key sent as a query parameter must not become part of the file name. Its name is
        // ignored on every path, not just under the credential's prefix.
        std::vector<std::string> ignored = options.IgnoredParameters;
        for (auto& credential : options.Credentials)
            if (credential.Where == Credential::Place::Query) ignored.push_back(credential.Name);
        std::string name = FileNameFor(request.path, query, ignored);
        // Empty means refused: even "/" without parameters yields "index.json".
        if (name.empty()) {
            response.status = 400;
            response.set_content("bad request", "text/plain");
            return;
        }
        fs::path root(options.Root);
        fs::path file = root / name;
        std::error_code error;
        // The fallback stays in the same folder: "football/fixtures/date=2026-03-07.json" becomes
        // "football/fixtures/_default.json". Its own sidecar then applies, as readMeta gets the
        // replaced path. The error_code overload reports a file system failure as false instead of
        // throwing.
        if (!fs::is_regular_file(file, error)) file = root / fs::path(name).parent_path() / "_default.json";
        if (!fs::is_regular_file(file, error)) {
            response.status = 404;
            response.set_content("no replay file for " + name, "text/plain");
            return;
        }
        Meta meta = readMeta(file);
        if (meta.delayMs > 0) {
            std::unique_lock lock(mutex);
            // Waiting releases the mutex, so other requests can still be logged during the delay.
            // The predicate ignores spurious wake-ups and ends the wait at once if the server is
            // already stopping.
            stopping.wait_for(lock, std::chrono::milliseconds(meta.delayMs), [this] { return stopped; });
        }
        response.status = meta.status;
        std::string body = readFile(file);
        if (file.extension() == ".json") {
            static const std::string placeholder = "${REPLAY_BASE_URL}";
            std::string base = "http://127.0.0.1:" + std::to_string(port);
            // The search resumes behind the inserted URL, so replaced text is not scanned again.
            for (auto at = body.find(placeholder); at != std::string::npos; at = body.find(placeholder, at + base.size()))
                body.replace(at, placeholder.size(), base);
        }
        response.set_content(body, meta.contentType.empty() ? contentTypeOf(file) : meta.contentType);
    }

    bool Authorised(const httplib::Request& request) const
    {
        // Every credential whose prefix matches must be satisfied; a path that no prefix matches
        // needs none. The rfind from position 0 tests the start of the path alone.
        for (auto& credential : options.Credentials) {
            if (request.path.rfind(credential.PathPrefix, 0) != 0) continue;
            bool given = credential.Where == Credential::Place::Header
                ? request.get_header_value(credential.Name) == credential.Value
                : request.get_param_value(credential.Name) == credential.Value;
            if (!given) return false;
        }
        return true;
    }
};

// Works on text alone and never looks at the disk: a path without counted parameters whose last
// segment has an extension is returned as it stands, whether or not the file exists.
std::string ReplayServer::FileNameFor(const std::string& path,
    const std::vector<std::pair<std::string, std::string>>& query, const std::vector<std::string>& ignoredParameters)
{
    std::string relative;
    std::stringstream segments(path);
    std::string segment;
    while (std::getline(segments, segment, '/')) {
        // The leading slash produces an empty first segment, and doubled slashes produce more;
        // dropping them makes "/a//b" equal "/a/b".
        if (segment.empty()) continue;
        if (!isPlainName(segment)) return {};
        relative += (relative.empty() ? "" : "/") + segment;
    }
    std::vector<std::pair<std::string, std::string>> keyed;
    for (auto& parameter : query) {
        // Ignored parameters are skipped before the character check, so their values may hold
        // anything without causing a refusal.
        if (std::find(ignoredParameters.begin(), ignoredParameters.end(), parameter.first) != ignoredParameters.end())
            continue;
        if (!isPlainName(parameter.first) || !isPlainName(parameter.second)) return {};
        keyed.push_back(parameter);
    }
    // A request for an existing file (a logo) is answered by that file; parameters then take no part.
    if (keyed.empty() && !relative.empty() && fs::path(relative).has_extension()) return relative;
    // Sorting makes the name independent of the order in the URL. Repeated names are kept and
    // ordered by value: "id=2&id=1" gives "id=1&id=2.json".
    std::sort(keyed.begin(), keyed.end());
    std::string file;
    for (auto& [name, value] : keyed) file += (file.empty() ? "" : "&") + name + "=" + value;
    if (file.empty()) file = "index";
    return (relative.empty() ? "" : relative + "/") + file + ".json";
}

ReplayServer::ReplayServer(Options options)
    : state(std::make_unique<State>())
{
    state->options = std::move(options);
    // One request per connection, so stopping never waits out a kept-alive connection.
    state->server.set_keep_alive_max_count(1);
    // The pattern takes every path, but POST and other methods with a body are not routed to
    // Handle and leave no log entry.
    state->server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        state->Handle(request, response);
    });
    // Binding here, before the thread starts, means the port is known when the constructor
    // returns. On failure no thread is started and IsRunning stays false.
    state->port = state->server.bind_to_any_port("127.0.0.1");
    if (state->port <= 0) return;
    state->listener = std::thread([this] { state->server.listen_after_bind(); });
    // Stopping a server that has not entered its accept loop yet would leave the loop running for ever.
    while (!state->server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

ReplayServer::~ReplayServer()
{
    {
        // Setting the flag under the mutex keeps a handler from missing the wake-up between
        // testing the flag and going to sleep.
        std::lock_guard lock(state->mutex);
        state->stopped = true;
    }
    state->stopping.notify_all();
    state->server.stop();
    // The listener finishes after its handlers do, so the join relies on the notification above to
    // cut delays short. It is not joinable when binding failed.
    if (state->listener.joinable()) state->listener.join();
}

bool ReplayServer::IsRunning() const { return state->port > 0 && state->server.is_running(); }

int ReplayServer::Port() const { return state->port; }

std::string ReplayServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(state->port); }

std::vector<std::string> ReplayServer::Requests() const
{
    // Returns a copy taken under the lock, as handlers may append while the caller reads.
    std::lock_guard lock(state->mutex);
    return state->log;
}

int ReplayServer::RequestCount() const
{
    std::lock_guard lock(state->mutex);
    return int(state->log.size());
}

void ReplayServer::ClearRequests()
{
    std::lock_guard lock(state->mutex);
    state->log.clear();
}

} // namespace Platform::Http
