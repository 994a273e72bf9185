#pragma once
// The kit's debug console: shown once remote configuration has completed with "DebugMode" true. A toggle
// button (its label the open or close icon) opens and closes a panel with one page per entry (a module's name
// and its state panel), browsed with previous and next buttons that wrap around.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace kit {

class LMDebugConsoleBuilder : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "LMDebugConsoleBuilder";
    static constexpr const char* kOpenIcon = "+";
    static constexpr const char* kCloseIcon = "x";

    bool IsShown() const { return shown_; }
    bool IsOpen() const { return open_; }
    size_t Page() const { return page_; }
    size_t PageCount() const;
    void Toggle();
    void NextPage();
    void PreviousPage();
    // The current page's title and panel.
    std::string PageTitle() const;
    std::string PageBody() const;

protected:
    void OnWake() override;

private:
    void Refresh();

    engine::SceneObject* toggle_ = nullptr;
    engine::Text* toggleLabel_ = nullptr;
    engine::SceneObject* panel_ = nullptr;
    engine::Text* title_ = nullptr;
    engine::Text* body_ = nullptr;
    engine::Subscription remoteDone_;
    bool shown_ = false;
    bool open_ = false;
    size_t page_ = 0;
};

}  // namespace kit
