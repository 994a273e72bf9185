#pragma once
// A round progress display drawn with the fill amount of its image (the descendant "FillBackground"), with an
// optional label (the descendant "Units"). The value runs from 0 up to 1.
//
// Running (fill below 1: each write is drawn, 1 included) -> full and completed: the first write after the fill
// reached 1 reports OnComplete once; nothing more is drawn until InitProgressBar.
#include <functional>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/color.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace gameplay {

class ProgressCircle : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "ProgressCircle";

    std::function<void()> OnUpdate;
    std::function<void()> OnComplete;
    engine::Color mainColor = engine::Color::White();
    engine::Color unitsColor = engine::Color::White();
    bool displayUnits = false;
    bool percentMode = false;
    engine::Ref<engine::Image> m_iFillImage;
    engine::Ref<engine::Text> m_txtUnits;
    bool m_bIsCompleted = false;

    float fillValue() const { return m_fFillValue; }
    void SetFillValue(float value);
    // Colours, label visibility, fill and value 0; completion cleared.
    void InitProgressBar();
    void UpdateProgressBar();

protected:
    void OnWake() override;
    void OnStart() override { InitProgressBar(); }

private:
    float m_fFillValue = 0;
};

}  // namespace gameplay
