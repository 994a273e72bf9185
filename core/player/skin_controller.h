#pragma once
// The look of a creature: which skin objects and which effect object are shown, and the bone scales of its
// body type. The spawner resets it (InitSkin) and dresses it from the zone's record (SetSkin); off-screen
// culling hides and shows the current skin (DisableEnemy).
#include <string_view>
#include <vector>

#include "core/creatures/e_ennemy.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/math/vector3.h"

namespace gameplay {

struct EnemyTypeSkin {
    eEnnemy::EnemySkin EnemyType = eEnnemy::EnemySkin::Skin1;
    std::vector<engine::Ref<engine::SceneObject>> skinObjects;
};

struct EnemyFx {
    eEnnemy::FxType Fxtype = eEnnemy::FxType::None;
    engine::Ref<engine::SceneObject> fxObject;
};

// Local bone scales of one body type.
struct BodyScale {
    eEnnemy::BodyType body = eEnnemy::BodyType::Normal;
    engine::Vector3 hipsBone{1, 1, 1};
    engine::Vector3 legBones{1, 1, 1};
    engine::Vector3 spineBones{1, 1, 1};
    engine::Vector3 chestBones{1, 1, 1};
    engine::Vector3 headBones{1, 1, 1};
    engine::Vector3 armBones{1, 1, 1};
};

class SkinController : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "SkinController";

    eEnnemy::EnemySkin enemyType = eEnnemy::EnemySkin::Skin1;
    eEnnemy::BodyType bodytype = eEnnemy::BodyType::Normal;
    eEnnemy::FxType fxtype = eEnnemy::FxType::None;
    std::vector<EnemyFx> Fx;
    std::vector<EnemyTypeSkin> Skins;
    std::vector<BodyScale> RigScale;
    engine::Ref<engine::SceneObject> hipsBone;
    engine::Ref<engine::SceneObject> spineBones;
    engine::Ref<engine::SceneObject> chestBones;
    engine::Ref<engine::SceneObject> headBones;
    std::vector<engine::Ref<engine::SceneObject>> legBones;
    std::vector<engine::Ref<engine::SceneObject>> armBones;
    engine::Ref<engine::SceneObject> currentFx;
    int skinTypeInt = -1;

    // Forgets the effect, hides the current skin, puts every bone back to scale 1 and hides every effect.
    void InitSkin();
    // Takes the skin and body type: the body's bone scales, the skin's objects shown, and the effect of
    // `fxtp` shown as currentFx unless it is None.
    void SetSkin(eEnnemy::EnemySkin type, eEnnemy::BodyType bodytp, eEnnemy::FxType fxtp);
    // Hides (disable) or shows the skin objects of the current skin.
    void DisableEnemy(bool disable);

private:
    void ShowSkin(eEnnemy::EnemySkin type, bool show);
};

}  // namespace gameplay
