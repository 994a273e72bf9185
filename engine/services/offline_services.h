#pragma once
// Installs the offline implementation of every outside-service port in an engine's services, all writing to
// one events log in the engine's data folder. Call it once the data folder is set.
namespace engine {

class Engine;

void InstallOfflineServices(Engine& engine);

}  // namespace engine
