#pragma once
// One walled area of the level, on the area's root object. While it is locked its gates close it off and
// carry the unlock condition; its spawners (Spawner, below it) wait for it unless they spawn at start.
//
// The areas manager decides when it unlocks; UnlockArea then reports the unlock ("Area Unlock:" + type),
// records it, starts the spawners and plays the gate sequence: for each gate a camera sequence while the gate
// sinks, then the gates are removed and the area's tutorial step runs. AreaSequenceFinished ends the unlock
// (clearing the manager's unlocking flag) when that step finishes, or at once when no step plays. An unlock
// runs once: a second request while one is under way or after it has happened does nothing.
//
// The gate sequence waits for the camera and the sequence with a bound (kWaitLimitSeconds each), so that a
// sequence that never reports its end cannot hold the gates closed for ever.
#include <string>
#include <string_view>
#include <vector>

#include "core/world/areas_manager.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"

namespace engine {
class Text;
}

namespace gameplay {

class Spawner;

class Area : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "Area";
    static constexpr std::string_view kFtueKey = "Area_FTUE";
    static constexpr std::string_view kUnlockEvent = "Area Unlock:";
    static constexpr std::string_view kArea1GateText = "6 XP required to unlock";
    static constexpr std::string_view kRequiredLevelText = "REQUIRED LEVEL ";
    static constexpr float kInitializeDelay = 0.2f;
    static constexpr float kCameraOnGateDistance = 4.5f;
    static constexpr float kGateRaisedHeight = 0.2f;
    static constexpr float kGateRaiseSeconds = 0.2f;
    static constexpr float kGateSunkHeight = -1.086f;
    static constexpr float kGateSinkSeconds = 1.0f;
    static constexpr float kPackOfferDelay = 1.0f;
    static constexpr double kWaitLimitSeconds = 60.0;

    struct Gate {
        engine::Ref<engine::SceneObject> gateMesh;
        engine::Ref<engine::Text> gateText;
    };

    AreasManager::AreaType areatype = AreasManager::AreaType::areaFTUE;
    std::vector<Gate> gates;
    std::string ChainName = "Unlock Area";
    std::string UnlockText = "Level Up!New Area Unlocked!!";
    // The spider's new respawn point once area1 is unlocked.
    engine::Ref<engine::SceneObject> playerRespawnPos;

    // 2 to 7 for area2 to area7, 1 for areaFTUE and area1.
    float areaIndex() const;

    void UnlockArea();
    // Writes the gate texts of a locked area, or removes the gates of an unlocked one.
    void Initialize();
    void UpdateGatesText(const std::string& text);
    void AreaSequenceFinished();
    std::vector<Spawner*> FindAreasInChildren() const;
    // An unlock has started and not yet finished.
    bool IsUnlocking() const { return unlocking_; }
    // The tutorial step played at the end of this area's unlock; empty for areas without one.
    static std::string_view TutorialStepOf(AreasManager::AreaType type);

protected:
    void OnStart() override;

private:
    engine::Routine GateAnim();
    void SinkGate(engine::SceneObject& mesh);
    void EndGates();
    // Whether the camera rig is on its target within kCameraOnGateDistance (always, without a rig).
    static bool CameraOnTarget();

    bool unlocking_ = false;
};

}  // namespace gameplay
