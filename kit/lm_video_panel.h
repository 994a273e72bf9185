#pragma once
// The kit's full-window panel over the game while the ads service shows an ad: its title and the whole seconds
// left, counted down each frame from what the service says ("VideoPanel", with "Title" and "Countdown"). It
// only shows the service's state; when the ad ends and what it pays stay the service's.
#include <string_view>

#include "engine/core/component.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace kit {

class LMVideoPanel : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "LMVideoPanel";

    bool IsShown() const { return shown_; }

protected:
    void OnWake() override;
    void OnFrame() override;

private:
    engine::SceneObject* panel_ = nullptr;
    engine::Text* title_ = nullptr;
    engine::Text* countdown_ = nullptr;
    bool shown_ = false;
    long long secondsShown_ = -1;
};

}  // namespace kit
