/*
 * Fetches the settings from the current engine's services at every call.
 */
#include "engine/render/render_settings.h"

#include "engine/core/engine.h"

namespace engine {

RenderSettings& RenderSettings::Current() { return Engine::Current().Services().Get<RenderSettings>(); }

}  // namespace engine
