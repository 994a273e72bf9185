#pragma once
// Which of the per-frame hooks (OnFixedStep, OnFrame, OnLateFrame) a component type overrides, found at compile
// time where the component is added, so that the frame calls only the components that do something in it.
//
// A hook counts as not overridden only when the name, looked up from T, is Component's own declaration: its
// member pointer type is then `void (Component::*)()`. An override declares the name again, so the look-up
// finds that declaration (a member pointer of another class) or, when the override is protected or private in
// T, an inaccessible name; both count as overridden, so a doubt always ends in a call, never in a skipped hook.
#include <cstdint>
#include <type_traits>

namespace engine {

class Component;

struct FrameHooks {
    static constexpr std::uint8_t kFixedStep = 1;
    static constexpr std::uint8_t kFrame = 2;
    static constexpr std::uint8_t kLateFrame = 4;
    static constexpr std::uint8_t kAll = kFixedStep | kFrame | kLateFrame;

    template <typename T>
    static constexpr std::uint8_t Of() {
        std::uint8_t hooks = 0;
        if constexpr (!requires { requires std::is_same_v<decltype(&T::OnFixedStep), void (Component::*)()>; })
            hooks |= kFixedStep;
        if constexpr (!requires { requires std::is_same_v<decltype(&T::OnFrame), void (Component::*)()>; })
            hooks |= kFrame;
        if constexpr (!requires { requires std::is_same_v<decltype(&T::OnLateFrame), void (Component::*)()>; })
            hooks |= kLateFrame;
        return hooks;
    }
};

}  // namespace engine
