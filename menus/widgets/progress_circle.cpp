/*
 * Draws progress through an image's fill amount, and takes that drawn amount, not the stored
 * value, as the state that decides between drawing and completing. The image is therefore
 * required: without it UpdateProgressBar returns before touching the label or the callbacks.
 * InitProgressBar runs from OnStart and resets the value to 0, so a value set earlier is lost.
 */
#include "menus/widgets/progress_circle.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/log/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "library/transform_deep_child_extension.h"
#include "menus/widgets/progress_bar.h"
#include "menus/widgets/progress_text.h"

namespace gameplay {

void ProgressCircle::OnWake() {
    using studio::TransformDeepChildExtension;
    engine::Transform* fill = TransformDeepChildExtension::FindDeepChildBreadth(&GetTransform(), ProgressBar::kFillName);
    engine::Transform* units =
        TransformDeepChildExtension::FindDeepChildBreadth(&GetTransform(), ProgressBar::kUnitsName);
    m_iFillImage = fill ? fill->Owner().GetComponent<engine::Image>() : nullptr;
    m_txtUnits = units ? units->Owner().GetComponent<engine::Text>() : nullptr;
    if (!m_iFillImage || !m_txtUnits)
        engine::Log::Error("ProgressCircle on " + Owner()->Path() +
                           ": needs an image \"FillBackground\" and a text \"Units\"; the missing ones are not drawn.");
}

void ProgressCircle::SetFillValue(float value) {
    m_fFillValue = std::clamp(value, 0.0f, 1.0f);
    UpdateProgressBar();
}

void ProgressCircle::InitProgressBar() {
    engine::Image* fill = m_iFillImage.Get();
    if (fill) {
        fill->SetColor(mainColor);
        // Must come before the UpdateProgressBar call below: with the image still full, that call
        // would skip the drawing branch and the circle would stay full.
        fill->SetFillAmount(0.0f);
    }
    if (engine::Text* units = m_txtUnits.Get()) {
        units->SetColor(unitsColor);
        units->Owner()->SetActive(displayUnits);
    }
    m_fFillValue = 0.0f;
    UpdateProgressBar();
    m_bIsCompleted = false;
}

void ProgressCircle::UpdateProgressBar() {
    engine::Image* fill = m_iFillImage.Get();
    if (!fill) return;
    // SetFillValue(1) on a half-full image draws 1 and fires OnUpdate; a following
    // SetFillValue(0.3) finds the image full, fires OnComplete and stores 0.3 without drawing it.
    if (fill->FillAmount() < 1.0f) {
        fill->SetFillAmount(m_fFillValue);
        if (engine::Text* units = m_txtUnits.Get()) units->SetText(ProgressText::Of(m_fFillValue, percentMode));
        if (OnUpdate) OnUpdate();
    } else if (!m_bIsCompleted) {
        m_bIsCompleted = true;
        if (OnComplete) OnComplete();
    }
}

}  // namespace gameplay
