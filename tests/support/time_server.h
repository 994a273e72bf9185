#pragma once
// The web time service on 127.0.0.1, for tests of the offline time and of what runs on it.
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/economy/coins_reward_internet.h"
#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/storage/preferences.h"
#include "engine/text/date_time.h"

namespace testsupport {

struct Reply {
    std::string body;
    int status = 200;
    std::chrono::milliseconds delay{0};
};

// Answers the replies given, in order, repeating the last one.
class TimeServer {
public:
    TimeServer() {
        server_.set_keep_alive_max_count(1);  // close each connection, so stopping never waits on an idle client
        server_.Get(std::string(gameplay::CoinsRewardInternet::kTimeServicePath),
                    [this](const httplib::Request&, httplib::Response& response) {
                        Reply reply;
                        {
                            std::lock_guard lock(mutex_);
                            // With two replies, requests one, two and three get indices 0, 1 and
                            // 1; with none set, the default Reply gives an empty body with status
                            // 200.
                            if (!replies_.empty()) reply = replies_[std::min(served_, replies_.size() - 1)];
                            ++served_;
                        }
                        // Sleeps after the lock is released, so a delayed reply doesn't block
                        // Answer or Served.
                        if (reply.delay.count() > 0) std::this_thread::sleep_for(reply.delay);
                        response.status = reply.status;
                        response.set_content(reply.body, "text/plain");
                    });
        port_ = server_.bind_to_any_port("127.0.0.1");
        if (port_ > 0) listener_ = std::thread([this] { server_.listen_after_bind(); });
        // Waits for the listener thread to be running, giving up after 2000 sleeps of 1 ms.
        for (int i = 0; i < 2000 && !server_.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~TimeServer() {
        if (listener_.joinable()) {
            // Stopping makes listen_after_bind return, without which join would wait forever.
            server_.stop();
            listener_.join();
        }
    }

    void Answer(std::vector<Reply> replies) {
        std::lock_guard lock(mutex_);
        replies_ = std::move(replies);
        served_ = 0;
    }
    void Answer(const std::string& body) { Answer({Reply{body}}); }
    size_t Served() {
        std::lock_guard lock(mutex_);
        return served_;
    }
    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    httplib::Server server_;
    std::thread listener_;
    int port_ = 0;
    std::mutex mutex_;
    std::vector<Reply> replies_;
    size_t served_ = 0;
};

// A stored reference point of the offline time, as an earlier launch would have left it: first answer
// `first`, last reference `reference` ("dd/MM/yyyy-HH:mm:ss"), `played` seconds played since.
inline void SeedTimeReference(engine::Preferences& prefs, const std::string& first, const std::string& reference,
                              float played) {
    const auto time = engine::DateTime::ParseExact(reference, gameplay::CoinsRewardInternet::kDateFormat);
    ASSERT_TRUE(time.has_value());
    prefs.SetInt("firstTime", 1);
    prefs.SetInt("SaveTime", 1);
    prefs.SetString("firstDate", first);
    prefs.SetString("currentDate", reference);
    prefs.SetFloat("currentTimeHours", static_cast<float>(time->Hour()));
    prefs.SetFloat("currentTimeMinuts", static_cast<float>(time->Minute()));
    prefs.SetFloat("currentTimeSecond", static_cast<float>(time->Second()));
    prefs.SetInt("startDaily", 1);
    prefs.SetInt("currentDay", time->DayOfMonth());
    prefs.SetFloat("inGameTime", played);
    ASSERT_TRUE(prefs.Save());
}

// Sets the engine's manual clock so that the device reads `when` ("dd/MM/yyyy-HH:mm:ss") as its local time,
// as it does when the player comes back at that time: the offline time takes only answers close to it.
inline void SetDeviceClock(engine::Engine& engine, const std::string& when) {
    const auto time = engine::DateTime::ParseExact(when, gameplay::CoinsRewardInternet::kDateFormat);
    auto* clock = dynamic_cast<engine::ManualClock*>(&engine.GetClock());
    ASSERT_TRUE(time.has_value() && clock != nullptr) << when;
    clock->SetUtcOffset(0);
    clock->SetUnixMillis(time->ToUnixMilliseconds());
}

}  // namespace testsupport
