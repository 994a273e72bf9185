#pragma once
// Always-on checks for misuse of the engine: a broken precondition is a programmer error, so the process stops
// with a message that says what was wrong and what to do, in every build type. Bad data and network input are
// not misuse: they log an error and go on with a safe value.
//
//   SILK_CHECK(owner_ != nullptr, "the component has no owner yet: add it with SceneObject::AddComponent");

namespace engine::detail {
[[noreturn]] void CheckFailed(const char* condition, const char* message, const char* file, int line);
}  // namespace engine::detail

#define SILK_CHECK(condition, message)                                                          \
    ((condition) ? static_cast<void>(0)                                                        \
                 : ::engine::detail::CheckFailed(#condition, message, __FILE__, __LINE__))
