/*
 * Runs HTTP transfers on one worker thread with a curl multi handle. Start, Abort and AbortAll
 * only leave notes under the mutex and wake the worker; Run picks them up in TakeQueued, drives
 * curl and hands each ended transfer to Finish. The curl handles and `running` are used by the
 * worker alone, so they need no lock. Completions are called on the worker thread, and an aborted
 * transfer ends without one.
 */
#include "platform/http/internal/CurlTransport.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/http/Redaction.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>
#include <utility>

namespace Platform::Http::Internal {

// One exchange, owned first by `queued` and then by `running`. Curl keeps raw pointers to it and
// its error buffer, so it must stay at one address until its handle has left the multi handle.
struct CurlTransport::Transfer {
    std::uint64_t id { 0 };
    HttpRequest request;
    Completion done;
    CURL* easy { nullptr };
    curl_slist* headerList { nullptr };
    HttpResponse response;
    std::string statusLine;
    // Tells our own stop in onBody from other failures, so that Finish can name the size limit.
    bool tooLarge { false };
    char errorBuffer[CURL_ERROR_SIZE] {};

    ~Transfer()
    {
        if (headerList) curl_slist_free_all(headerList);
        if (easy) curl_easy_cleanup(easy);
    }
};

namespace {

std::string trim(std::string text)
{
    auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    text.erase(text.begin(), std::find_if(text.begin(), text.end(), notSpace));
    text.erase(std::find_if(text.rbegin(), text.rend(), notSpace).base(), text.end());
    return text;
}

size_t onBody(char* data, size_t size, size_t count, void* user)
{
    auto* transfer = static_cast<CurlTransport::Transfer*>(user);
    size_t bytes = size * count;
    auto& body = transfer->response.Body;
    // Checked before appending, so the stored body never passes the limit; a body of exactly
    // MaxResponseBytes is accepted.
    if (body.size() + bytes > transfer->request.MaxResponseBytes) {
        transfer->tooLarge = true;
        return 0; // ends the transfer with CURLE_WRITE_ERROR
    }
    body.append(data, bytes);
    return bytes;
}

size_t onHeader(char* data, size_t size, size_t count, void* user)
{
    auto* transfer = static_cast<CurlTransport::Transfer*>(user);
    size_t bytes = size * count;
    std::string line(data, bytes);
    if (line.rfind("HTTP/", 0) == 0) {
        // A new response begins (after a redirect or an interim 100): only the last one's headers count.
        transfer->statusLine = trim(line);
        transfer->response.Headers.clear();
        return bytes;
    }
    std::size_t colon = line.find(':');
    if (colon != std::string::npos)
        transfer->response.Headers.push_back({ trim(line.substr(0, colon)), trim(line.substr(colon + 1)) });
    return bytes;
}

// Loopback never goes through a proxy, whatever the environment says; other hosts follow no_proxy.
std::string noProxyList()
{
    std::string list = "localhost,127.0.0.1,::1";
    for (const char* name : { "no_proxy", "NO_PROXY" })
        if (const char* value = std::getenv(name); value && *value) return std::string(value) + "," + list;
    return list;
}

HttpErrorKind kindOf(CURLcode code)
{
    switch (code) {
    case CURLE_OK:
        return HttpErrorKind::None;
    case CURLE_OPERATION_TIMEDOUT:
        return HttpErrorKind::Timeout;
    case CURLE_WRITE_ERROR:
    case CURLE_BAD_CONTENT_ENCODING:
    case CURLE_FILESIZE_EXCEEDED:
    case CURLE_OUT_OF_MEMORY:
        return HttpErrorKind::DataProcessingError;
    case CURLE_TOO_MANY_REDIRECTS:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM:
    case CURLE_WEIRD_SERVER_REPLY:
        return HttpErrorKind::ProtocolError;
    default:
        // Everything else, such as failed name lookup, refused connections and TLS errors, counts
        // as a connection failure.
        return HttpErrorKind::ConnectionError;
    }
}

// curl's texts name hosts and ports, not queries; the replace is a second line of defence in case a future
// message quotes the URL.
std::string safeText(std::string text, const std::string& url)
{
    // An empty URL would match at every position. The search resumes at `at + 1` so that a URL
    // which redaction leaves unchanged is not found again in the same place.
    if (!url.empty())
        for (std::size_t at = text.find(url); at != std::string::npos; at = text.find(url, at + 1))
            text.replace(at, url.size(), RedactUrl(url));
    return text;
}

} // namespace

CurlTransport& CurlTransport::Instance()
{
    // The engine's queue is made first, so it outlives this worker at exit and late posts stay valid.
    (void)Platform::Engine::Engine::IsMainThread();
    static CurlTransport transport;
    static const int resetHook = Platform::Engine::Engine::OnReset([] { Instance().AbortAll(); });
    (void)resetHook;
    return transport;
}

CurlTransport::CurlTransport()
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
    // Started last, because Run uses `multi` at once.
    worker = std::thread([this] { Run(); });
}

CurlTransport::~CurlTransport()
{
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    // Wakes the worker out of its poll so that it sees `stopping`; the join must come before the
    // cleanup, since the worker still removes its handles from `multi`.
    curl_multi_wakeup(multi);
    if (worker.joinable()) worker.join();
    curl_multi_cleanup(multi);
}

std::uint64_t CurlTransport::Start(HttpRequest request, Completion done)
{
    auto transfer = std::make_unique<Transfer>();
    transfer->request = std::move(request);
    transfer->done = std::move(done);
    std::uint64_t id;
    {
        std::lock_guard lock(mutex);
        // Ids rise in the order of starting, which AbortAll relies on.
        id = nextId++;
        transfer->id = id;
        queued.push_back(std::move(transfer));
        ++activeCount;
    }
    // Without the wake-up an idle worker could leave the transfer waiting for up to a second.
    curl_multi_wakeup(multi);
    return id;
}

void CurlTransport::Abort(std::uint64_t id)
{
    {
        std::lock_guard lock(mutex);
        // The transfer may have ended already; its id then matches nothing and is dropped.
        aborts.push_back(id);
    }
    curl_multi_wakeup(multi);
}

void CurlTransport::AbortAll()
{
    {
        std::lock_guard lock(mutex);
        // One number covers queued and running transfers alike: with nextId at 8, ids up to 7 are
        // aborted and a transfer started afterwards, from 8 on, is kept.
        abortBelow = nextId;
    }
    curl_multi_wakeup(multi);
}

void CurlTransport::TakeQueued()
{
    std::deque<std::unique_ptr<Transfer>> fresh;
    std::vector<std::uint64_t> stop;
    std::uint64_t below;
    {
        // Only the swaps happen under the lock, so callers on the main thread do not wait for the
        // curl work below.
        std::lock_guard lock(mutex);
        fresh.swap(queued);
        stop.swap(aborts);
        below = abortBelow;
    }
    auto aborted = [&](std::uint64_t id) {
        return id < below || std::find(stop.begin(), stop.end(), id) != stop.end();
    };

    // Collected first, because Remove erases from `running` and would invalidate the loop's
    // iterator.
    std::vector<CURL*> ending;
    for (auto& [easy, transfer] : running)
        if (aborted(transfer->id)) ending.push_back(easy);
    for (CURL* easy : ending) Remove(easy);

    for (auto& transfer : fresh) {
        // Aborted before it reached curl: there is no handle to remove, only the count to correct.
        if (aborted(transfer->id)) {
            --activeCount;
            continue;
        }
        CURL* easy = curl_easy_init();
        transfer->easy = easy;
        const HttpRequest& request = transfer->request;
        // Curl takes 0 as no time-out, so the floor is 1 ms: 2.5 s gives 2500 and 0.0004 s gives
        // 1.
        long timeoutMs = std::max(1L, long(request.TimeoutSeconds * 1000.0));

        curl_easy_setopt(easy, CURLOPT_URL, request.Url.c_str());
        // Keeps curl from using signals for time-outs, which is unsuitable in a program with
        // several threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, request.MaxRedirects > 0 ? 1L : 0L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, long(request.MaxRedirects));
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(easy, CURLOPT_NOPROXY, noProxyList().c_str());
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, onBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, onHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
        curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());

        switch (request.Method) {
        case HttpMethod::Head:
            curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
            break;
        case HttpMethod::Get:
            curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
            break;
        case HttpMethod::Post:
        case HttpMethod::Put:
            // The size must be set before the body is copied; otherwise curl would measure it as a
            // C string and stop at the first zero byte.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.Body.size()));
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.Body.c_str());
            // The body options make this a POST, so for Put only the method's name is replaced.
            if (request.Method == HttpMethod::Put) curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "PUT");
            break;
        case HttpMethod::Delete:
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "DELETE");
            break;
        }

        for (const auto& header : request.Headers) {
            // "Name;" sends a header with an empty value; "Name:" would remove it.
            std::string line = header.Value.empty() ? header.Name + ";" : header.Name + ": " + header.Value;
            transfer->headerList = curl_slist_append(transfer->headerList, line.c_str());
        }
        // Curl does not copy the list, so the Transfer keeps it until the handle is done.
        if (transfer->headerList) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headerList);

        curl_multi_add_handle(multi, easy);
        // Moving the unique_ptr leaves the Transfer where it is, so the pointers given to curl
        // above stay valid.
        running.emplace(easy, std::move(transfer));
    }
}

void CurlTransport::Remove(CURL* easy)
{
    // The handle must leave `multi` first: the erase destroys the Transfer, whose destructor
    // cleans the handle up.
    curl_multi_remove_handle(multi, easy);
    running.erase(easy);
    --activeCount;
}

void CurlTransport::Finish(CURL* easy, int result)
{
    auto it = running.find(easy);
    if (it == running.end()) return;
    Transfer& transfer = *it->second;
    HttpResponse& response = transfer.response;
    auto code = CURLcode(result);

    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    // Can be set even on failure, for example when the time-out strikes in the middle of a body,
    // so success is judged by ErrorKind.
    response.StatusCode = status;
    response.ErrorKind = kindOf(code);
    if (code != CURLE_OK) {
        // The buffer holds the more detailed message but may be empty; then curl's general text
        // for the code is used.
        std::string text = transfer.errorBuffer[0] ? std::string(transfer.errorBuffer) : curl_easy_strerror(code);
        if (transfer.tooLarge) {
            response.ErrorKind = HttpErrorKind::DataProcessingError;
            text = "Response body exceeds " + std::to_string(transfer.request.MaxResponseBytes) + " bytes";
        }
        response.Error = safeText(trim(text), transfer.request.Url);
    } else if (status >= 400) {
        // To curl a 404 is a completed transfer, so error statuses are sorted out here; the
        // response keeps its body and headers.
        response.ErrorKind = HttpErrorKind::ProtocolError;
        response.Error = transfer.statusLine.empty() ? "HTTP " + std::to_string(status) : transfer.statusLine;
    }

    // Both are moved out because Remove destroys the Transfer. The completion runs last, when this
    // transfer no longer counts as active.
    Completion done = std::move(transfer.done);
    HttpResponse finished = std::move(response);
    Remove(easy);
    if (done) done(std::move(finished));
}

void CurlTransport::Run()
{
    while (true) {
        {
            std::lock_guard lock(mutex);
            if (stopping) break;
        }
        TakeQueued();
        int stillRunning = 0;
        curl_multi_perform(multi, &stillRunning);
        int left = 0;
        // Several transfers may end in one pass, so the messages are read until none is left.
        while (CURLMsg* message = curl_multi_info_read(multi, &left))
            if (message->msg == CURLMSG_DONE) Finish(message->easy_handle, message->data.result);
        // Sleeps until there is network activity, a wake-up or a curl timer, at most 1000 ms.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    // Exit: the remaining transfers end without completions; nobody is left to receive them.
    std::vector<CURL*> all;
    for (auto& entry : running) all.push_back(entry.first);
    for (CURL* easy : all) Remove(easy);
    std::lock_guard lock(mutex);
    // Transfers still queued never reached Remove, so their share of the count is taken off here.
    activeCount -= queued.size();
    queued.clear();
}

} // namespace Platform::Http::Internal
