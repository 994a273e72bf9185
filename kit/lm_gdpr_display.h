#pragma once
// One data-protection popup, built from a template of the kit popup's settings: a panel named after the
// template with its title, its message and an "AcceptButton"; a Flexible template also has a "RefuseButton".
// A press hides the popup and hands its answer to the validation callback.
#include <functional>
#include <string>

#include "kit/lm_gdpr_status.h"

namespace engine {
class SceneObject;
}

namespace kit {

enum class GdprFlexibility { ForceAccepting = 0, Flexible = 1 };

struct LMGDPRTemplate {
    std::string name = "GdprPopup";
    GdprFlexibility flexibility = GdprFlexibility::ForceAccepting;
    std::string title = "Your privacy";
    std::string message = "We use your data to show you ads that fit you and to improve the game.";
};

// What the kit's popup flow needs of a data-protection popup: show it, hide it, and its panel; the player's
// answer goes to the validation callback it was made with.
class LMGDPRDisplayAbstract {
public:
    virtual ~LMGDPRDisplayAbstract() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsShown() const = 0;
    virtual engine::SceneObject* Panel() const = 0;
};

class LMGDPRDisplay final : public LMGDPRDisplayAbstract {
public:
    LMGDPRDisplay(engine::SceneObject& parent, const LMGDPRTemplate& layout, std::function<void(const LMGDPRStatus&)> onValidate);

    void Show() override;
    void Hide() override;
    bool IsShown() const override { return shown_; }
    engine::SceneObject* Panel() const override { return panel_; }

private:
    void Validate(const LMGDPRStatus& status);

    engine::SceneObject* panel_ = nullptr;
    std::function<void(const LMGDPRStatus&)> onValidate_;
    bool shown_ = false;
};

}  // namespace kit
