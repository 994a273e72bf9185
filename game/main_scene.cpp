#include "game/main_scene.h"

#include "core/data/coins_reward_internet.h"
#include "core/data/game_manager.h"
#include "engine/core/scene_object.h"

namespace game {

void BuildMainScene() {
    using engine::SceneObject;
    SceneObject* managers = SceneObject::Create("Managers");
    auto* gameManager = SceneObject::Create("GameManager", managers)->AddComponent<GameManager>();
    gameManager->initGameState = GameStates::Playing;
    SceneObject::Create("CoinsRewardInternet", managers)->AddComponent<CoinsRewardInternet>();
}

}  // namespace game
