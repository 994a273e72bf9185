#pragma once
// The player's spider as an engine template, so that a level can instantiate it.
#include <string_view>

namespace engine {
class TemplateRegistry;
}

namespace game {

constexpr std::string_view kSpiderTemplateName = "Spider";

// Registers the template "Spider": a root tagged "Player" on the player layer with the locomotion, the player
// state, an animator, a leg animator and a trigger ball for the zones. Registering again replaces it.
void RegisterSpiderTemplate(engine::TemplateRegistry& templates);

}  // namespace game
