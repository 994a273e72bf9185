#pragma once
// Sets out the game's interface on its canvases, once the scene is built: every screen canvas is laid out for a
// 1080 x 1920 portrait reference and scaled to fit the window; the HUD's pieces sit along the edges (currencies
// and level at the top, the settings and menu buttons on the right, offers and quests on the left, the zone
// panels at the bottom); every menu, popup and kit panel is a card in the middle of the screen over a dark
// backdrop that takes the pointer, its title on top, its close button in the corner, its lists stacked by a
// layout group (so rows added later line up too) and each row set out with its icon on the left, its labels
// in the middle and its buttons on the right.
//
// It only places and colours widgets; nothing the game decides reads these values.
namespace game {

class InterfaceLayout {
public:
    static constexpr float kReferenceWidth = 1080.0f;
    static constexpr float kReferenceHeight = 1920.0f;

    // Lays out every canvas in the loaded scenes.
    static void Apply();
};

}  // namespace game
