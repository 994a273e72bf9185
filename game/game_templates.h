#pragma once
// Every template the game's scenes instantiate, registered in one go: the spider, the creatures and their
// shot, and the catch road's threads, cocoon and flying currency icon. Registering again replaces them.
namespace engine {
class TemplateRegistry;
}

namespace game {
void RegisterGameTemplates(engine::TemplateRegistry& templates);
}  // namespace game
