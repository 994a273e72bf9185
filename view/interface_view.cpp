/*
 * Builds the draw list anew and renders it; without a renderer nothing happens, and without a font
 * the page is null.
 */
#include "view/interface_view.h"

namespace view {

InterfaceView::InterfaceView()
    : glyphs_(GlyphCache::Open()), builder_(glyphs_.get()), renderer_(GlUiRenderer::Create()) {}

void InterfaceView::Draw(int width, int height) {
    if (!renderer_) return;
    builder_.Build(list_);
    renderer_->Render(list_, glyphs_ ? &glyphs_->Page() : nullptr, width, height);
}

}  // namespace view
