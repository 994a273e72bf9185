/*
 * Builds a row of dots from a template child and fills them up to m_iCurrentDot. OnStart finds the
 * template and InitDots copies it through CopyTree; after that the step methods only move the
 * counter, and UpdateDots brings every dot in line with it.
 */
#include "periphery/widgets/progress_dots.h"

#include <string>

#include "engine/log/log.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace gameplay {

namespace {
// A copy of an interface object tree: names, active flags, local poses, rects and images.
engine::SceneObject* CopyTree(const engine::SceneObject& source, engine::SceneObject* parent, std::string name) {
    engine::SceneObject* copy = engine::SceneObject::Create(std::move(name), parent);
    const engine::Transform& from = source.GetTransform();
    engine::Transform& to = copy->GetTransform();
    to.SetLocalPosition(from.LocalPosition());
    to.SetLocalRotation(from.LocalRotation());
    to.SetLocalScale(from.LocalScale());
    copy->SetLayer(source.Layer());
    copy->SetTag(source.Tag());
    if (const auto* rect = source.GetComponent<engine::RectTransform>()) {
        auto* r = copy->AddComponent<engine::RectTransform>();
        r->SetAnchorMin(rect->AnchorMin());
        r->SetAnchorMax(rect->AnchorMax());
        r->SetPivot(rect->Pivot());
        r->SetSizeDelta(rect->SizeDelta());
        r->SetAnchoredPosition(rect->AnchoredPosition());
    }
    if (const auto* image = source.GetComponent<engine::Image>()) {
        auto* i = copy->AddComponent<engine::Image>();
        i->SetSprite(image->Sprite());
        i->SetColor(image->GetColor());
        i->SetType(image->GetType());
        i->SetFillAmount(image->FillAmount());
        i->SetMaterial(image->GetMaterial());
        i->SetEnabled(image->Enabled());
    }
    // Children keep their own names; only the top object gets the name passed in. The new objects
    // go under the copy, so the list being walked stays unchanged.
    for (const engine::Transform* child : from.Children())
        CopyTree(child->Owner(), copy, child->Owner().Name());
    copy->SetActive(source.ActiveSelf());
    return copy;
}
}  // namespace

void ProgressDots::Dot::Init() {
    engine::SceneObject* object = object_.Get();
    if (!object) return;
    // CopyTree carries over the template's active flag, so a hidden template would otherwise give
    // hidden dots.
    object->SetActive(true);
    engine::Transform* first = object->GetTransform().GetChild(0);
    // Without a fill image the dot still tracks isEnable but draws no change.
    m_fillImage = first ? first->Owner().GetComponent<engine::Image>() : nullptr;
    DisableFillDot();
}

void ProgressDots::Dot::EnableFillDot() {
    isEnable = true;
    if (engine::Image* fill = m_fillImage.Get()) fill->SetEnabled(true);
}

void ProgressDots::Dot::DisableFillDot() {
    isEnable = false;
    if (engine::Image* fill = m_fillImage.Get()) fill->SetEnabled(false);
}

void ProgressDots::Dot::SetColor(const engine::Color& color) {
    if (engine::Image* fill = m_fillImage.Get()) fill->SetColor(color);
}

void ProgressDots::OnStart() {
    engine::Transform* dotTemplate = GetTransform().Find(kTemplateName);
    m_goDotInstanciate = dotTemplate ? &dotTemplate->Owner() : nullptr;
    // InitDots appends, so the list must be empty before it runs.
    m_listDots.clear();
    m_iCurrentDot = 0;
    m_bIsCompleted = false;
    InitDots();
}

void ProgressDots::InitDots() {
    engine::SceneObject* dotTemplate = m_goDotInstanciate.Get();
    if (!dotTemplate) {
        engine::Log::Error("ProgressDots on " + Owner()->Path() + ": no child \"DotInstanciate\" to copy; no dots.");
        return;
    }
    for (int i = 0; i < numberDot; ++i) {
        engine::SceneObject* copy = CopyTree(*dotTemplate, Owner(), "dot_" + std::to_string(i));
        Dot dot(*copy);
        dot.Init();
        dot.SetColor(dotColor);
        // A Dot holds references, so storing it by value does not duplicate the scene object.
        m_listDots.push_back(dot);
    }
    // Removed only after the loop, since every pass copies from it. With numberDot at 0 it is
    // removed all the same.
    engine::SceneObject::Destroy(dotTemplate);
}

void ProgressDots::NextStep() {
    const int count = static_cast<int>(m_listDots.size());
    if (m_iCurrentDot < count) {
        ++m_iCurrentDot;
        // With three dots, the third call moves the counter from 2 to 3 and completes; a fourth
        // leaves it at 3 but still redraws. OnComplete runs before that redraw, so a Reset made
        // inside it is what gets drawn.
        if (m_iCurrentDot == count && !m_bIsCompleted) {
            m_bIsCompleted = true;
            if (OnComplete) OnComplete();
        }
    }
    UpdateDots();
}

void ProgressDots::PreviousStep() {
    // The completion flag stays set, so going from 3 back to 2 and forward again does not report
    // twice.
    if (m_iCurrentDot > 0) --m_iCurrentDot;
    UpdateDots();
}

void ProgressDots::UpdateDots() {
    for (size_t i = 0; i < m_listDots.size(); ++i) {
        // With m_iCurrentDot at 2, indexes 0 and 1 are filled and index 2 is empty.
        if (static_cast<int>(i) + 1 <= m_iCurrentDot)
            m_listDots[i].EnableFillDot();
        else
            m_listDots[i].DisableFillDot();
    }
    if (OnUpdate) OnUpdate();
}

// Empties the dots directly, without calling OnUpdate.
void ProgressDots::Reset() {
    m_iCurrentDot = 0;
    m_bIsCompleted = false;
    for (Dot& dot : m_listDots) dot.DisableFillDot();
}

}  // namespace gameplay
