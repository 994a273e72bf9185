#pragma once
// Settings shared by an interface subtree: its opacity, whether its widgets take input, and whether it stops
// clicks at all. Groups combine down the hierarchy: an element is governed by every enabled group on its own
// object and on its ancestors, up to and including the first object with a group that ignores parent groups.
#include <functional>

#include "engine/core/component.h"

namespace engine {

class SceneObject;

class CanvasGroup : public Component {
public:
    static constexpr std::string_view kTypeName = "CanvasGroup";

    // Kept within 0..1.
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool ignore) { ignoreParentGroups_ = ignore; }

    // Visits the groups governing `object`, nearest first; the visitor returns false to stop early.
    static void ForEachGoverning(const SceneObject& object, const std::function<bool(const CanvasGroup&)>& visit);
    // The product of the governing groups' alphas: how opaque `object` is drawn.
    static float AlphaOf(const SceneObject& object);

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
