#pragma once
// The shipped default level in the app's runtime, with the autopilot on unless asked otherwise, for end-to-end
// tests: frames run until a condition holds.
#include <filesystem>
#include <memory>

#include "game/autopilot.h"
#include "game/runtime.h"
#include "tests/support/game_fixture.h"

namespace testsupport {

class MainScenePlay : public GameFixture {
protected:
    static constexpr int kFramesPerSecond = 60;

    explicit MainScenePlay(bool autopilot = true) {
        game::RuntimeOptions options;
        options.contentRoot = std::filesystem::path(SILK_CONTENT_DIR);
        options.autopilot = autopilot;
        options.firstScene = game::kMainSceneIndex;
        runtime_ = game::BuildRuntime(Eng(), std::move(options));
        pilot_ = runtime_->Pilot();
    }

    // Runs frames until `done` holds, for at most `seconds` of game time; whether it came to hold.
    template <typename Done>
    bool RunUntil(Done done, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * kFramesPerSecond); ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }

    std::unique_ptr<game::Runtime> runtime_;
    game::Autopilot* pilot_ = nullptr;
};

}  // namespace testsupport
