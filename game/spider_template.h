#pragma once
// The player's spider as an engine template, so that a level can instantiate it.
#include <string_view>

#include "engine/math/vector3.h"

namespace engine {
class TemplateRegistry;
}

namespace game {

constexpr std::string_view kSpiderTemplateName = "Spider";
// The trigger box of the spider's body until a skin fits it.
constexpr engine::Vector3 kBodySize{1.0f, 0.6f, 1.2f};
constexpr engine::Vector3 kBodyCenter{0, 0.3f, 0};

// Registers the template "Spider": a root tagged "Player" on the player layer with the locomotion, the player
// state, an animator, a leg animator and a trigger box for the zones and attacks, which the worn skin fits.
// Registering again replaces it.
void RegisterSpiderTemplate(engine::TemplateRegistry& templates);

}  // namespace game
