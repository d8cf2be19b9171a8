#pragma once

// A loopback HTTP server for tests (cpp-httplib on 127.0.0.1, a free port). Each path answers with a fixed
// status and body, stalls until the server goes away, or is unknown (404). A second, raw listener accepts
// connections and closes them without a word, for "the server dropped us". Requests are counted per path.
//
// Transfers finish in real time on the HTTP layer's thread, so tests pump frames until the task they wait
// for has ended (tests/support/PumpUntil.h), never asserting how long anything took.

#include "platform/engine/Engine.h"
#include "tests/support/PumpUntil.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace ZentorTests {

class LoopbackServer {
public:
    struct Answer {
        int status { 200 };
        std::string body;
        std::multimap<std::string, std::string> headers;
    };

    LoopbackServer()
    {
        // One request per connection, so stopping never waits out a kept-alive connection.
        server.set_keep_alive_max_count(1);
        server.Get(
            ".*", [this](const httplib::Request& request, httplib::Response& response) { Handle(request, response); });
        server.Post(
            ".*", [this](const httplib::Request& request, httplib::Response& response) { Handle(request, response); });
        port = server.bind_to_any_port("127.0.0.1");
        listener = std::thread([this] { server.listen_after_bind(); });
        // Stopping a server that has not entered its accept loop yet would leave the loop running for ever.
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        StartDropper();
    }

    ~LoopbackServer()
    {
        {
            std::lock_guard lock(mutex);
            released = true;
        }
        stallEnded.notify_all();
        server.stop();
        if (listener.joinable()) listener.join();
        dropping = false;
        if (dropSocket >= 0) {
            ::shutdown(dropSocket, SHUT_RDWR);
            ::close(dropSocket);
        }
        if (dropper.joinable()) dropper.join();
    }

    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    void Route(const std::string& path, Answer answer)
    {
        std::lock_guard lock(mutex);
        answers[path] = std::move(answer);
        stalls.erase(path);
    }
    void Route(const std::string& path, int status, std::string body = {})
    {
        Route(path, Answer { status, std::move(body), {} });
    }
    // Requests to `path` get no answer until the server is destroyed.
    void Stall(const std::string& path)
    {
        std::lock_guard lock(mutex);
        answers.erase(path);
        stalls[path] = true;
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }
    // A URL whose connection is accepted and closed at once.
    std::string DropUrl(const std::string& path = "/") const
    {
        return "http://127.0.0.1:" + std::to_string(dropPort) + path;
    }

    int RequestCount() const
    {
        std::lock_guard lock(mutex);
        return int(log.size());
    }
    int RequestCount(const std::string& path) const
    {
        std::lock_guard lock(mutex);
        int count = 0;
        for (auto& entry : log)
            if (entry.path == path) ++count;
        return count;
    }
    // "HEAD /generate_204" per request, in arrival order.
    std::vector<std::string> Requests() const
    {
        std::lock_guard lock(mutex);
        std::vector<std::string> out;
        for (auto& entry : log) out.push_back(entry.method + " " + entry.path);
        return out;
    }
    // A header of the last request ("" when absent), and its body.
    std::string LastHeader(const std::string& name) const
    {
        std::lock_guard lock(mutex);
        return log.empty() ? std::string() : log.back().request.get_header_value(name);
    }
    std::string LastBody() const
    {
        std::lock_guard lock(mutex);
        return log.empty() ? std::string() : log.back().request.body;
    }

private:
    struct Entry {
        std::string method;
        std::string path;
        httplib::Request request;
    };

    void Handle(const httplib::Request& request, httplib::Response& response)
    {
        std::unique_lock lock(mutex);
        log.push_back({ request.method, request.path, request });
        if (stalls.count(request.path)) {
            stallEnded.wait_for(lock, std::chrono::seconds(60), [this] { return released; });
            response.status = 503;
            return;
        }
        auto it = answers.find(request.path);
        if (it == answers.end()) {
            response.status = 404;
            response.set_content("not found", "text/plain");
            return;
        }
        response.status = it->second.status;
        for (auto& [name, value] : it->second.headers) response.set_header(name.c_str(), value);
        if (!it->second.body.empty()) response.set_content(it->second.body, "text/plain");
    }

    void StartDropper()
    {
        dropSocket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        ::bind(dropSocket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(dropSocket, 16);
        socklen_t length = sizeof address;
        ::getsockname(dropSocket, reinterpret_cast<sockaddr*>(&address), &length);
        dropPort = ntohs(address.sin_port);
        dropper = std::thread([this] {
            while (dropping) {
                int client = ::accept(dropSocket, nullptr, nullptr);
                if (client < 0) return;
                {
                    std::lock_guard lock(mutex);
                    log.push_back({ "DROP", "/", {} });
                }
                ::close(client);
            }
        });
    }

    httplib::Server server;
    int port { 0 };
    std::thread listener;
    mutable std::mutex mutex;
    std::condition_variable stallEnded;
    bool released { false };
    std::map<std::string, Answer> answers;
    std::map<std::string, bool> stalls;
    std::vector<Entry> log;

    int dropSocket { -1 };
    int dropPort { 0 };
    std::atomic<bool> dropping { true };
    std::thread dropper;
};

} // namespace ZentorTests
