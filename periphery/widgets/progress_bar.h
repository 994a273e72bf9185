#pragma once
// Not one of the HUD's bars: this is a widget of the progress-display demo kit, which the game's scenes do not
// place. The bars the player sees are plain engine::Slider and engine::Image fills set by their owners: health
// and cargo by PlayerStates, the level by LevelManager, the farm stores by FarmManager (with BarFill of
// core/design/display_values.h), the upgrade rows by UpgradeRow.
//
// A progress bar on a slider (see ProgressDisplay). The value runs from 0 up to 1, or from 1 down to 0 when
// reversed.
//
// Running (below 1, or above 0 when reversed) -> completed: the first write that reaches the end reports
// OnComplete once and draws nothing (the slider and label keep their last running values); a lower value makes
// it run again, without a second OnComplete until InitProgressBar.
#include <string_view>

#include "engine/core/object.h"
#include "periphery/widgets/progress_display.h"

namespace engine {
class Slider;
}

namespace gameplay {

class ProgressBar : public ProgressDisplay {
public:
    static constexpr std::string_view kTypeName = "ProgressBar";

    bool isReverse = false;
    engine::Ref<engine::Slider> m_slider;

    // Colours, label visibility, and the start value (1 reversed, else 0); completion cleared.
    void InitProgressBar() override;
    void UpdateProgressBar() override;

protected:
    void OnWake() override;
};

}  // namespace gameplay
