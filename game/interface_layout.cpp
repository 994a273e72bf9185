/*
 * Gives the screen-space canvases of the loaded scenes their sizes and places, working from the
 * widgets it finds instead of a table per menu. Apply searches down from each root to the first
 * canvas on a branch; LayOut then treats it as the HUD, whose pieces have fixed places by name, as
 * a holder of menu panels, or as a popup. Arrange stacks panels, handing lists to List and rows to
 * Card, and adds up heights on the way back. It works on the tree as it stands, so it has to run
 * after the interface is built.
 */
#include "game/interface_layout.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_geometry.h"
#include "game/scene_building.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::Vector2;

// Sizes in reference units.
constexpr float kCardHeight = 160.0f;
constexpr Vector2 kTile{170.0f, 170.0f};
constexpr int kTilesFrom = 9;  // lists this long are set out as a grid of tiles
constexpr engine::Color kBackdrop{0.10f, 0.12f, 0.18f, 0.96f};
constexpr engine::Color kButton{0.20f, 0.58f, 0.92f, 1.0f};
constexpr engine::Color kClose{0.86f, 0.26f, 0.24f, 1.0f};

enum class Kind { Button, Text, Bar, Icon, Group, Empty };

// The order of the tests decides: a button that also has an image counts as Button, and an object
// with a widget is never a Group, however many children it has.
Kind KindOf(const SceneObject& object) {
    if (object.GetComponent<engine::Button>()) return Kind::Button;
    if (object.GetComponent<engine::Text>()) return Kind::Text;
    if (object.GetComponent<engine::Slider>()) return Kind::Bar;
    if (const auto* image = object.GetComponent<engine::Image>())
        return image->GetType() == engine::Image::Type::Filled ? Kind::Bar : Kind::Icon;
    return object.GetTransform().ChildCount() > 0 ? Kind::Group : Kind::Empty;
}

std::vector<SceneObject*> Children(const SceneObject& parent) {
    std::vector<SceneObject*> children;
    const engine::Transform& node = parent.GetTransform();
    for (int i = 0; i < node.ChildCount(); ++i) children.push_back(&node.GetChild(i)->Owner());
    return children;
}

// Null when no child has the name. Place, Span and Font take null and do nothing, so the HUD code
// can pass the result straight on and a missing piece is left out.
SceneObject* Child(const SceneObject& parent, std::string_view name) {
    engine::Transform* found = parent.GetTransform().Find(name);
    return found ? &found->Owner() : nullptr;
}

engine::RectTransform& RectOf(SceneObject& object) { return *Ensure<engine::RectTransform>(object); }

// The rectangle of `object` (made when it has none) between the anchors, pivot in the middle; none without one.
engine::RectTransform* Anchor(SceneObject* object, Vector2 anchorMin, Vector2 anchorMax) {
    if (!object) return nullptr;
    engine::RectTransform& rect = RectOf(*object);
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    rect.SetPivot({0.5f, 0.5f});
    return &rect;
}

// Anchored at one point of the parent, `size` big, its centre `position` from that point.
void Place(SceneObject* object, Vector2 anchor, Vector2 size, Vector2 position) {
    // With both anchors at one point nothing stretches, so the size delta is the full size. The y
    // axis points up: the toast at {0.5, 1} with y -420 and height 90 lies 375 to 465 below the
    // top edge.
    if (engine::RectTransform* rect = Anchor(object, anchor, anchor)) {
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(position);
    }
}

// Spans the anchors' box of the parent, inset by the offsets.
void Span(SceneObject* object, Vector2 anchorMin, Vector2 anchorMax, Vector2 offsetMin = {0, 0},
          Vector2 offsetMax = {0, 0}) {
    // Offsets count rightwards and upwards from the anchors' box, so an inset has a positive
    // minimum and a negative maximum: {8, 4} and {-8, -4} leave 8 at the sides and 4 above and
    // below.
    if (engine::RectTransform* rect = Anchor(object, anchorMin, anchorMax)) {
        rect->SetOffsetMin(offsetMin);
        rect->SetOffsetMax(offsetMax);
    }
}

void SetHeight(SceneObject& object, float height) {
    engine::RectTransform& rect = RectOf(object);
    rect.SetSizeDelta({rect.SizeDelta().x, height});
}

void Font(SceneObject* object, int size) {
    if (auto* text = object ? object->GetComponent<engine::Text>() : nullptr) {
        text->SetFontSize(size);
        // Long text shrinks to 14 at the least; a size below 14 becomes its own minimum, so the
        // lower limit does not pass the upper.
        text->SetBestFit({true, std::min(14, size), size});
    }
}

void Tint(SceneObject& object, const engine::Color& color) {
    auto* image = object.GetComponent<engine::Image>();
    if (image && image->Sprite().empty() && image->GetColor() == engine::Color::White()) image->SetColor(color);
}

void Backdrop(SceneObject& object, const engine::Color& color) {
    // The added image turns a Group into an Icon for KindOf, so an object's kind has to be read
    // before this is called on it. An image already there is left alone.
    if (!object.GetComponent<engine::Image>()) object.AddComponent<engine::Image>()->SetColor(color);
}

engine::LayoutGroup& Group(SceneObject& object, engine::LayoutGroup::Axis axis, float spacing,
                           engine::LayoutGroup::Padding padding = {}) {
    auto* group = Ensure<engine::LayoutGroup>(object);
    group->SetAxis(axis);
    group->SetSpacing(spacing);
    group->SetPadding(padding);
    return *group;
}

// A button's children cover it: its label, its price, its icon.
void FillButton(SceneObject& button, int fontSize) {
    Tint(button, button.Name() == "CloseButton" ? kClose : kButton);
    for (SceneObject* child : Children(button)) {
        // The children overlap, each over the whole face less the inset. The recursion below
        // insets again, so a grandchild ends up 16 from the button's sides and 8 from its top and
        // bottom.
        Span(child, {0, 0}, {1, 1}, {8, 4}, {-8, -4});
        Font(child, fontSize);
        FillButton(*child, fontSize);
    }
}

// Stacks `items` top to bottom inside the column from x0 to x1 (anchor fractions plus offsets).
void Column(const std::vector<SceneObject*>& items, float x0, float left, float x1, float right, int fontSize) {
    const float n = static_cast<float>(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Anchor 1 is the top, so the first item gets the highest slot: of three items the first
        // runs from 1 down to 0.67. With no items the loop is skipped and `n` does not divide.
        const float top = 1.0f - static_cast<float>(i) / n, bottom = 1.0f - static_cast<float>(i + 1) / n;
        Span(items[i], {x0, bottom}, {x1, top}, {left, 4}, {right, -4});
        Font(items[i], fontSize);
        if (KindOf(*items[i]) == Kind::Button) FillButton(*items[i], fontSize);
        for (SceneObject* inner : Children(*items[i]))
            if (KindOf(*items[i]) != Kind::Button) Span(inner, {0, 0}, {1, 1});
    }
}

// A row: its first icon on the left; its labels in the middle; on the right its buttons, under a strip of its
// other pieces (costs, currency icons, special prices).
void Card(SceneObject& card) {
    // An exchanger offer, for example, puts GiveIcon at the left, Give and Receive in the middle,
    // ReceiveIcon in the strip at the top right and Button under it. The first icon among the
    // children becomes the card's picture, so child order matters.
    std::vector<SceneObject*> icons, middle, extras, buttons;
    for (SceneObject* child : Children(card)) {
        const std::string& name = child->Name();
        switch (KindOf(*child)) {
            case Kind::Button: buttons.push_back(child); break;
            case Kind::Icon: (icons.empty() ? icons : extras).push_back(child); break;
            case Kind::Text: (name == "Cost" || name == "Price" ? extras : middle).push_back(child); break;
            case Kind::Group: extras.push_back(child); break;
            default: middle.push_back(child); break;
        }
    }
    Backdrop(card, {1, 1, 1, 0.08f});
    const float iconWidth = icons.empty() ? 0.0f : 150.0f;
    const float rightWidth = buttons.empty() && extras.empty() ? 0.0f : 260.0f;
    Column(icons, 0, 10, 0, 10 + iconWidth - 20, 30);
    // With an icon and a right side the labels run from 160 to 270 short of the right edge; a
    // missing side gives its width to them.
    Column(middle, 0, iconWidth + 10, 1, -rightWidth - 10, 30);
    // The height up to which buttons reach: all of it without extras, the lower 60 percent with
    // them, and none without buttons, which leaves the strip the full height.
    const float split = buttons.empty() ? 0.0f : extras.empty() ? 1.0f : 0.6f;
    const float n = static_cast<float>(extras.size());
    for (std::size_t i = 0; i < extras.size(); ++i) {
        // The strip is shared evenly, measured back from the right edge: two extras get -260 to
        // -140 and -130 to -10.
        const float left = -rightWidth + rightWidth * static_cast<float>(i) / n;
        Span(extras[i], {1, split}, {1, 1}, {left, 4}, {left + rightWidth / n - 10, -4});
        Font(extras[i], 28);
        for (SceneObject* inner : Children(*extras[i])) Span(inner, {0, 0}, {1, 1});
    }
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // Buttons stack from the bottom up, unlike the labels: two under a strip take 0 to 0.3 and
        // 0.3 to 0.6, the first one lowest.
        const float step = split / static_cast<float>(buttons.size());
        Span(buttons[i], {1, step * static_cast<float>(i)}, {1, step * static_cast<float>(i + 1)}, {-rightWidth, 6},
             {-10, -6});
        FillButton(*buttons[i], 32);
    }
}

// A tile of a grid: its first icon on top, labels under it, buttons at the bottom.
void Tile(SceneObject& tile) {
    // The height splits into fixed bands: the picture from 0.55 up, labels and further icons from
    // 0.3 to 0.55, buttons below 0.3. A missing kind leaves its band empty.
    std::vector<SceneObject*> top, middle, bottom;
    for (SceneObject* child : Children(tile)) {
        switch (KindOf(*child)) {
            case Kind::Button: bottom.push_back(child); break;
            case Kind::Icon: (top.empty() ? top : middle).push_back(child); break;
            default: middle.push_back(child); break;
        }
    }
    Backdrop(tile, {1, 1, 1, 0.08f});
    for (SceneObject* child : top) Span(child, {0.2f, 0.55f}, {0.8f, 1}, {0, 0}, {0, -6});
    for (std::size_t i = 0; i < middle.size(); ++i) {
        const float step = 0.25f / static_cast<float>(middle.size());
        Span(middle[i], {0, 0.55f - step * static_cast<float>(i + 1)}, {1, 0.55f - step * static_cast<float>(i)}, {6, 0},
             {-6, 0});
        Font(middle[i], 26);
    }
    for (std::size_t i = 0; i < bottom.size(); ++i) {
        const float step = 0.3f / static_cast<float>(bottom.size());
        Span(bottom[i], {0, step * static_cast<float>(i)}, {1, step * static_cast<float>(i + 1)}, {10, 4}, {-10, -4});
        FillButton(*bottom[i], 26);
    }
}

// A list holds only groups (rows, cards, sections); anything with a widget of its own is a row.
bool HasGroupChildren(const SceneObject& object) {
    const std::vector<SceneObject*> children = Children(object);
    // The empty test is needed since all_of is true for no elements. One child with a widget is
    // enough for a row: the farm's LevelPanel holds two star groups and a button, so it becomes a
    // card.
    return !children.empty() && std::all_of(children.begin(), children.end(), [](const SceneObject* c) {
        return KindOf(*c) == Kind::Group;
    });
}

float Arrange(SceneObject& object, bool panel, int depth);

// A list of groups: one card per row, or a grid of tiles when it is long. Returns the height it takes.
float List(SceneObject& list, int depth) {
    const std::vector<SceneObject*> children = Children(list);
    const int count = static_cast<int>(children.size());
    // Lists inside lists turn to tiles from three entries on. At the top level the four exchanger
    // offers stay cards, while nine or more rows become a grid.
    const bool tiles = count >= kTilesFrom || (depth > 0 && count >= 3);
    if (tiles) {
        Group(list, engine::LayoutGroup::Axis::Grid, 10);
        for (SceneObject* child : children) {
            RectOf(*child).SetSizeDelta(kTile);
            if (HasGroupChildren(*child))
                Arrange(*child, false, depth + 1);
            else
                Tile(*child);
        }
        const int columns = 5;
        // Rounds up: twelve tiles need three rows, 3 * 180 = 540. The group is not told the column
        // count, so this relies on five tiles fitting across, which takes 5 * 170 + 4 * 10 = 890.
        const int rows = (static_cast<int>(children.size()) + columns - 1) / columns;
        return static_cast<float>(rows) * (kTile.y + 10.0f);
    }
    return Arrange(list, false, depth + 1);
}

float LeafHeight(const SceneObject& object) {
    switch (KindOf(object)) {
        case Kind::Button: return 120;
        // A title is known by its name: anything containing Title, MainTitle included, gets 100,
        // and Arrange picks the larger font by that height.
        case Kind::Text: return object.Name().find("Title") != std::string::npos ? 100 : 70;
        case Kind::Bar: return 40;
        case Kind::Icon: return 90;
        default: return 60;
    }
}

// Stacks the children of `object` in a column; a panel puts its close button in the corner. Returns the
// height the column takes.
float Arrange(SceneObject& object, bool panel, int depth) {
    const engine::LayoutGroup::Padding padding = panel ? engine::LayoutGroup::Padding{40, 40, 40, 40}
                                                       : engine::LayoutGroup::Padding{0, 0, 0, 0};
    Group(object, engine::LayoutGroup::Axis::Vertical, 12, padding);
    float height = static_cast<float>(padding.top + padding.bottom);
    for (SceneObject* child : Children(object)) {
        float h = LeafHeight(*child);
        // Taken out of the stack and of the height sum. Its centre is 20 inside the parent's
        // top-right corner, so at 110 wide it sticks out 35 over both edges.
        if (child->Name() == "CloseButton") {
            Ensure<engine::LayoutElement>(*child)->SetIgnoreLayout(true);
            Place(child, {1, 1}, {110, 110}, {-20, -20});
            FillButton(*child, 40);
            continue;
        }
        switch (KindOf(*child)) {
            case Kind::Group:
                if (HasGroupChildren(*child)) {
                    h = List(*child, depth);
                } else {
                    h = kCardHeight;
                    Card(*child);
                }
                break;
            case Kind::Button: FillButton(*child, 40); break;
            case Kind::Text: Font(child, h >= 100 ? 60 : 38); break;
            default: break;
        }
        SetHeight(*child, h);
        // The gap is counted after each child, the last one too: a title and a label in a bare
        // column give 112 + 82 = 194.
        height += h + 12;
    }
    return height;
}

// A menu or popup: a card in the middle of the screen over a backdrop.
void MenuPanel(SceneObject& panel) {
    Span(&panel, {0, 0}, {1, 1}, {50, 180}, {-50, -180});
    Backdrop(panel, kBackdrop);
    Arrange(panel, true, 0);
}

void Counter(SceneObject& counter, float width) {
    RectOf(counter).SetSizeDelta({width, 100});
    Span(Child(counter, "Icon"), {0, 0}, {0.4f, 1}, {2, 8}, {0, -8});
    Span(Child(counter, "Amount"), {0.4f, 0}, {1, 1}, {4, 0}, {0, 0});
    Font(Child(counter, "Amount"), 30);
}

// The places are set by hand so that blocks clear each other. Down from the top edge at the left:
// currencies 10 to 110, level 125 to 225, stock 240 to 320, quests 345 to 585. Moving or enlarging
// one means checking its neighbours.
void Hud(SceneObject& hud) {
    if (SceneObject* bar = Child(hud, "Currencies")) {
        Span(bar, {0, 1}, {1, 1}, {10, -110}, {-10, -10});
        Group(*bar, engine::LayoutGroup::Axis::Horizontal, 2);
        for (SceneObject* counter : Children(*bar)) Counter(*counter, 104);
    }
    if (SceneObject* level = Child(hud, "Level")) {
        Place(level, {0, 1}, {330, 100}, {185, -175});
        Span(Child(*level, "LevelNumber"), {0, 0}, {0.28f, 1});
        Font(Child(*level, "LevelNumber"), 52);
        Span(Child(*level, "XPText"), {0.3f, 0.5f}, {1, 1});
        Font(Child(*level, "XPText"), 30);
        Span(Child(*level, "XPBar"), {0.3f, 0.1f}, {1, 0.45f});
    }
    if (SceneObject* stock = Child(hud, "Stock")) {
        Place(stock, {0, 1}, {330, 80}, {185, -280});
        Group(*stock, engine::LayoutGroup::Axis::Horizontal, 4);
        for (SceneObject* slot : Children(*stock)) Counter(*slot, 106);
    }
    Place(Child(hud, "Toast"), {0.5f, 1}, {760, 90}, {0, -420});
    Font(Child(hud, "Toast"), 44);
    if (SceneObject* play = Child(hud, "PlayScreen")) {
        Span(play, {0, 0}, {1, 1});
        if (SceneObject* settings = Child(*play, "Settings")) {
            // The settings panel in the top-right corner: its button on top, the two toggles under it.
            Place(settings, {1, 1}, {150, 420}, {-85, -340});
            const char* names[] = {"SettingsButton", "VibrationToggle", "VolumeToggle"};
            for (int i = 0; i < 3; ++i) {
                SceneObject* button = Child(*settings, names[i]);
                Place(button, {0.5f, 1}, {120, 120}, {0, -70.0f - 135.0f * static_cast<float>(i)});
                if (button) FillButton(*button, 30);
            }
        }
    }
    const char* side[] = {"TutoUpgradeButton", "UpgradeButton", "ShopButton", "SkinsButton"};
    // Each name has its own slot, from 330 above the middle down to 165 below it, so a missing
    // button leaves a gap and the others stay put.
    for (int i = 0; i < 4; ++i) {
        SceneObject* button = Child(hud, side[i]);
        Place(button, {1, 0.5f}, {150, 150}, {-95, 330.0f - 165.0f * static_cast<float>(i)});
        if (button && KindOf(*button) == Kind::Button) FillButton(*button, 30);
    }
    // Has to follow FillButton above, which stretches the button's children over it; this shrinks
    // the alert back to a badge in the corner.
    if (SceneObject* upgrade = Child(hud, "UpgradeButton")) Place(Child(*upgrade, "Alert"), {1, 1}, {44, 44}, {-8, -8});
    if (SceneObject* chest = Child(hud, "GiftChest")) {
        Place(chest, {1, 0.5f}, {160, 160}, {-95, -340});
        // All children cover the chest first, then the labels and the fill are cut down to strips;
        // in the other order the loop would overwrite them.
        for (SceneObject* child : Children(*chest)) Span(child, {0, 0}, {1, 1});
        Span(Child(*chest, "Amount"), {0, 0}, {1, 0.3f});
        Span(Child(*chest, "TimeLeft"), {0, 0.7f}, {1, 1});
        Span(Child(*chest, "Fill"), {0, 0}, {1, 0.08f});
        if (SceneObject* button = Child(*chest, "Button")) Tint(*button, kButton);
    }
    Place(Child(hud, "PowerUpTimer"), {0.5f, 1}, {320, 70}, {0, -520});
    if (SceneObject* timer = Child(hud, "PowerUpTimer")) Span(Child(*timer, "Time"), {0, 0}, {1, 1});
    Place(Child(hud, "CancelRolling"), {0.5f, 0}, {360, 110}, {0, 330});
    if (SceneObject* cancel = Child(hud, "CancelRolling"); cancel && KindOf(*cancel) == Kind::Button)
        FillButton(*cancel, 36);
    if (SceneObject* offers = Child(hud, "Offers")) {
        Place(offers, {0, 0.5f}, {190, 580}, {115, -120});
        Group(*offers, engine::LayoutGroup::Axis::Vertical, 10);
        for (SceneObject* offer : Children(*offers)) {
            SetHeight(*offer, 135);
            Span(Child(*offer, "Button"), {0, 0.28f}, {1, 1});
            if (SceneObject* button = Child(*offer, "Button")) Tint(*button, {0.95f, 0.62f, 0.18f, 1});
            Span(Child(*offer, "Timer"), {0, 0}, {1, 0.28f});
            Font(Child(*offer, "Timer"), 22);
        }
    }
    if (SceneObject* quests = Child(hud, "QuestSide")) {
        Place(quests, {0, 1}, {470, 240}, {245, -465});
        Place(Child(*quests, "Toggle"), {0, 1}, {60, 60}, {30, -30});
        if (SceneObject* toggle = Child(*quests, "Toggle")) FillButton(*toggle, 30);
        if (SceneObject* panel = Child(*quests, "Panel")) {
            Span(panel, {0, 0}, {1, 1}, {70, 0}, {0, 0});
            Backdrop(*panel, {0, 0, 0, 0.35f});
            Arrange(*panel, false, 0);
        }
    }
    if (SceneObject* sequencer = Child(hud, "SequencerPanel")) {
        // Anchored to the bottom edge and 320 high, from 120 to 440. The button takes 15 to 115 of
        // that, and the caption starts at 128.
        Span(sequencer, {0, 0}, {1, 0}, {40, 120}, {-40, 440});
        Backdrop(*sequencer, {0, 0, 0, 0.6f});
        Span(Child(*sequencer, "Caption"), {0, 0.4f}, {1, 1}, {20, 0}, {-20, -10});
        Font(Child(*sequencer, "Caption"), 40);
        Place(Child(*sequencer, "ContinueButton"), {0.5f, 0}, {320, 100}, {0, 65});
        if (SceneObject* button = Child(*sequencer, "ContinueButton")) FillButton(*button, 36);
    }
    for (SceneObject* child : Children(hud)) {
        const std::string& name = child->Name();
        // Finds the buildings' zone panels, whose names come from the level, by their ending; all
        // share one spot above the bottom edge. Another HUD child named that way would be moved
        // here as well, which is why the sequencer is excepted.
        if (name.size() > 5 && name.ends_with("Panel") && name != "SequencerPanel") {
            Place(child, {0.5f, 0}, {460, 150}, {0, 210});
            if (SceneObject* button = Child(*child, "Button")) {
                Span(button, {0, 0}, {1, 1});
                FillButton(*button, 36);
            }
        }
    }
}

void LayOut(SceneObject& root) {
    auto* canvas = root.GetComponent<engine::Canvas>();
    // World-space canvases, such as the health bars over creatures, and canvases that belong to
    // another one are left as they are.
    if (!canvas || canvas->InWorld() || engine::UiGeometry::CanvasOf(root) != canvas) return;
    canvas->SetReferenceResolution({InterfaceLayout::kReferenceWidth, InterfaceLayout::kReferenceHeight});
    if (root.Name() == "HUD") return Hud(root);
    const std::vector<SceneObject*> panels = Children(root);
    // With at least one group the canvas is a holder of panels and its other children are not
    // touched; without one it is itself the popup.
    if (std::any_of(panels.begin(), panels.end(), [](const SceneObject* c) { return KindOf(*c) == Kind::Group; })) {
        for (SceneObject* panel : panels)
            if (KindOf(*panel) == Kind::Group) MenuPanel(*panel);
        return;
    }
    // A popup that is its own canvas (the kit's): a modal card over the whole screen.
    Backdrop(root, kBackdrop);
    Group(root, engine::LayoutGroup::Axis::Vertical, 16, {90, 90, 560, 560});
    Arrange(root, false, 0);
    engine::LayoutGroup* group = root.GetComponent<engine::LayoutGroup>();
    // Arrange has just set the padding to zero, as it does for anything that is not a panel, so
    // the margins are put back afterwards.
    group->SetPadding({90, 90, 560, 560});
}

// Stops at the first canvas on each branch, so a canvas nested under another is not laid out by
// itself.
void Visit(SceneObject& object) {
    if (object.GetComponent<engine::Canvas>()) return LayOut(object);
    for (SceneObject* child : Children(object)) Visit(*child);
}

}  // namespace

void InterfaceLayout::Apply() {
    for (engine::Scene* scene : engine::Engine::Current().Scenes().LoadedScenes())
        for (SceneObject* root : scene->Roots())
            if (!root->IsDestroyed()) Visit(*root);
}

}  // namespace game
