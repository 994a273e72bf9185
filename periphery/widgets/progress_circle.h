#pragma once
// A round progress display drawn with the fill amount of its image (see ProgressDisplay). The value runs from 0
// up to 1.
//
// Running (fill below 1: each write is drawn, 1 included) -> full and completed: the first write after the fill
// reached 1 reports OnComplete once; nothing more is drawn until InitProgressBar.
#include <string_view>

#include "periphery/widgets/progress_display.h"

namespace gameplay {

class ProgressCircle : public ProgressDisplay {
public:
    static constexpr std::string_view kTypeName = "ProgressCircle";

    // Colours, label visibility, fill and value 0; completion cleared.
    void InitProgressBar() override;
    void UpdateProgressBar() override;

protected:
    void OnWake() override;
    void OnStart() override { InitProgressBar(); }
};

}  // namespace gameplay
