/*
 * Scales by 100 before formatting without decimals, so 0.42 gives "42%"; nothing is clamped, and
 * 1.5 gives "150%".
 */
#include "menus/widgets/progress_text.h"

#include "engine/text/number_format.h"

namespace gameplay {

std::string ProgressText::Of(float value, bool percentMode) {
    return percentMode ? engine::NumberFormat::Format(value * 100.0f, "F0") + "%"
                       : engine::NumberFormat::Format(value, "F2");
}

}  // namespace gameplay
