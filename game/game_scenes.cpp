/*
 * Binds each build index to a name and a callback, so a scene's objects are built when it runs.
 */
#include "game/game_scenes.h"

#include "engine/core/engine.h"
#include "game/boot_scene.h"
#include "game/main_scene.h"

namespace game {

void RegisterGameScenes(engine::Engine& engine) {
    engine.Scenes().Register(kBootSceneIndex, "Boot", [] { BuildBootScene(); });
    engine.Scenes().Register(kMainSceneIndex, "Main", [] { BuildMainScene(); });
}

}  // namespace game
