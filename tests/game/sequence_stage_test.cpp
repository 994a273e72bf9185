// The shipped sequence design and what a broken one does: the chains, presets and tutorial steps the game plays
// are all there, and a file that cannot be used is reported in one error line, the scene building without it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "game/sequence_stage.h"
#include "core/sequences/sequence_design.h"
#include "tests/support/temp_folder.h"

namespace game {
namespace {

// Joined from the content folder and the design's own relative path, so a moved design file needs
// a change in SequenceDesign only.
const std::filesystem::path kShipped = std::filesystem::path(SILK_CONTENT_DIR) / gameplay::SequenceDesign::kPath;

TEST(SequenceStage, TheShippedDesignHasEveryChainAndTutorialStepTheGamePlays) {
    engine::LogCapture capture;
    const auto design = SequenceStage::Load(kShipped);
    // Fatal, since the design is dereferenced below; the captured log lines are printed to show
    // why loading failed.
    ASSERT_TRUE(design.has_value()) << testing::PrintToString(capture->Messages());
    std::vector<std::string> chains;
    for (const auto& chain : design->chains) chains.push_back(chain.ChainName);
    // These names are a minimum: further chains in the design pass, and a missing one is named in
    // the failure.
    for (const char* name : {"Unlock Area", "Death", "Tutorial"})
        EXPECT_NE(std::find(chains.begin(), chains.end(), name), chains.end()) << name;
    // The tutorial refers to its chain by name, so that name must be among the loaded chains.
    EXPECT_NE(std::find(chains.begin(), chains.end(), design->tutorialChain), chains.end());
    std::vector<std::string> steps;
    for (const auto& step : design->tutorialSteps) steps.push_back(step.step.name);
    for (const char* name : {"MainBase", "GoalSpider_level2", "GoalSpider_level3", "GateLevel2"})
        EXPECT_NE(std::find(steps.begin(), steps.end(), name), steps.end()) << name;
    EXPECT_NE(gameplay::FindPreset(design->cameraPresets, gameplay::GameStates::Playing), nullptr);
}

TEST(SequenceStage, AnUnusableDesignIsOneErrorLineAndNoDesign) {
    // The problem is only a part of the expected error line: the path to the bad value with
    // indexes from 0, then the reason. A duration of -1 in the first step of the first chain is
    // therefore reported at chains[0].Sequences[0].sequenceDuration.
    struct Case {
        std::string name;
        std::string text;
        std::string problem;
    };
    const std::vector<Case> cases = {
        {"a chain without steps", R"({"chains": [{"ChainName": "Death", "Sequences": []}]})",
         "chains[0].Sequences: needs at least one step"},
        {"a chain without a name", R"({"chains": [{"Sequences": [{"sequenceDuration": 1}]}]})",
         "chains[0].ChainName: needs a name"},
        {"a negative duration", R"({"chains": [{"ChainName": "A", "Sequences": [{"sequenceDuration": -1}]}]})",
         "chains[0].Sequences[0].sequenceDuration: needs a finite duration of 0 or more"},
        {"an unknown game state", R"({"cameraPresets": [{"GameState": "Flying"}]})",
         "cameraPresets[0].GameState: unknown name \"Flying\""},
    };
    testsupport::TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folder.Write("sequences.json", c.text);
        // A new capture for each case keeps the errors of earlier cases out of the count below.
        engine::LogCapture capture;
        EXPECT_FALSE(SequenceStage::Load(folder.Path() / "sequences.json").has_value());
        const std::vector<std::string> errors = capture->Messages(engine::LogLevel::Error);
        // Exactly one line is required, so one mistake must not set off follow-up errors. The
        // check is fatal because front() on an empty list is undefined.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors.front().find(c.problem), std::string::npos) << errors.front();
    }
}

}  // namespace
}  // namespace game
