#pragma once
// The interface's frame description: what the GL interface renderer replays, built by UiDrawBuilder without
// any GL call, so what is drawn (where, in which colour, in which order) can be tested without pixels.
//
// Positions are window pixels from the top-left corner; colours are straight (not premultiplied) RGBA.
// Indexed triangles; one command per run of triangles sharing a texture and a clip rectangle, so a frame of a
// full HUD is a handful of commands. Clear() keeps the buffers' capacity: a steady frame allocates nothing.
#include <cstdint>
#include <vector>

namespace view {

struct UiColor {
    float r = 1, g = 1, b = 1, a = 1;
};

struct UiVertex {
    float x, y;
    float u, v;
    UiColor color;
};

struct UiClipRect {
    float x = 0, y = 0, width = 0, height = 0;
    bool operator==(const UiClipRect&) const = default;
};

// Texture 0 is the glyph page, which also holds a white block for flat shapes; pictures follow.
using UiTextureId = uint32_t;
constexpr UiTextureId kGlyphPageTexture = 0;

struct UiDrawCommand {
    UiTextureId texture = kGlyphPageTexture;
    UiClipRect clip;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

class UiDrawList {
public:
    void Clear(UiClipRect screen);
    // Later shapes are clipped to `clip` (a new command starts when it changes).
    void SetClip(UiClipRect clip) { clip_ = clip; }
    UiClipRect Clip() const { return clip_; }

    // An axis-aligned quad from (x0, y0) to (x1, y1) with its texture corners.
    void AddQuad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1, UiColor color,
                 UiTextureId texture);
    // A convex polygon, as a fan around its first point, in one texture coordinate.
    void AddFan(const float* xy, int pointCount, float u, float v, UiColor color, UiTextureId texture);

    const std::vector<UiVertex>& Vertices() const { return vertices_; }
    const std::vector<uint32_t>& Indices() const { return indices_; }
    const std::vector<UiDrawCommand>& Commands() const { return commands_; }

private:
    void Begin(UiTextureId texture, uint32_t indexCount);

    std::vector<UiVertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<UiDrawCommand> commands_;
    UiClipRect clip_;
};

}  // namespace view
