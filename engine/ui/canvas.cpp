/*
 * Resolves a canvas's pixel area, from its own size or else from the current screen, and guards
 * the scale factor that Size() divides by.
 */
#include "engine/ui/canvas.h"

#include <sstream>
#include <string>

#include "engine/core/scene_object.h"
#include "engine/log/log.h"
#include "engine/render/screen.h"

namespace engine {

Vector2 Canvas::PixelSize() const {
    if (pixelSize_) return *pixelSize_;
    const Screen& screen = Screen::Current();
    return {static_cast<float>(screen.width), static_cast<float>(screen.height)};
}

void Canvas::SetScaleFactor(float factor) {
    // Written as a negated comparison so that NaN is refused too; the old factor stays.
    if (!(factor > 0.0f)) {
        std::ostringstream message;
        message << kTypeName << ": scale factor " << factor << " refused on '"
                << (Owner() ? Owner()->Path() : std::string()) << "'; it must be above 0";
        Log::Error(message.str());
        return;
    }
    scaleFactor_ = factor;
}

}  // namespace engine
