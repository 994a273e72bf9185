/*
 * Looks the device record up in the current engine's services on each call.
 */
#include "engine/render/graphics_device.h"

#include "engine/core/engine.h"

namespace engine {

GraphicsDevice& GraphicsDevice::Current() { return Engine::Current().Services().Get<GraphicsDevice>(); }

}  // namespace engine
