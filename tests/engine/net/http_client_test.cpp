#include "engine/net/http_client.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/refusing_port.h"
#include "engine/log/log.h"

namespace {

using namespace std::chrono_literals;
using engine::HttpClient;
using engine::HttpHeader;
using engine::HttpMethod;
using engine::HttpRequest;
using engine::HttpResponse;
using engine::HttpStatus;
using engine::LogCapture;
using engine::LogLevel;
using testing::HasSubstr;

constexpr double kShortTimeout = 0.2;
constexpr double kDrainSeconds = 5.0;

// Waits up to two seconds for something another thread makes true.
bool WaitUntil(const std::function<bool()>& condition) {
    for (int i = 0; i < 2000 && !condition(); ++i) std::this_thread::sleep_for(1ms);
    return condition();
}

// Polls like the frame loop does, up to two seconds, until the condition holds.
bool PollUntil(HttpClient& client, const std::function<bool()>& condition) {
    for (int i = 0; i < 2000 && !condition(); ++i) {
        client.Poll();
        if (!condition()) std::this_thread::sleep_for(1ms);
    }
    return condition();
}

// Holds slow answers back until the test lets them go (or three seconds pass, so a test never hangs).
class Gate {
public:
    void Open() {
        std::lock_guard lock(mutex_);
        open_ = true;
        opened_.notify_all();
    }
    void Wait() {
        std::unique_lock lock(mutex_);
        opened_.wait_for(lock, 3s, [this] { return open_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable opened_;
    bool open_ = false;
};

// A real server on 127.0.0.1 and a free port, listening on its own thread until destroyed.
class LocalServer {
public:
    explicit LocalServer(std::unique_ptr<httplib::Server> server) : server_(std::move(server)) {}
    ~LocalServer() {
        if (thread_.joinable()) {
            server_->stop();
            thread_.join();
        }
    }

    httplib::Server& Routes() { return *server_; }

    void Start() {
        port_ = server_->bind_to_any_port("127.0.0.1");
        ASSERT_GT(port_, 0);
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        ASSERT_TRUE(WaitUntil([this] { return server_->is_running(); }));
    }

    std::string Url(const std::string& scheme, const std::string& path) const {
        return scheme + "://127.0.0.1:" + std::to_string(port_) + path;
    }
    int Port() const { return port_; }

private:
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
};

using testsupport::RefusingPort;

// Accepts one connection on loopback, keeps the request head exactly as it arrived and answers 204.
// Shows what is on the wire, which a full server's parser would tidy up.
class WireRecorder {
public:
    WireRecorder() {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(fd_, 1) != 0 ||
            getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            return;
        }
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~WireRecorder() {
        if (thread_.joinable()) thread_.join();
        if (fd_ >= 0) close(fd_);
    }
    WireRecorder(const WireRecorder&) = delete;
    WireRecorder& operator=(const WireRecorder&) = delete;

    int Port() const { return port_; }
    std::string Head() {
        if (thread_.joinable()) thread_.join();
        return head_;
    }

private:
    void Serve() {
        pollfd waiting{fd_, POLLIN, 0};
        if (poll(&waiting, 1, 3000) != 1) return;
        const int connection = accept(fd_, nullptr, nullptr);
        if (connection < 0) return;
        char buffer[4096];
        pollfd reading{connection, POLLIN, 0};
        while (head_.find("\r\n\r\n") == std::string::npos && poll(&reading, 1, 3000) == 1) {
            const ssize_t count = recv(connection, buffer, sizeof(buffer), 0);
            if (count <= 0) break;
            head_.append(buffer, static_cast<std::size_t>(count));
        }
        const std::string answer = "HTTP/1.1 204 No Content\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
        close(connection);
    }

    int fd_ = -1;
    int port_ = 0;
    std::string head_;
    std::thread thread_;
};

struct Received {
    std::string method;
    std::string body;
    httplib::Headers headers;
};

HttpRequest Get(std::string url, double timeoutSeconds = HttpRequest::kDefaultTimeoutSeconds) {
    HttpRequest request;
    request.url = std::move(url);
    request.timeoutSeconds = timeoutSeconds;
    return request;
}

// A request the client refuses before sending: it fails on the next Poll, deterministically.
HttpRequest Refusable() {
    HttpRequest request = Get("http://127.0.0.1:1/");
    request.headers.push_back({"Bad Name", "x"});
    return request;
}

HttpResponse SendAndWait(HttpClient& client, HttpRequest request) {
    std::optional<HttpResponse> result;
    client.Send(std::move(request), [&](const HttpResponse& response) { result = response; });
    EXPECT_TRUE(client.Drain(kDrainSeconds));
    EXPECT_TRUE(result.has_value()) << "the callback was not called";
    return result.value_or(HttpResponse{HttpStatus::ConnectionError, 0, "", "not delivered"});
}

class HttpClientTest : public testing::Test {
protected:
    HttpClientTest() : server_(std::make_unique<httplib::Server>()) {
        auto& routes = server_.Routes();
        routes.Get("/text", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello", "text/plain");
            ++handled_;
        });
        routes.Post("/echo", [this](const httplib::Request& req, httplib::Response& res) {
            {
                std::lock_guard lock(receivedMutex_);
                received_.push_back({req.method, req.body, req.headers});
            }
            res.status = 201;
            res.set_content("created", "text/plain");
            ++handled_;
        });
        routes.Get("/error", [this](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("server broke", "text/plain");
            ++handled_;
        });
        routes.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            ++slowStarted_;
            slowGate_.Wait();
            res.set_content("late", "text/plain");
            ++handled_;
        });
        routes.Get(R"(/bytes/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(std::string(std::stoul(req.matches[1]), 'x'), "text/plain");
        });
        routes.Get(R"(/chunked/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            const std::string content(std::stoul(req.matches[1]), 'x');
            res.set_chunked_content_provider("text/plain", [content](std::size_t, httplib::DataSink& sink) {
                sink.write(content.data(), content.size());
                sink.done();
                return true;
            });
        });
        routes.Get("/redirect", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/text"); });
        routes.Get("/loop", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
        routes.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("file:///etc/hostname");
        });
        routes.Get("/to-plain-http-elsewhere", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("http://198.51.100.7/time?key=secret");
        });
        routes.Post("/post-to-localhost", [this](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("http://localhost:" + std::to_string(server_.Port()) + "/echo", 307);
        });
        routes.Post("/post-see-other", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("/text", 303);
        });
        server_.Start();
    }

    ~HttpClientTest() override { slowGate_.Open(); }

    std::string Url(const std::string& path) const { return server_.Url("http", path); }

    std::vector<Received> ReceivedRequests() {
        std::lock_guard lock(receivedMutex_);
        return received_;
    }

    std::atomic<int> handled_{0};
    std::atomic<int> slowStarted_{0};
    Gate slowGate_;
    std::mutex receivedMutex_;
    std::vector<Received> received_;
    LocalServer server_;  // declared last: stops before the state its handlers use goes away
    HttpClient client_;
};

TEST_F(HttpClientTest, GetDeliversTheAnswerText) {
    const HttpResponse response = SendAndWait(client_, Get(Url("/text")));
    EXPECT_EQ(response.status, HttpStatus::Success);
    EXPECT_EQ(response.code, 200);
    EXPECT_EQ(response.body, "hello");
    EXPECT_EQ(response.error, "");
}

TEST_F(HttpClientTest, PostSendsBodyAndHeadersExactly) {
    // Over a megabyte, the size from which curl would otherwise ask for "100-continue" and wait for it.
    const std::string body = R"({"event":"level_start","padding":")" + std::string(1100000, 'p') + R"("})";
    HttpRequest request = Get(Url("/echo"));
    request.method = HttpMethod::Post;
    request.body = body;
    request.headers = {{"Content-Type", "application/json"}, {"Authorization", "HMAC key-id sig/+="}};

    const HttpResponse response = SendAndWait(client_, request);
    EXPECT_EQ(response.status, HttpStatus::Success);
    EXPECT_EQ(response.code, 201);
    EXPECT_EQ(response.body, "created");

    const auto received = ReceivedRequests();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "POST");
    EXPECT_TRUE(received[0].body == body) << "the body arrived with " << received[0].body.size() << " bytes";
    auto header = [&](const std::string& name) -> std::optional<std::string> {
        const auto found = received[0].headers.find(name);
        if (found == received[0].headers.end()) return std::nullopt;
        return found->second;
    };
    EXPECT_EQ(header("Content-Type"), "application/json");
    EXPECT_EQ(header("Authorization"), "HMAC key-id sig/+=");
    EXPECT_EQ(header("Content-Length"), std::to_string(body.size()));
    EXPECT_EQ(header("Expect"), std::nullopt);
}

TEST(HttpClientWire, HeadersGoOutInOrderAndAnEmptyValueIsKept) {
    WireRecorder recorder;
    ASSERT_GT(recorder.Port(), 0);
    HttpClient client;
    HttpRequest request = Get("http://127.0.0.1:" + std::to_string(recorder.Port()) + "/wire");
    request.headers = {{"X-First", "1"}, {"X-Empty", ""}, {"X-Second", "two words"}};
    const HttpResponse response = SendAndWait(client, request);
    EXPECT_EQ(response.status, HttpStatus::Success);
    EXPECT_EQ(response.code, 204);
    EXPECT_THAT(recorder.Head(), HasSubstr("\r\nX-First: 1\r\nX-Empty:\r\nX-Second: two words\r\n"));
}

TEST_F(HttpClientTest, AnswersOutside2xxAreHttpErrorsWithTheirBody) {
    struct Case {
        std::string path;
        long code;
        std::string body;
    };
    for (const Case& c : {Case{"/error", 500, "server broke"}, Case{"/missing", 404, ""}}) {
        SCOPED_TRACE(c.path);
        const HttpResponse response = SendAndWait(client_, Get(Url(c.path)));
        EXPECT_EQ(response.status, HttpStatus::HttpError);
        EXPECT_EQ(response.code, c.code);
        EXPECT_EQ(response.body, c.body);
        EXPECT_EQ(response.error, "HTTP error " + std::to_string(c.code));
    }
}

TEST_F(HttpClientTest, UnreachableOrForbiddenTargetsAreConnectionErrorsWithCurlsMessage) {
    RefusingPort refusing;
    ASSERT_GT(refusing.Port(), 0);
    struct Case {
        std::string url;
        std::string messagePart;
    };
    const Case cases[] = {
        {"http://127.0.0.1:" + std::to_string(refusing.Port()) + "/text", "connect"},
        {"file:///etc/hostname", "file"},
        {server_.Url("ftp", "/text"), "ftp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        const HttpResponse response = SendAndWait(client_, Get(c.url));
        EXPECT_EQ(response.status, HttpStatus::ConnectionError);
        EXPECT_EQ(response.code, 0);
        EXPECT_EQ(response.body, "");
        EXPECT_THAT(response.error, HasSubstr(c.messagePart));
    }
    EXPECT_EQ(handled_, 0);
}

TEST_F(HttpClientTest, AnswerSlowerThanTheTimeoutIsAConnectionError) {
    // The tiny one must not round down to curl's "no timeout".
    for (const double timeout : {kShortTimeout, 0.0001}) {
        SCOPED_TRACE(timeout);
        const auto started = std::chrono::steady_clock::now();
        const HttpResponse response = SendAndWait(client_, Get(Url("/slow"), timeout));
        EXPECT_EQ(response.status, HttpStatus::ConnectionError);
        EXPECT_THAT(response.error, HasSubstr("timed out"));
        EXPECT_LT(std::chrono::steady_clock::now() - started, 2s);
    }
}

TEST_F(HttpClientTest, InvalidTimeoutsFallBackToTheDefaultWithAWarning) {
    struct Case {
        double timeout;
        double connectTimeout;
        std::string warningPart;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {0.0, 1.0, "has a timeout of 0 s, which is not valid; using 10 s"},
        {-1.0, 1.0, "has a timeout of -1 s, which is not valid; using 10 s"},
        {nan, 1.0, "has a timeout of nan s, which is not valid; using 10 s"},
        {infinity, 1.0, "has a timeout of inf s, which is not valid; using 10 s"},
        {1.0, 0.0, "has a connect timeout of 0 s, which is not valid; using 10 s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.warningPart);
        LogCapture capture;
        HttpRequest request = Get(Url("/text"), c.timeout);
        request.connectTimeoutSeconds = c.connectTimeout;
        std::optional<HttpResponse> result;
        const auto id = client_.Send(request, [&](const HttpResponse& response) { result = response; });
        EXPECT_TRUE(client_.Drain(kDrainSeconds));
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(result->status, HttpStatus::Success);
        EXPECT_EQ(capture->Messages(LogLevel::Warning),
                  std::vector<std::string>{"HttpClient: request " + std::to_string(id) + " " + c.warningPart});
    }
}

TEST_F(HttpClientTest, RequestsInFlightAreDeliveredOnlyInsidePollInCompletionOrder) {
    bool polling = false;
    std::vector<std::string> delivered;
    auto record = [&](std::string name) {
        return [&, name](const HttpResponse& response) {
            EXPECT_TRUE(polling) << name << " was delivered outside Poll";
            delivered.push_back(name + ":" + response.body);
        };
    };
    auto poll = [&] {
        polling = true;
        client_.Poll();
        polling = false;
    };
    const auto slow = client_.Send(Get(Url("/slow")), record("slow"));
    const auto fast = client_.Send(Get(Url("/text")), record("fast"));
    EXPECT_NE(slow, fast);
    EXPECT_EQ(client_.InFlight(), 2u);

    for (int i = 0; i < 2000 && delivered.empty(); ++i) {
        poll();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(delivered, std::vector<std::string>{"fast:hello"});
    EXPECT_FALSE(client_.IsPending(fast));
    EXPECT_TRUE(client_.IsPending(slow));
    EXPECT_EQ(client_.InFlight(), 1u);

    slowGate_.Open();
    for (int i = 0; i < 2000 && client_.InFlight() > 0; ++i) {
        poll();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(delivered, (std::vector<std::string>{"fast:hello", "slow:late"}));
    EXPECT_EQ(client_.InFlight(), 0u);
}

TEST_F(HttpClientTest, CancelledRequestIsNeverDelivered) {
    int calls = 0;
    const auto id = client_.Send(Get(Url("/slow")), [&](const HttpResponse&) { ++calls; });
    client_.Poll();
    EXPECT_TRUE(client_.Cancel(id));
    EXPECT_FALSE(client_.IsPending(id));
    EXPECT_EQ(client_.InFlight(), 0u);
    EXPECT_FALSE(client_.Cancel(id));
    EXPECT_FALSE(client_.Cancel(id + 100));

    slowGate_.Open();
    EXPECT_TRUE(client_.Drain(kDrainSeconds));
    std::this_thread::sleep_for(20ms);
    client_.Poll();
    EXPECT_EQ(calls, 0);
}

TEST_F(HttpClientTest, CallbacksMaySendAndCancelWithoutDisturbingTheBatch) {
    LogCapture capture;
    std::vector<std::string> delivered;
    HttpClient::RequestId second = 0;
    client_.Send(Refusable(), [&](const HttpResponse&) {
        delivered.push_back("first");
        EXPECT_TRUE(client_.Cancel(second));  // finished too, but not yet delivered
        client_.Send(Get(Url("/text")), [&](const HttpResponse& response) {
            delivered.push_back("sent from callback:" + response.body);
        });
    });
    second = client_.Send(Refusable(), [&](const HttpResponse&) { delivered.push_back("second"); });

    client_.Poll();
    EXPECT_EQ(delivered, std::vector<std::string>{"first"});
    EXPECT_EQ(client_.InFlight(), 1u);
    EXPECT_TRUE(client_.Drain(kDrainSeconds));
    EXPECT_EQ(delivered, (std::vector<std::string>{"first", "sent from callback:hello"}));
}

TEST_F(HttpClientTest, DestroyingTheClientDropsEverythingWithoutCallbacks) {
    int calls = 0;
    auto client = std::make_unique<HttpClient>();
    client->Send(Get(Url("/slow")), [&](const HttpResponse&) { ++calls; });
    client->Send(Get(Url("/slow")), [&](const HttpResponse&) { ++calls; });
    ASSERT_TRUE(PollUntil(*client, [&] { return slowStarted_ == 2; }));
    client.reset();
    slowGate_.Open();
    EXPECT_EQ(calls, 0);

    // Also from inside one of its own callbacks: the rest of the batch is dropped.
    LogCapture capture;
    client = std::make_unique<HttpClient>();
    client->Send(Refusable(), [&](const HttpResponse&) {
        ++calls;
        client.reset();
    });
    client->Send(Refusable(), [&](const HttpResponse&) { ++calls; });
    EXPECT_FALSE(client->Drain(kDrainSeconds));
    EXPECT_EQ(client, nullptr);
    EXPECT_EQ(calls, 1);
}

TEST_F(HttpClientTest, ThrowingCallbackIsLoggedAndTheOthersAreStillDelivered) {
    LogCapture capture;
    int calls = 0;
    const auto id = client_.Send(Refusable(), [](const HttpResponse&) { throw std::runtime_error("boom"); });
    client_.Send(Refusable(), [&](const HttpResponse&) { ++calls; });
    client_.Poll();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(capture->Contains("HttpClient: request " + std::to_string(id) + ": the completion callback threw: boom"));
}

TEST_F(HttpClientTest, InvalidHeadersAreRefusedBeforeAnythingIsSent) {
    struct Case {
        HttpHeader header;
        std::string error;
    };
    const Case cases[] = {
        {{"Bad Name", "x"}, "header 1 has an invalid name"},
        {{"X-Colon:", "x"}, "header 1 has an invalid name"},
        {{"", "x"}, "header 1 has an invalid name"},
        {{"X-Split", "a\r\nInjected: yes"}, "header X-Split has an invalid value (line breaks and NUL are not allowed)"},
        {{"X-Nul", std::string("a\0b", 3)}, "header X-Nul has an invalid value (line breaks and NUL are not allowed)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        LogCapture capture;
        HttpRequest request = Get(Url("/echo"));
        request.method = HttpMethod::Post;
        request.headers = {c.header};
        std::optional<HttpResponse> result;
        const auto id = client_.Send(request, [&](const HttpResponse& response) { result = response; });
        EXPECT_FALSE(result.has_value()) << "delivered inside Send";
        EXPECT_TRUE(client_.IsPending(id));
        client_.Poll();
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(result->status, HttpStatus::ConnectionError);
        EXPECT_EQ(result->error, c.error);
        EXPECT_EQ(capture->Messages(LogLevel::Error),
                  std::vector<std::string>{"HttpClient: request " + std::to_string(id) + " was not sent: " + c.error});
    }
    EXPECT_EQ(handled_, 0);
}

TEST_F(HttpClientTest, ResponseBodiesAreLimited) {
    struct Case {
        std::size_t limit;
        std::string path;
        HttpStatus status;
    };
    const Case cases[] = {
        {1024, "/bytes/1024", HttpStatus::Success},
        {1024, "/bytes/1025", HttpStatus::ConnectionError},  // length announced up front
        {1024, "/chunked/1024", HttpStatus::Success},
        {1024, "/chunked/1025", HttpStatus::ConnectionError},  // length known only as it arrives
        {HttpClient::kDefaultMaxBodyBytes, "/bytes/1048576", HttpStatus::Success},
        {HttpClient::kDefaultMaxBodyBytes, "/chunked/1048577", HttpStatus::ConnectionError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        LogCapture capture;
        HttpClient client(c.limit);
        const HttpResponse response = SendAndWait(client, Get(Url(c.path)));
        EXPECT_EQ(response.status, c.status);
        if (c.status == HttpStatus::Success) {
            EXPECT_EQ(response.body.size(), std::stoul(c.path.substr(c.path.rfind('/') + 1)));
        } else {
            const std::string error = "Response body is larger than " + std::to_string(c.limit) + " bytes";
            EXPECT_EQ(response.error, error);
            EXPECT_EQ(response.body, "");
            EXPECT_EQ(capture->Messages(LogLevel::Warning),
                      std::vector<std::string>{"HttpClient: request 1 dropped: " + error});
        }
    }
}

TEST_F(HttpClientTest, RedirectsAreFollowedOnlyWithinHttpAndOnlyAFewTimes) {
    struct Case {
        std::string path;
        HttpStatus status;
        std::string bodyOrMessagePart;
    };
    const Case cases[] = {
        {"/redirect", HttpStatus::Success, "hello"},
        {"/loop", HttpStatus::ConnectionError, "redirects"},
        {"/to-file", HttpStatus::ConnectionError, "file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const HttpResponse response = SendAndWait(client_, Get(Url(c.path)));
        EXPECT_EQ(response.status, c.status);
        if (c.status == HttpStatus::Success) {
            EXPECT_EQ(response.body, c.bodyOrMessagePart);
        } else {
            EXPECT_THAT(response.error, HasSubstr(c.bodyOrMessagePart));
        }
    }
}

// A hop the request's rule refuses is not taken, whatever the first address was, and the log says so without
// the address's query; hops the rule allows are followed as before.
TEST_F(HttpClientTest, EveryRedirectHopIsHeldToTheRequestsAddressRule) {
    LogCapture capture;
    HttpRequest refused = Get(Url("/to-plain-http-elsewhere"));
    refused.redirectRule = engine::kSecureOrLoopback;
    const HttpResponse response = SendAndWait(client_, refused);
    EXPECT_EQ(response.status, HttpStatus::ConnectionError);
    EXPECT_EQ(response.error, "the redirect to \"http://198.51.100.7/time?<redacted>\" was refused: the address "
                              "must be https, or plain http to loopback");
    const std::vector<std::string> warnings = capture->Messages(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], testing::StartsWith("HttpClient: request "));
    EXPECT_THAT(warnings[0], testing::EndsWith(": " + response.error));

    HttpRequest allowed = Get(Url("/redirect"));
    allowed.redirectRule = engine::kSecureOrLoopback;
    EXPECT_EQ(SendAndWait(client_, allowed).body, "hello");
}

// A 307 keeps the method and the body; credentials stay behind when the hop goes to another origin (here the
// same server by another name), other headers go on. A 303 goes on as a GET.
TEST_F(HttpClientTest, RedirectedPostsKeepTheirBodyOn307AndGoOnAsGetOn303) {
    HttpRequest request;
    request.method = HttpMethod::Post;
    request.url = Url("/post-to-localhost");
    request.body = "payload";
    request.headers = {{"Authorization", "Bearer secret"}, {"X-Kit", "1"}};
    const HttpResponse moved = SendAndWait(client_, request);
    EXPECT_EQ(moved.code, 201);
    const std::vector<Received> received = ReceivedRequests();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].body, "payload");
    EXPECT_EQ(received[0].headers.count("Authorization"), 0u);
    EXPECT_EQ(received[0].headers.count("X-Kit"), 1u);

    request.url = Url("/post-see-other");
    EXPECT_EQ(SendAndWait(client_, request).body, "hello");
}

// A certificate for localhost and 127.0.0.1 that no authority signed.
constexpr const char* kSelfSignedCertificate = R"(-----BEGIN CERTIFICATE-----
MIIBmjCCAUGgAwIBAgIUEQL1i5OjPbR1zvSXWS9vdHvmhwowCgYIKoZIzj0EAwIw
FDESMBAGA1UEAwwJbG9jYWxob3N0MCAXDTI2MTIyNzEzMDIyOVoYDzIxMjYxMjAz
MTMwMjI5WjAUMRIwEAYDVQQDDAlsb2NhbGhvc3QwWTATBgcqhkjOPQIBBggqhkjO
PQMBBwNCAATgtdpBUTSpGN1i0YBpCN8eb2qWv/9kfnXvDSeGQU6SWX21lnQ+ANt4
OKIaTWVrA9PNRkg2igZcjPW0XHNhdncLo28wbTAdBgNVHQ4EFgQUb/XibF6ZLkFW
0OoR2tdxUxYFRuUwHwYDVR0jBBgwFoAUb/XibF6ZLkFW0OoR2tdxUxYFRuUwDwYD
VR0TAQH/BAUwAwEB/zAaBgNVHREEEzARgglsb2NhbGhvc3SHBH8AAAEwCgYIKoZI
zj0EAwIDRwAwRAIgJwau+QcvWi27KlMIgKhLXoXAGgzENEpeb36TzQhL/w4CIAlP
Cf5dNiH44/ue7IrxN23tBp5AYI6acSQLVU5bDZ94
-----END CERTIFICATE-----
)";
constexpr const char* kSelfSignedKey = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgDKvvSeM6vQCks37W
kaAlO/m5JQ7fdmVvblMJwYTaGTWhRANCAATgtdpBUTSpGN1i0YBpCN8eb2qWv/9k
fnXvDSeGQU6SWX21lnQ+ANt4OKIaTWVrA9PNRkg2igZcjPW0XHNhdncL
-----END PRIVATE KEY-----
)";

TEST(HttpClientTls, ServerWithAnUntrustedCertificateIsRefused) {
    const auto folder = std::filesystem::temp_directory_path() / ("silk_net_tls_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "cert.pem") << kSelfSignedCertificate;
    std::ofstream(folder / "key.pem") << kSelfSignedKey;
    std::atomic<int> handled{0};
    {
        auto tls = std::make_unique<httplib::SSLServer>((folder / "cert.pem").c_str(), (folder / "key.pem").c_str());
        ASSERT_TRUE(tls->is_valid());
        LocalServer server(std::move(tls));
        server.Routes().Get("/text", [&](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello", "text/plain");
            ++handled;
        });
        server.Start();

        HttpClient client;
        const HttpResponse response = SendAndWait(client, Get(server.Url("https", "/text")));
        EXPECT_EQ(response.status, HttpStatus::ConnectionError);
        EXPECT_THAT(response.error, HasSubstr("certificate"));
        EXPECT_EQ(response.body, "");
    }
    EXPECT_EQ(handled, 0);
    std::filesystem::remove_all(folder);
}

}  // namespace
