/*
 * Dresses an enemy by switching skin objects on and off, scaling its bones to a body type and
 * showing an effect object. SetSkin records the type that InitSkin and DisableEnemy later use to
 * find the skin to hide. SetSkin hides nothing itself, so InitSkin has to run before a different
 * look is set, or the old skin and effects stay visible.
 */
#include "core/player/skin_controller.h"

namespace gameplay {

namespace {

void ScaleBone(const engine::Ref<engine::SceneObject>& bone, const engine::Vector3& scale) {
    if (engine::SceneObject* object = bone.Get()) object->GetTransform().SetLocalScale(scale);
}

void ScaleBones(const std::vector<engine::Ref<engine::SceneObject>>& bones, const engine::Vector3& scale) {
    for (const auto& bone : bones) ScaleBone(bone, scale);
}

}  // namespace

void SkinController::ShowSkin(eEnnemy::EnemySkin type, bool show) {
    for (size_t i = 0; i < Skins.size(); ++i) {
        if (Skins[i].EnemyType != type) continue;
        // Set when hiding as well as showing. With two entries of one type the later index wins;
        // with no match the earlier value stays.
        skinTypeInt = static_cast<int>(i);
        for (const auto& skinObject : Skins[i].skinObjects)
            if (engine::SceneObject* object = skinObject.Get()) object->SetActive(show);
    }
}

void SkinController::InitSkin() {
    currentFx.Reset();
    ShowSkin(enemyType, false);
    const engine::Vector3 one{1, 1, 1};
    for (const auto* bone : {&hipsBone, &spineBones, &chestBones, &headBones}) ScaleBone(*bone, one);
    ScaleBones(legBones, one);
    ScaleBones(armBones, one);
    for (const EnemyFx& fx : Fx)
        if (engine::SceneObject* object = fx.fxObject.Get()) object->SetActive(false);
}

void SkinController::SetSkin(eEnnemy::EnemySkin type, eEnnemy::BodyType bodytp, eEnnemy::FxType fxtp) {
    enemyType = type;
    bodytype = bodytp;
    // A body type without an entry leaves the bones at their present scale, which is 1 after
    // InitSkin.
    for (const BodyScale& scale : RigScale) {
        if (scale.body != bodytp) continue;
        ScaleBone(hipsBone, scale.hipsBone);
        ScaleBone(spineBones, scale.spineBones);
        ScaleBone(chestBones, scale.chestBones);
        ScaleBone(headBones, scale.headBones);
        ScaleBones(legBones, scale.legBones);
        ScaleBones(armBones, scale.armBones);
    }
    ShowSkin(type, true);
    if (fxtp == eEnnemy::FxType::None) return;
    for (const EnemyFx& fx : Fx) {
        if (fx.Fxtype != fxtp) continue;
        if (engine::SceneObject* object = fx.fxObject.Get()) {
            object->SetActive(true);
            // Each matching effect is switched on, but only the last is remembered.
            currentFx = object;
        }
    }
}

void SkinController::DisableEnemy(bool disable) { ShowSkin(enemyType, !disable); }

}  // namespace gameplay
