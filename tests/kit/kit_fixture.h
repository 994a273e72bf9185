#pragma once
// The whole kit on its persistent object, with the shipped kit settings, on a fresh engine.
#include "engine/core/scene_object.h"
#include "kit/lm_kit.h"
#include "kit/lumora_sdk.h"
#include "tests/support/game_fixture.h"

namespace kittest {

class KitFixture : public testsupport::GameFixture {
protected:
    KitFixture() { Eng().Assets().SetContentRoot(SILK_CONTENT_DIR); }

    void BuildKit() {
        Build([] { kit::AddKitModules(*engine::SceneObject::Create("LumoraSDK")); });
    }
    // Runs frames until the kit has reported its tree initialised (at most `limit`); returns the frames run.
    int FramesUntilInitialized(int limit = 60) {
        for (int i = 0; i < limit; ++i) {
            if (kit::LumoraSDK::IsInitialized()) return i;
            Frames(1);
        }
        return limit;
    }
};

}  // namespace kittest
