/*
 * Keeps an area's gates in step with its stored lock state and carries out an unlock once the
 * areas manager asks for it. Shortly after start the gates are either labelled or switched off.
 * UnlockArea records the unlock first, then starts GateAnim, a routine that works through the
 * gates one after another, hands each to SinkGate and waits for the camera and the sequence in
 * between. EndGates follows the last wait and leads, directly or through the tutorial's callback,
 * to AreaSequenceFinished, which releases the unlocking_ flag that holds off repeated requests.
 */
#include "core/world/area.h"

#include <string>

#include "core/creatures/spawner.h"
#include "core/flow/game_manager.h"
#include "core/flow/interface_feedback.h"
#include "core/player/player_states.h"
#include "core/world/arrow.h"
#include "engine/core/scene_query.h"
#include "engine/core/time.h"
#include "engine/log/log.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/storage/preferences.h"
#include "engine/ui/text.h"
#include "kit/lm_analytics.h"
#include "library/behaviour_extensions.h"
#include "library/easing.h"
#include "library/halvex_tools.h"
#include "core/sequences/camera_manager.h"
#include "core/sequences/sequence_manager.h"
#include "core/sequences/tutorial_manager.h"

namespace gameplay {

float Area::areaIndex() const {
    // The result follows the enum's numbers: area4 gives 4, while areaFTUE (0), area1 (1) and a
    // number above 7 give 1.
    const auto number = static_cast<int32_t>(areatype);
    return number >= 2 && number <= 7 ? static_cast<float>(number) : 1.0f;
}

std::string_view Area::TutorialStepOf(AreasManager::AreaType type) {
    switch (type) {
        case AreasManager::AreaType::area1: return "MainBase";
        case AreasManager::AreaType::area2: return "GoalSpider_level2";
        case AreasManager::AreaType::area3: return "GoalSpider_level3";
        default: return {};
    }
}

void Area::OnStart() {
    Invoke([this] { Initialize(); }, kInitializeDelay, "Initialize");
    engine::Preferences& prefs = engine::Preferences::Current();
    // The key is shared by all areas, so the first one to start reports the areaFTUE event,
    // whatever its own type, and the others find the key set. Later runs skip it as long as the
    // preferences are kept.
    if (!prefs.HasKey(kFtueKey)) {
        kit::LMAnalytics::NewDesignEvent(std::string(kUnlockEvent) + std::string(EnumName(AreasManager::AreaType::areaFTUE)),
                                         0.0);
        prefs.SetInt(kFtueKey, 1);
    }
}

void Area::Initialize() {
    AreasManager* areas = AreasManager::InstanceOrNull();
    // areaFTUE never counts as locked, so its gates go here; without an areas manager the gates
    // are removed whatever the type.
    if (areas && areas->IsAreaLocked(areatype)) {
        if (areatype == AreasManager::AreaType::area1)
            UpdateGatesText(std::string(kArea1GateText));
        else
            UpdateGatesText(std::string(kRequiredLevelText) + std::to_string(areas->GetRequiredLEvelToUnlock(areatype)));
        return;
    }
    for (const Gate& gate : gates) {
        if (engine::SceneObject* mesh = gate.gateMesh.Get()) mesh->SetActive(false);
        if (engine::Text* text = gate.gateText.Get()) text->Owner()->SetActive(false);
    }
}

void Area::UpdateGatesText(const std::string& text) {
    for (const Gate& gate : gates)
        if (engine::Text* label = gate.gateText.Get()) label->SetText(text);
}

void Area::UnlockArea() {
    AreasManager* areas = AreasManager::InstanceOrNull();
    // Once per area: no second event, quest report, gate sequence or pack offer.
    if (unlocking_ || (areas && !areas->IsAreaLocked(areatype))) return;
    // Needed besides the stored flag: without an areas manager this is all that refuses a second
    // request during the sequence.
    unlocking_ = true;

    // Both steps depend on playerRespawnPos: when it is unset, area1 still unlocks, but the
    // respawn point and the arrow's target stay as they were.
    if (areatype == AreasManager::AreaType::area1)
        if (engine::SceneObject* respawn = playerRespawnPos.Get()) {
            if (GameManager* game = GameManager::Instance()) game->SetRespawnPos(respawn->GetTransform());
            if (Arrow* arrow = Arrow::Instance()) arrow->SetToBase();
        }
    kit::LMAnalytics::NewDesignEvent(std::string(kUnlockEvent) + std::string(EnumName(areatype)), 0.0);
    // Recorded before the gates move, so a quit during the sequence does not lose the unlock: the
    // next start finds the area open and Initialize removes the gates. It has to come after the
    // lock test above, which would otherwise refuse this very unlock.
    if (areas) areas->UnlockArea(areatype);
    StartRoutine(GateAnim());
    for (Spawner* spawner : FindAreasInChildren()) spawner->InitSpawn();
}

bool Area::CameraOnTarget() {
    // A scene without a camera rig has no camera to wait for.
    if (CameraManager::IsInstanceNull() || !CameraManager::Instance()->m_Holder) return true;
    return CameraManager::Instance()->IsCameraOnTarget(kCameraOnGateDistance);
}

// Chains two moves of the local height: up to 0.2 in 0.2 s, then down to -1.086 in 1 s with a
// bounce. GateAnim does not wait for these moves themselves.
void Area::SinkGate(engine::SceneObject& mesh) {
    engine::Transform& node = mesh.GetTransform();
    engine::Vector3 raised = node.LocalPosition();
    raised.y = kGateRaisedHeight;
    // The second move starts from a later callback, when the gate may be gone, so the callback
    // holds a Ref and looks the object up again.
    const engine::Ref<engine::SceneObject> gate = &mesh;
    studio::HalvexTools::LocalPosition(node, raised, kGateRaiseSeconds, 0, std::nullopt, {}, [gate] {
        engine::SceneObject* live = gate.Get();
        if (!live) return;
        engine::Vector3 sunk = live->GetTransform().LocalPosition();
        sunk.y = kGateSunkHeight;
        studio::HalvexTools::LocalPosition(live->GetTransform(), sunk, kGateSinkSeconds, 0, std::nullopt,
                                           studio::Easing::EaseOutBounce);
    });
}

engine::Routine Area::GateAnim() {
    for (std::size_t i = 0; i < gates.size(); ++i) {
        engine::SceneObject* mesh = gates[i].gateMesh.Get();
        if (!mesh) continue;
        // The obstacle goes off before the camera wait, so the gate stops blocking navigation
        // while it is still standing.
        if (auto* obstacle = mesh->GetComponent<engine::NavMeshObstacle>()) obstacle->SetEnabled(false);
        engine::Transform* parent = mesh->GetTransform().Parent();
        engine::SceneObject* focus = parent ? &parent->Owner() : mesh;
        if (SequenceManager* sequences = SequenceManager::InstanceOrNull())
            sequences->PlaySequence(ChainName, &focus->GetTransform(), UnlockText);

        // Each wait gets a fresh deadline: with two gates the limits add up to 2 × (60 + 60) s
        // plus 60 s for the last camera wait, 300 s of game time.
        double deadline = engine::Time::GameTime() + kWaitLimitSeconds;
        auto onGate = engine::WaitUntil(
            [deadline] { return CameraOnTarget() || engine::Time::GameTime() >= deadline; });
        co_await std::move(onGate);

        InterfaceFeedback::Current().Vibrate(engine::HapticPreset::Success);
        InterfaceFeedback::Current().PlaySound(eSounds::UnlockZone);
        if (engine::Text* text = gates[i].gateText.Get()) text->Owner()->SetActive(false);
        // Looked up again because the gate may have been destroyed during the wait, which would
        // leave the earlier pointer dangling.
        if ((mesh = gates[i].gateMesh.Get())) SinkGate(*mesh);

        deadline = engine::Time::GameTime() + kWaitLimitSeconds;
        auto finished = engine::WaitUntil([deadline] {
            const SequenceManager* sequences = SequenceManager::InstanceOrNull();
            return !sequences || sequences->IsSequenceFinished() || engine::Time::GameTime() >= deadline;
        });
        co_await std::move(finished);
    }
    // The camera back on its target (the spider, once the last sequence has ended).
    const double deadline = engine::Time::GameTime() + kWaitLimitSeconds;
    auto back = engine::WaitUntil([deadline] { return CameraOnTarget() || engine::Time::GameTime() >= deadline; });
    co_await std::move(back);
    EndGates();
}

void Area::EndGates() {
    for (const Gate& gate : gates)
        if (engine::SceneObject* mesh = gate.gateMesh.Get()) mesh->SetActive(false);
    // Only area1 to area3 name a step; area4, for example, gets an empty one and goes straight to
    // AreaSequenceFinished.
    const std::string_view step = TutorialStepOf(areatype);
    // A step that will not play (absent or played before) never calls back: the unlock ends here instead.
    bool playing = false;
    if (!step.empty())
        if (TutorialManager* tutorials = TutorialManager::Instance())
            playing = tutorials->PlayTutorialStep(std::string(step), [this] { AreaSequenceFinished(); });
    if (!playing) AreaSequenceFinished();
}

void Area::AreaSequenceFinished() {
    unlocking_ = false;
    if (AreasManager* areas = AreasManager::InstanceOrNull()) areas->isAreaUnlockingSequence = false;
    // area1 ends without a pack offer; the other types show it 1 s later. The flags are cleared
    // above this return so that area1's unlock is closed too.
    if (areatype == AreasManager::AreaType::area1) return;
    studio::BehaviourExtensions::Invoke(
        this,
        [] {
            if (PlayerStates* player = PlayerStates::Instance()) player->ShowIAPPack(true);
        },
        kPackOfferDelay);
}

std::vector<Spawner*> Area::FindAreasInChildren() const {
    return Owner()->GetComponentsInChildren<Spawner>();
}

}  // namespace gameplay
