/*
 * Checks how a NetworkSystem is found, configured and driven through an engine, then sends one
 * real HTTP request to a server in the same process. PingServer answers on its own thread, while
 * the callback runs inside RunFrame on the test's thread. The callback and a late-frame component
 * append to one shared log, so the order of its entries shows the order of the phases.
 */
#include "engine/net/network_system.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"

namespace {

using namespace std::chrono_literals;

class LateFrameRecorder : public engine::Component {
public:
    explicit LateFrameRecorder(std::vector<std::string>& log) : log_(log) {}

protected:
    void OnLateFrame() override { log_.push_back("late frame"); }

private:
    std::vector<std::string>& log_;
};

TEST(NetworkSystem, IsFoundThroughTheCurrentEngineAndKeepsTheTimeServiceBase) {
    EXPECT_EQ(engine::NetworkSystem::Find(), nullptr);
    engine::Engine engine;
    // An engine alone is not enough: the lookup stays null until AddSystem has run.
    EXPECT_EQ(engine::NetworkSystem::Find(), nullptr);
    auto& network = engine.AddSystem(std::make_unique<engine::NetworkSystem>());
    EXPECT_EQ(engine::NetworkSystem::Find(), &network);
    EXPECT_EQ(engine::Engine::Current().GetSystem<engine::NetworkSystem>(), &network);

    EXPECT_EQ(network.TimeServiceUrl(), "");
    EXPECT_TRUE(network.IsReachable());
    // Both trailing slashes must go, not just one, while the port stays.
    network.SetTimeServiceUrl("http://127.0.0.1:8080//");
    EXPECT_EQ(network.TimeServiceUrl(), "http://127.0.0.1:8080");
    network.GetReachability().SetReachable(false);
    EXPECT_FALSE(network.IsReachable());
}

// A local server on 127.0.0.1 and a free port, listening on its own thread until destroyed.
class PingServer {
public:
    PingServer() {
        server_.Get("/ping", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("pong", "text/plain");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        // A failed bind starts no thread, so the destructor has nothing to join and the test stops
        // at its port check.
        if (port_ > 0) listener_ = std::thread([this] { server_.listen_after_bind(); });
    }
    ~PingServer() {
        if (listener_.joinable()) {
            // Stopping comes first because the join waits for listen_after_bind to return.
            server_.stop();
            listener_.join();
        }
    }
    int Port() const { return port_; }

private:
    httplib::Server server_;
    std::thread listener_;
    int port_ = 0;
};

// Completions reach their callbacks only from the frame loop, in the network phase, after the late-frame
// handlers of the same frame.
TEST(NetworkSystem, DeliversCompletionsInTheFramesNetworkPhase) {
    PingServer server;
    ASSERT_GT(server.Port(), 0);

    // Declared before the engine and so destroyed after it, since the recorder and the callback
    // keep references to it.
    std::vector<std::string> log;
    engine::Engine engine;
    auto& network = engine.AddSystem(std::make_unique<engine::NetworkSystem>());
    engine.Scenes().Register(0, "Scene0", [&log] {
        engine::SceneObject::Create("Recorder")->AddComponent<LateFrameRecorder>(log);
    });
    engine.Scenes().LoadSceneNow(0);

    engine::HttpRequest request;
    request.url = "http://127.0.0.1:" + std::to_string(server.Port()) + "/ping";
    request.timeoutSeconds = 2.0;
    network.Http().Send(request, [&log](const engine::HttpResponse& response) {
        log.push_back("answer " + response.body);
    });
    EXPECT_TRUE(log.empty());

    // Clearing before each frame leaves just the last frame's entries. The sleep gives the server
    // time to answer, and the frame limit ends the loop if no answer comes.
    for (int i = 0; i < 2000 && network.Http().InFlight() > 0; ++i) {
        log.clear();
        engine.RunFrame(1.0 / 60.0);
        if (network.Http().InFlight() > 0) std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"late frame", "answer pong"}));
}

}  // namespace
