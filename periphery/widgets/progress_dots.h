#pragma once
// A row of dots that fill one by one. At start the direct child "DotInstanciate" is copied numberDot times
// under the widget ("dot_0", "dot_1", ...) and then removed; each dot's fill is the image of its first child.
// NextStep fills one more (the last one reports OnComplete, once until Reset), PreviousStep empties one.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/math/color.h"

namespace engine {
class Image;
}

namespace gameplay {

class ProgressDots : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "ProgressDots";
    static constexpr std::string_view kTemplateName = "DotInstanciate";

    class Dot {
    public:
        explicit Dot(engine::SceneObject& object) : object_(&object) {}
        engine::Ref<engine::Image> m_fillImage;
        bool isEnable = false;

        // Shows the dot, finds its fill image and empties it.
        void Init();
        void EnableFillDot();
        void DisableFillDot();
        void SetColor(const engine::Color& color);
        engine::SceneObject* Object() const { return object_.Get(); }

    private:
        engine::Ref<engine::SceneObject> object_;
    };

    std::function<void()> OnUpdate;
    std::function<void()> OnComplete;
    int numberDot = 0;
    engine::Color dotColor = engine::Color::White();
    engine::Ref<engine::SceneObject> m_goDotInstanciate;
    std::vector<Dot> m_listDots;
    int m_iCurrentDot = 0;  // filled dots
    bool m_bIsCompleted = false;

    void NextStep();
    void PreviousStep();
    void Reset();
    // Dot i (from 1) is filled exactly when i <= m_iCurrentDot; then OnUpdate.
    void UpdateDots();

protected:
    void OnStart() override;

private:
    void InitDots();
};

}  // namespace gameplay
