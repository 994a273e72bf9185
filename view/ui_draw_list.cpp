/*
 * Shapes are appended to shared vertex and index buffers in call order, which is also the drawing
 * order, and neighbouring shapes with equal texture and clip share one command.
 */
#include "view/ui_draw_list.h"

namespace view {

void UiDrawList::Clear(UiClipRect screen) {
    vertices_.clear();
    indices_.clear();
    commands_.clear();
    clip_ = screen;
}

void UiDrawList::Begin(UiTextureId texture, uint32_t indexCount) {
    // Runs before the shape's indices are appended, since firstIndex is the index count so far.
    // Only the last command is compared: textures 0, 1, 0 give three commands.
    if (commands_.empty() || commands_.back().texture != texture || !(commands_.back().clip == clip_))
        commands_.push_back({texture, clip_, static_cast<uint32_t>(indices_.size()), 0});
    commands_.back().indexCount += indexCount;
}

void UiDrawList::AddQuad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1, UiColor color,
                         UiTextureId texture) {
    // Written as negated comparisons so that NaN corners are rejected along with empty or reversed
    // quads.
    if (!(x1 > x0) || !(y1 > y0) || color.a <= 0.0f) return;
    Begin(texture, 6);
    const auto base = static_cast<uint32_t>(vertices_.size());
    vertices_.push_back({x0, y0, u0, v0, color});
    vertices_.push_back({x1, y0, u1, v0, color});
    vertices_.push_back({x1, y1, u1, v1, color});
    vertices_.push_back({x0, y1, u0, v1, color});
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(base + i);
}

void UiDrawList::AddFan(const float* xy, int pointCount, float u, float v, UiColor color, UiTextureId texture) {
    if (pointCount < 3 || color.a <= 0.0f) return;
    Begin(texture, static_cast<uint32_t>(3 * (pointCount - 2)));
    const auto base = static_cast<uint32_t>(vertices_.size());
    for (int i = 0; i < pointCount; ++i) vertices_.push_back({xy[2 * i], xy[2 * i + 1], u, v, color});
    // Five points give triangles 0-1-2, 0-2-3 and 0-3-4: the 3 * (5 - 2) = 9 indices already
    // counted by Begin.
    for (int i = 1; i + 1 < pointCount; ++i) {
        indices_.push_back(base);
        indices_.push_back(base + static_cast<uint32_t>(i));
        indices_.push_back(base + static_cast<uint32_t>(i + 1));
    }
}

}  // namespace view
