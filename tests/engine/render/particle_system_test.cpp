/*
 * Runs a small tree of particle systems through play, emit, stop and deactivation. Playing or
 * stopping the root carries over to its active child but skips the inactive one, and the child's
 * counters then show which of these steps reset what.
 */
#include "engine/render/particle_system.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"

using engine::ParticleSystem;
using engine::SceneObject;

namespace {

TEST(ParticleSystem, PlayReachesActiveChildrenAndDeactivationStopsAndClears) {
    engine::Engine engine;
    ParticleSystem* root = nullptr;
    ParticleSystem* child = nullptr;
    ParticleSystem* hidden = nullptr;
    engine.Scenes().Register(0, "Test", [&] {
        SceneObject* effect = SceneObject::Create("Effect");
        root = effect->AddComponent<ParticleSystem>();
        child = SceneObject::Create("Sparks", effect)->AddComponent<ParticleSystem>();
        SceneObject* off = SceneObject::Create("Smoke", effect);
        hidden = off->AddComponent<ParticleSystem>();
        off->SetActive(false);
    });
    engine.Scenes().LoadSceneNow(0);

    root->Play();
    EXPECT_TRUE(root->IsPlaying());
    EXPECT_TRUE(child->IsPlaying());
    EXPECT_FALSE(hidden->IsPlaying());
    EXPECT_EQ(hidden->PlayCount(), 0);

    child->Emit(5);
    // A negative amount is ignored: the count and the total both stay at 5.
    child->Emit(-3);
    root->Stop();
    EXPECT_TRUE(child->IsStopped());
    // Stopping leaves the particles that are already out; deactivation below clears them.
    EXPECT_EQ(child->ParticleCount(), 5);

    child->Play(false);
    child->Owner()->SetActive(false);
    EXPECT_TRUE(child->IsStopped());
    EXPECT_EQ(child->ParticleCount(), 0);
    EXPECT_EQ(child->TotalEmitted(), 5);
    // One play came through the root and one directly; deactivation resets neither this count nor
    // the total emitted.
    EXPECT_EQ(child->PlayCount(), 2);

    child->SetPlayOnAwake(true);
    child->Owner()->SetActive(true);
    EXPECT_TRUE(child->IsPlaying());
}

}  // namespace
