/*
 * Marks its owner persistent on waking, so that this is done before OnStart loads scene 1.
 */
#include "core/flow/scene_loader.h"

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"

namespace gameplay {

void SceneLoader::OnWake() { engine::SceneObject::DontDestroyOnLoad(Owner()); }

void SceneLoader::OnStart() { engine::Engine::Current().Scenes().LoadScene(1); }

}  // namespace gameplay
