/*
 * Checks that a cloned material shares no values with its source, and what a material answers for
 * properties that were not set. The clone test fills the source with several kinds of value,
 * clones it, then changes both sides, so a value shared in either direction would show up.
 */
#include "engine/render/material.h"

#include <gtest/gtest.h>

#include <vector>


using engine::Color;
using engine::Material;

namespace {

TEST(Material, CloneIsIndependentOfItsSourceInEveryValue) {
    auto source = Material::Create("Sprites/Gradient");
    source->SetName("Road");
    source->SetColor(Color::Red());
    source->SetFloat("Fill", 0.6f);
    source->SetInt("_ColorCount", 3);
    source->SetColorArray("_Colors", {Color::Red(), Color::Green()});
    source->SetFloatArray("_ColorAnchors", {0.0f, 1.0f});
    source->SetVector("_Offset", {1, 2, 3, 4});
    source->SetRenderQueue(3000);

    auto copy = source->Clone();
    ASSERT_NE(copy, source);
    EXPECT_EQ(copy->Name(), "Road (Instance)");
    EXPECT_EQ(copy->ShaderName(), "Sprites/Gradient");
    EXPECT_EQ(copy->RenderQueue(), 3000);
    EXPECT_EQ(copy->GetColor(), Color::Red());
    // Set as an integer and read back as a float, so both accessors reach the same property.
    EXPECT_EQ(copy->GetFloat("_ColorCount"), 3.0f);
    EXPECT_EQ(copy->GetColorArray("_Colors"), (std::vector<Color>{Color::Red(), Color::Green()}));

    copy->SetColor(Color::Blue());
    copy->SetFloat("Fill", 0.0f);
    copy->SetFloatArray("_ColorAnchors", {0.0f, 0.5f, 1.0f});
    copy->SetVector("_Offset", {});
    // This change goes the other way, from source to copy: the copy must still hold its two
    // colours at the end.
    source->SetColorArray("_Colors", {});

    EXPECT_EQ(source->GetColor(), Color::Red());
    EXPECT_EQ(source->GetFloat("Fill"), 0.6f);
    EXPECT_EQ(source->GetFloatArray("_ColorAnchors"), (std::vector<float>{0.0f, 1.0f}));
    EXPECT_EQ(source->GetVector("_Offset"), engine::Vector4(1, 2, 3, 4));
    EXPECT_EQ(copy->GetColorArray("_Colors").size(), 2u);
}

TEST(Material, MissingPropertiesReadAsZeroAndTheMainColourAsWhite) {
    Material material;
    EXPECT_FALSE(material.HasProperty("Fill"));
    EXPECT_EQ(material.GetFloat("Fill"), 0.0f);
    EXPECT_TRUE(material.GetFloatArray("_Alphas").empty());
    EXPECT_EQ(material.GetColor(), Color::White());
    // The white default belongs to the main colour; another colour name reads as clear.
    EXPECT_EQ(material.GetColor("_Tint"), Color::Clear());
    // The accessor without a name reads this same property.
    material.SetColor("_Color", Color::Black());
    EXPECT_EQ(material.GetColor(), Color::Black());
}

}  // namespace
