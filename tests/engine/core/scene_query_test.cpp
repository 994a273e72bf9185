#include "engine/core/scene_query.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"

using engine::Engine;
using engine::FindObject;
using engine::FindObjectOfType;
using engine::FindObjectsOfType;
using engine::FindObjectsWithTag;
using engine::FindWithTag;
using engine::SceneObject;

namespace {

class Marker : public engine::Component {};

// A path names the first active object in hierarchy order whose names from the root down match, whatever the
// same-named objects around it: an inactive branch or a destroyed object is passed over for the next match.
TEST(SceneQuery, APathFindsTheFirstActiveObjectAlongMatchingBranchesInHierarchyOrder) {
    Engine engine;
    SceneObject* hiddenCanvas = nullptr;
    SceneObject* shownButton = nullptr;
    SceneObject* deep = nullptr;
    SceneObject* gone = nullptr;
    SceneObject* kept = nullptr;
    engine.Scenes().Register(0, "Main", [&] {
        // Two roots of one name: the first is inactive, so only the second's children can be found.
        hiddenCanvas = SceneObject::Create("Canvas");
        SceneObject::Create("Button", SceneObject::Create("Popup", hiddenCanvas));
        SceneObject* canvas = SceneObject::Create("Canvas");
        SceneObject* popup = SceneObject::Create("Popup", canvas);
        SceneObject::Create("Button", popup)->SetActive(false);
        shownButton = SceneObject::Create("Button", popup);
        deep = SceneObject::Create("Icon", SceneObject::Create("Row", SceneObject::Create("List", canvas)));
        SceneObject* level = SceneObject::Create("Level");
        gone = SceneObject::Create("Gate", level);
        kept = SceneObject::Create("Gate", level);
    });
    engine.Scenes().LoadSceneNow(0);
    hiddenCanvas->SetActive(false);

    EXPECT_EQ(FindObject("Canvas/Popup/Button"), shownButton);
    EXPECT_EQ(FindObject("Canvas/List/Row/Icon"), deep);
    EXPECT_EQ(FindObject("Level/Gate"), gone);
    SceneObject::Destroy(gone);
    EXPECT_EQ(FindObject("Level/Gate"), kept);
    for (const char* absent : {"Canvas/Popup/Missing", "Canvas/Row/Icon", "Popup/Button", "Level/Gate/Mesh"})
        EXPECT_EQ(FindObject(absent), nullptr) << absent;

    shownButton->GetTransform().Parent()->Owner().SetActive(false);
    EXPECT_EQ(FindObject("Canvas/Popup/Button"), nullptr);
}

// Type and tag searches keep hierarchy order and pass over what is not active in the hierarchy: an object whose
// own flag is on below an inactive parent, and a destroyed object; the objects after such a branch are still
// found, and asking for inactive objects too finds every one.
TEST(SceneQuery, TypeAndTagSearchesFollowHierarchyOrderPastInactiveBranches) {
    Engine engine;
    SceneObject* hidden = nullptr;
    SceneObject* gone = nullptr;
    std::vector<SceneObject*> order;  // every marked object, in hierarchy order
    engine.Scenes().Register(0, "Main", [&] {
        const auto marked = [&](const char* name, SceneObject* parent) {
            SceneObject* o = SceneObject::Create(name, parent);
            o->AddComponent<Marker>();
            o->SetTag("Prey");
            order.push_back(o);
            return o;
        };
        SceneObject* first = SceneObject::Create("First");
        hidden = marked("Hidden", first);
        marked("UnderHidden", hidden);
        gone = marked("Gone", first);
        marked("Kept", marked("Parent", SceneObject::Create("Second")));
    });
    engine.Scenes().LoadSceneNow(0);
    hidden->SetActive(false);
    SceneObject::Destroy(gone);

    const std::vector<SceneObject*> active{order[3], order[4]};
    std::vector<SceneObject*> typed;
    for (Marker* m : FindObjectsOfType<Marker>()) typed.push_back(m->Owner());
    EXPECT_EQ(typed, active);
    EXPECT_EQ(FindObjectsWithTag("Prey"), active);
    EXPECT_EQ(FindObjectOfType<Marker>()->Owner(), order[3]);
    EXPECT_EQ(FindWithTag("Prey"), order[3]);
    EXPECT_EQ(FindObjectOfType<Marker>(true)->Owner(), order[0]);
    EXPECT_EQ(FindObjectsOfType<Marker>(true).size(), 4u);  // all but the destroyed one

    order[3]->SetActive(false);
    EXPECT_EQ(FindObjectsOfType<Marker>().size(), 0u);
    EXPECT_EQ(FindWithTag("Prey"), nullptr);
}

}  // namespace
