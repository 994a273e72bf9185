/*
 * Checks that a gradient ends up as the same material parameters by two routes. The creator
 * returns a finished material from the call and starts no routine, while the tween gathers one key
 * per step and hands the material to its target only after the last key. Both routes share one
 * input and one set of expectations, so a change to either must keep them in agreement.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/scene_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "library/gradient_creator.h"
#include "library/halvex_tools.h"
#include "library/routine_host.h"
#include "tests/library/tween_fixture.h"

using namespace studio;

using engine::Color;

namespace {

using Gradients = testsupport::TweenFixture;

// The middle colour key sits at 0.9 and the alpha falls to 0.5, so it shows whether key times and
// alphas reach the material.
ColorGradient ThreeKeys() {
    ColorGradient gradient;
    gradient.colorKeys = {{Color::Red(), 0}, {Color::Green(), 0.9f}, {Color::Blue(), 1}};
    gradient.alphaKeys = {{1, 0}, {0.5f, 1}};
    return gradient;
}

void ExpectThreeKeyParameters(const engine::Material& material) {
    EXPECT_EQ(material.GetColorArray("_Colors"), (std::vector<Color>{Color::Red(), Color::Green(), Color::Blue()}));
    // Positions come from the index alone: the second of three colours gets 1 / 2, whatever its
    // key time of 0.9.
    EXPECT_EQ(material.GetFloatArray("_ColorAnchors"), (std::vector<float>{0, 0.5f, 1}));  // evenly spaced
    // Alpha is a fixed set of five opaque stops; the 0.5 at the end of the input does not appear.
    EXPECT_EQ(material.GetFloatArray("_Alphas"), (std::vector<float>{1, 1, 1, 1, 1}));
    EXPECT_EQ(material.GetFloatArray("_AlphaAnchors"), (std::vector<float>{0, 0.3f, 0.5f, 0.7f, 1}));
    EXPECT_EQ(material.GetInt("_ColorCount"), 3);
    EXPECT_EQ(material.GetInt("_AlphaCount"), 5);
}

TEST_F(Gradients, TheCreatorBuildsANewMaterialAtOnceWithoutAnyRoutine) {
    const auto first = HalvexTools::GradientMaterialCreator(ThreeKeys(), GradientCreator::GradientType::Linear);
    const auto second = HalvexTools::GradientMaterialCreator(ThreeKeys());
    ASSERT_TRUE(first && second);
    // Each call makes its own material, so changing one later can't alter the other.
    EXPECT_NE(first, second);
    EXPECT_EQ(first->ShaderName(), "Quillo/Sprites/LinearGradient");
    EXPECT_EQ(second->ShaderName(), "Quillo/Sprites/LinearAlphaGradient");
    ExpectThreeKeyParameters(*first);
    EXPECT_EQ(RoutineHost::InstanceOrNull(), nullptr);
    EXPECT_EQ(GradientCreator::ShaderFor(7), "");  // an unknown type finds no shader
}

TEST_F(Gradients, TheTweenTakesOneKeyPerStepAndPutsTheMaterialOnItsTargetInStepNPlusOne) {
    auto* sprite = NodeObject().AddComponent<engine::SpriteRenderer>();
    engine::SceneObject* panel = engine::SceneObject::Create("panel");
    auto* image = panel->AddComponent<engine::Image>();
    int completions = 0;
    HalvexTools::GradientImageUI(*sprite, ThreeKeys(), 0, [&] { ++completions; },
                                 GradientUI::GradientType::RadialAlpha);
    HalvexTools::GradientImageUI(*image, ThreeKeys(), 0, [&] { ++completions; });
    // The calls took the first key as step 1, so after these steps all three keys are read but
    // neither target has its material yet.
    Step(2);  // steps 2 and 3 took the second and third keys
    EXPECT_FALSE(sprite->HasInstanceMaterial());
    EXPECT_EQ(image->GetMaterial(), nullptr);
    Step();
    EXPECT_EQ(completions, 2);
    ASSERT_TRUE(sprite->HasInstanceMaterial());
    ASSERT_NE(image->GetMaterial(), nullptr);
    // Targets tweened side by side with equal gradients still get separate materials.
    EXPECT_NE(sprite->SharedMaterial(), image->GetMaterial());
    EXPECT_EQ(sprite->SharedMaterial()->ShaderName(), "Quillo/Sprites/RadialAlphaGradient");
    ExpectThreeKeyParameters(*sprite->SharedMaterial());
    ExpectThreeKeyParameters(*image->GetMaterial());
}

}  // namespace
