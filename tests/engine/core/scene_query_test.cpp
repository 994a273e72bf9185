#include "engine/core/scene_query.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"

using engine::Engine;
using engine::FindObject;
using engine::SceneObject;

namespace {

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

}  // namespace
