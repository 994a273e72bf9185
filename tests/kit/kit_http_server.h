#pragma once
// Real HTTP servers on loopback for the kit's requests: one that records every request exactly as it arrived
// (method, target, headers, body) and answers what the test set, and one that reads a request and hangs up
// without answering.
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/engine.h"
#include "tests/support/refusing_port.h"

namespace kittest {

using namespace std::chrono_literals;

struct SeenRequest {
    std::string method, target, body;
    std::multimap<std::string, std::string> headers;
    std::string Header(const std::string& name) const {
        auto it = headers.find(name);
        return it == headers.end() ? std::string() : it->second;
    }
};

class KitHttpServer {
public:
    struct Reply {
        int status = 200;
        std::string body = "{}";
        std::string contentType = "application/json";
        std::chrono::milliseconds delay{0};
    };

    KitHttpServer() {
        server_.set_keep_alive_max_count(1);
        auto handle = [this](const httplib::Request& request, httplib::Response& response) {
            Reply reply;
            {
                std::lock_guard lock(mutex_);
                seen_.push_back({request.method, request.target, request.body, {request.headers.begin(), request.headers.end()}});
                reply = responder_ ? responder_(seen_.back()) : reply_;
            }
            if (reply.delay.count() > 0) std::this_thread::sleep_for(reply.delay);
            response.status = reply.status;
            response.set_content(reply.body, reply.contentType.c_str());
        };
        server_.Get(".*", handle);
        server_.Post(".*", handle);
        port_ = server_.bind_to_any_port("127.0.0.1");
        if (port_ > 0) thread_ = std::thread([this] { server_.listen_after_bind(); });
        for (int i = 0; i < 2000 && !server_.is_running(); ++i) std::this_thread::sleep_for(1ms);
    }
    ~KitHttpServer() {
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }

    void Answer(Reply reply) {
        std::lock_guard lock(mutex_);
        reply_ = std::move(reply);
    }
    // Answers each request with what `responder` makes of it.
    void AnswerWith(std::function<Reply(const SeenRequest&)> responder) {
        std::lock_guard lock(mutex_);
        responder_ = std::move(responder);
    }
    std::vector<SeenRequest> Seen() {
        std::lock_guard lock(mutex_);
        return seen_;
    }
    std::string Url(const std::string& path = "") const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    httplib::Server server_;
    std::thread thread_;
    std::mutex mutex_;
    std::vector<SeenRequest> seen_;
    Reply reply_;
    std::function<Reply(const SeenRequest&)> responder_;
    int port_ = 0;
};

// Accepts one connection, reads what arrives and closes it without a word.
class HangingUpServer {
public:
    HangingUpServer() {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        port_ = testsupport::BindLoopback(fd_, true);
        if (port_ == 0) return;
        thread_ = std::thread([this] {
            const int connection = accept(fd_, nullptr, nullptr);
            if (connection < 0) return;
            char buffer[4096];
            recv(connection, buffer, sizeof(buffer), 0);
            close(connection);
        });
    }
    ~HangingUpServer() {
        if (fd_ >= 0) shutdown(fd_, SHUT_RDWR);
        if (thread_.joinable()) thread_.join();
        if (fd_ >= 0) close(fd_);
    }
    std::string Url(const std::string& path = "") const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    int fd_ = -1;
    int port_ = 0;
    std::thread thread_;
};

// Runs frames, sleeping a little between them so that answers from other threads can arrive, until `done`
// holds or two seconds have passed; whether it holds.
inline bool FramesUntil(engine::Engine& engine, const std::function<bool()>& done, double seconds = 2.0) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        engine.RunFrame(1.0 / 60.0);
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

}  // namespace kittest
