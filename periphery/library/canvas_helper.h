#pragma once
// Fits an interface canvas's "SafeArea" child into the screen's safe area and reports screen changes. Every
// instance fits itself at start. Only the first live instance (in wake order) watches the screen: on a mobile
// device it reports orientation changes and refits every instance when the safe area's size changes;
// elsewhere it reports resolution changes. The shared fields record what was last seen.
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/math/vector2.h"
#include "engine/render/screen.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

namespace studio {

class CanvasHelper : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "CanvasHelper";
    static constexpr std::string_view kSafeAreaName = "SafeArea";

    // What all instances share, kept for one run in the engine's services.
    struct SharedState {
        engine::Event<> onOrientationChange;
        engine::Event<> onResolutionChange;
        bool isLandscape = false;
        std::vector<engine::Ref<CanvasHelper>> helpers;
        bool screenChangeVarsInitialized = false;
        engine::ScreenOrientation lastOrientation = engine::ScreenOrientation::Portrait;
        engine::Vector2 lastResolution{0, 0};
        engine::Vector2 lastSafeArea{0, 0};
    };
    static SharedState& Shared();

    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::RectTransform> safeAreaTransform;

    // The canvas size of the first live instance; zero without one.
    static engine::Vector2 GetCanvasSize();
    // The safe-area size of the first live instance that has one; the canvas size when none has.
    static engine::Vector2 GetSafeAreaSize();

    void ApplySafeArea();

protected:
    void OnWake() override;
    void OnStart() override { ApplySafeArea(); }
    void OnFrame() override;
    void OnDestroy() override;

private:
    static void PruneHelpers();
    static void OrientationChanged();
    static void SafeAreaChanged();
    static void ResolutionChanged();
    bool reportedEmptyCanvas_ = false;
};

}  // namespace studio
