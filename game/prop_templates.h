#pragma once
// The templates of the level's props: the breakable box (a trigger box with its Box, tag-free, on the
// obstacle layer) and the broken box it leaves (four pieces on rigid bodies, with their ObjectDistraction).
#include <string_view>

namespace engine {
class TemplateRegistry;
}

namespace game {

constexpr std::string_view kBoxTemplate = "Box";
constexpr std::string_view kBrokenBoxTemplate = "BrokenBox";

// Registers both; registering again replaces them.
void RegisterPropTemplates(engine::TemplateRegistry& templates);

}  // namespace game
