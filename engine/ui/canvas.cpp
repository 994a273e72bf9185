/*
 * Computes the canvas's pixel area and layout factor afresh on each call, so a new screen size
 * shows at the next read. A reference resolution overrides the fixed factor until SetScaleFactor
 * drops it. A refused value leaves the earlier setting in place.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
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

float Canvas::ScaleFactor() const {
    if (!reference_) return scaleFactor_;
    const Vector2 pixels = PixelSize();
    // The smaller ratio lets the whole reference fit: 1920x1080 on 1280x1024 gives min(0.667,
    // 0.948) = 0.667.
    const float factor = std::min(pixels.x / reference_->x, pixels.y / reference_->y);
    // Size() divides by this factor, so an empty area must not yield 0.
    return factor > 0.0f ? factor : 1.0f;
}

void Canvas::SetReferenceResolution(Vector2 reference) {
    // Negating the test also refuses NaN, which fails every comparison.
    if (!(reference.x > 0.0f && reference.y > 0.0f)) {
        Log::Error(std::string(kTypeName) + ": a reference resolution must be above 0 in both directions; refused on '" +
                   (Owner() ? Owner()->Path() : std::string()) + "'");
        return;
    }
    reference_ = reference;
}

void Canvas::SetScaleFactor(float factor) {
    if (!(factor > 0.0f)) {
        std::ostringstream message;
        message << kTypeName << ": scale factor " << factor << " refused on '"
                << (Owner() ? Owner()->Path() : std::string()) << "'; it must be above 0";
        Log::Error(message.str());
        return;
    }
    scaleFactor_ = factor;
    reference_.reset();
}

}  // namespace engine
