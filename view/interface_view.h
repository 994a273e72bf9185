#pragma once
// The interface pass of a drawn frame: the current engine's canvases written into a draw list and replayed over
// the world. Made with the GL context current, once; the font is opened once (its absence is said once, and the
// interface is then drawn without text).
#include <memory>

#include "view/gl_ui_renderer.h"
#include "view/glyph_cache.h"
#include "view/ui_draw_builder.h"
#include "view/ui_draw_list.h"

namespace view {

class InterfaceView {
public:
    InterfaceView();

    void Draw(int width, int height);
    const UiDrawList& List() const { return list_; }

private:
    std::unique_ptr<GlyphCache> glyphs_;
    UiDrawBuilder builder_;
    UiDrawList list_;
    std::unique_ptr<GlUiRenderer> renderer_;
};

}  // namespace view
