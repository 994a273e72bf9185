#pragma once
// The look of a creature: which skin objects and which effect object are shown. It keeps the skin table and
// hides or shows the current skin for off-screen culling; it does not choose a skin, a body type or an effect.
#include <string_view>
#include <vector>

#include "core/creatures/e_ennemy.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace gameplay {

struct EnemyTypeSkin {
    eEnnemy::EnemySkin EnemyType = eEnnemy::EnemySkin::Skin1;
    std::vector<engine::Ref<engine::SceneObject>> skinObjects;
};

struct EnemyFx {
    eEnnemy::FxType Fxtype = eEnnemy::FxType::None;
    engine::Ref<engine::SceneObject> fxObject;
};

class SkinController : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "SkinController";

    eEnnemy::EnemySkin enemyType = eEnnemy::EnemySkin::Skin1;
    eEnnemy::BodyType bodytype = eEnnemy::BodyType::Normal;
    eEnnemy::FxType fxtype = eEnnemy::FxType::None;
    std::vector<EnemyFx> Fx;
    std::vector<EnemyTypeSkin> Skins;
    engine::Ref<engine::SceneObject> currentFx;
    int skinTypeInt = -1;

    // Hides (disable) or shows the skin objects of the current skin.
    void DisableEnemy(bool disable) {
        for (size_t i = 0; i < Skins.size(); ++i) {
            if (Skins[i].EnemyType != enemyType) continue;
            skinTypeInt = static_cast<int>(i);
            for (const auto& skinObject : Skins[i].skinObjects)
                if (engine::SceneObject* object = skinObject.Get()) object->SetActive(!disable);
        }
    }
};

}  // namespace gameplay
