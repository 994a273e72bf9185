/*
 * Checks when a renderer makes its own copy of a material and that other users of the shared one
 * are unaffected. Asking for the material clones it on first use and puts the clone in the
 * renderer's slot, so later calls and the shared accessors return that clone.
 */
#include "engine/render/renderer.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/render/mesh_renderer.h"

using engine::Color;
using engine::Material;

namespace {

TEST(Renderer, OwnMaterialIsClonedOnceAndLeavesTheSharedOneAlone) {
    engine::Engine engine;
    auto shared = Material::Create("Standard");
    engine::MeshRenderer* first = nullptr;
    engine::MeshRenderer* second = nullptr;
    engine.Scenes().Register(0, "Test", [&] {
        first = engine::SceneObject::Create("A")->AddComponent<engine::MeshRenderer>();
        second = engine::SceneObject::Create("B")->AddComponent<engine::MeshRenderer>();
        first->SetSharedMaterials({shared, shared});
        second->SetSharedMaterial(shared);
    });
    engine.Scenes().LoadSceneNow(0);

    auto own = first->GetMaterial();
    EXPECT_NE(own, shared);
    EXPECT_EQ(first->GetMaterial(), own);
    EXPECT_EQ(first->SharedMaterial(), own);
    // Just the first slot was cloned, though both slots began with the same material.
    EXPECT_EQ(first->SharedMaterials()[1], shared);
    own->SetColor(Color::Red());
    EXPECT_EQ(shared->GetColor(), Color::White());
    EXPECT_EQ(second->SharedMaterial(), shared);

    // Asking for all materials clones the remaining slot and keeps the clone that slot 0 already
    // has.
    const auto all = first->GetMaterials();
    EXPECT_EQ(all[0], own);
    EXPECT_NE(all[1], shared);

    // Assigning a shared material replaces the clone, so the renderer no longer counts as having
    // its own.
    first->SetSharedMaterial(shared);
    EXPECT_FALSE(first->HasInstanceMaterial());
    first->SetMaterial(nullptr);
    EXPECT_NE(first->GetMaterial(), nullptr);
}

}  // namespace
