#pragma once
// The one way an interface click reaches a button's listeners, from the app's pointer or from a test.
//
// A click goes through when the button exists, its object is active in the hierarchy, the button is enabled
// and interactable, and every canvas group governing its object (see CanvasGroup) is interactable and blocks
// clicks. Then the button's listeners are called over a snapshot (see ListenerList).
#include <string_view>

namespace engine {

class Button;

enum class ClickRefusal {
    None,                  // the click goes through
    Destroyed,             // the button or its object is being destroyed
    Inactive,              // the object is not active in the hierarchy
    Disabled,              // the button component is disabled
    NotInteractable,       // the button is not interactable
    GroupNotInteractable,  // a governing canvas group is not interactable
    GroupIgnoresClicks,    // a governing canvas group lets clicks through
};

class ClickDispatcher {
public:
    static constexpr std::string_view kTypeName = "ClickDispatcher";

    static ClickRefusal Check(const Button& button);
    static bool CanClick(const Button& button) { return Check(button) == ClickRefusal::None; }
    // Returns whether the click went through. A click refused only because the button is not interactable is
    // told to the button's OnTapWhileDisabled listeners.
    static bool Click(Button& button);
    // Clicks the first button on the active object named `path`: a bare name, or a path from a root with '/'
    // ("Canvas/Shop/BuyButton"). No such object, or no button on it, is logged as a warning.
    static bool Click(std::string_view path);
};

}  // namespace engine
