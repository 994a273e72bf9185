// The layers of the source tree and the only directions in which they may include each other:
//
//   engine  <-  library  <-  core/  <-  menus/  <-  game/ (scene building)  <-  app/
//   engine  <-  kit  <-  core/
//   engine  <-  view  <-  app       (the view draws what the engine presents; the game never sees it)
//   periphery/ (classes the game does not place) stands on the game layer; only tests include it.
//
// The kit stands beside the library: the game layer calls the kit's facades, the kit never calls the game. Core
// holds the game's state and rules and never includes the menus; what it asks of the interface goes through its
// port (core/flow/interface_feedback.h), which the menus implement. Inside core and inside menus, each subsystem
// folder includes only itself and the neighbours its row of the subsystem table names. Tests and benchmarks may
// include any layer.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace {

using Table = std::map<std::string, std::set<std::string>>;

const std::filesystem::path kSourceRoot = SILK_SOURCE_DIR;

// For each folder: the top folders its files may include from.
const Table kLayers = {
    {"engine", {"engine"}},
    {"library", {"engine", "library"}},
    {"kit", {"engine", "kit"}},
    {"core", {"engine", "library", "kit", "core"}},
    {"menus", {"engine", "library", "kit", "core", "menus"}},
    {"game", {"engine", "library", "kit", "core", "menus", "game"}},
    {"view", {"engine", "view"}},
    {"app", {"engine", "library", "kit", "core", "menus", "game", "view", "app"}},
    {"fuzz", {"engine", "library", "kit", "core", "menus", "game", "fuzz"}},
    {"periphery", {"engine", "library", "kit", "core", "menus", "periphery"}},
};

// For each subsystem folder of the game layer: the subsystems of its own layer it may include besides itself
// (a lower layer is the layer table's business).
const Table kSubsystems = {
    {"core/ads", {"core/design", "core/economy", "core/flow", "core/player"}},
    {"core/bots", {"core/creatures", "core/design", "core/flow", "core/player", "core/shop", "core/world"}},
    {"core/buildings", {"core/design", "core/economy", "core/flow"}},
    {"core/creatures",
     {"core/ads", "core/bots", "core/design", "core/economy", "core/flow", "core/player", "core/props", "core/world"}},
    {"core/design", {"core/economy", "core/flow", "core/world"}},
    {"core/economy", {"core/design", "core/flow", "core/quests", "core/world"}},
    {"core/flow", {"core/ads", "core/design", "core/economy", "core/quests", "core/shop"}},
    {"core/player",
     {"core/ads", "core/creatures", "core/design", "core/economy", "core/flow", "core/pooling", "core/sequences",
      "core/shop", "core/world"}},
    {"core/pooling", {}},
    {"core/props", {"core/creatures", "core/flow", "core/player", "core/world"}},
    {"core/quests", {"core/design", "core/economy", "core/flow", "core/sequences", "core/world"}},
    {"core/sequences", {"core/design", "core/flow", "core/player"}},
    {"core/shop", {"core/bots", "core/design", "core/economy", "core/flow", "core/player"}},
    {"core/world",
     {"core/ads", "core/bots", "core/buildings", "core/creatures", "core/design", "core/economy", "core/flow",
      "core/player", "core/props", "core/quests", "core/sequences"}},
    {"menus/ads", {"menus/interface", "menus/shop"}},
    {"menus/bots", {"menus/interface", "menus/upgrades"}},
    {"menus/buildings", {"menus/interface", "menus/upgrades"}},
    {"menus/interface", {"menus/ads", "menus/buildings", "menus/quests", "menus/shop", "menus/upgrades"}},
    {"menus/quests", {"menus/interface"}},
    {"menus/shop", {"menus/interface"}},
    {"menus/skins", {"menus/interface"}},
    {"menus/upgrades", {"menus/interface"}},
};

// The path of a quoted include ("engine/core/world.h" for #include "engine/core/world.h"); empty for other lines.
std::string IncludedPath(const std::string& line) {
    std::size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos || line[i] != '#') return {};
    i = line.find_first_not_of(" \t", i + 1);
    if (i == std::string::npos || line.compare(i, 7, "include") != 0) return {};
    i = line.find_first_not_of(" \t", i + 7);
    if (i == std::string::npos || line[i] != '"') return {};
    const std::size_t close = line.find('"', i + 1);
    if (close == std::string::npos) return {};
    return line.substr(i + 1, close - i - 1);
}

// The first `depth` folders of a relative path ("core/player" for depth 2 of "core/player/roll_range.h"); empty
// when the path has no such folder.
std::string Folders(const std::string& path, int depth) {
    std::size_t end = 0;
    for (int d = 0; d < depth; ++d) {
        end = path.find('/', d == 0 ? 0 : end + 1);
        if (end == std::string::npos) return {};
    }
    return path.substr(0, end);
}

bool HasSubsystems(const Table& subsystems, const std::string& layer) {
    const auto next = subsystems.lower_bound(layer + "/");
    return next != subsystems.end() && next->first.compare(0, layer.size() + 1, layer + "/") == 0;
}

// Every include below `root` against the layer table and the subsystem table, one line per arrow the tables do
// not allow: "FILE:LINE (FROM may not include TO)".
std::vector<std::string> ArrowsAgainst(const std::filesystem::path& root, const Table& layers,
                                       const Table& subsystems) {
    std::vector<std::string> arrows;
    for (const auto& [folder, allowed] : layers) {
        if (!std::filesystem::is_directory(root / folder)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            const std::string file = std::filesystem::relative(entry.path(), root).generic_string();
            const std::string from = Folders(file, 2);
            std::ifstream in(entry.path());
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                const std::string included = IncludedPath(line);
                const std::string top = Folders(included, 1);
                if (top.empty() || !layers.count(top)) continue;
                std::string refused;
                if (!allowed.count(top)) {
                    refused = folder + " may not include " + top;
                } else if (top == folder && HasSubsystems(subsystems, folder)) {
                    // A folder without a row may include only itself.
                    const std::string to = Folders(included, 2);
                    const auto row = subsystems.find(from);
                    if (to != from && (row == subsystems.end() || !row->second.count(to)))
                        refused = from + " may not include " + to;
                }
                if (!refused.empty()) arrows.push_back(file + ":" + std::to_string(number) + " (" + refused + ")");
            }
        }
    }
    std::sort(arrows.begin(), arrows.end());
    return arrows;
}

std::string Listing(const std::vector<std::string>& lines) {
    std::string listing;
    for (const std::string& line : lines) listing += "  " + line + "\n";
    return listing;
}

TEST(Layers, NoFileIncludesALayerAboveItsOwnOrASubsystemItsRowDoesNotName) {
    const std::vector<std::string> arrows = ArrowsAgainst(kSourceRoot, kLayers, kSubsystems);
    EXPECT_TRUE(arrows.empty()) << "includes against the tables:\n" << Listing(arrows);
}

TEST(Layers, EveryLayerFolderExists) {
    for (const auto& [folder, allowed] : kLayers)
        EXPECT_TRUE(std::filesystem::is_directory(kSourceRoot / folder)) << folder;
}

TEST(Layers, EverySubsystemFolderOfTheGameLayerHasARowAndEveryRowAFolder) {
    for (const std::string layer : {"core", "menus"})
        for (const auto& entry : std::filesystem::directory_iterator(kSourceRoot / layer)) {
            if (!entry.is_directory()) continue;
            EXPECT_TRUE(kSubsystems.count(layer + "/" + entry.path().filename().string()))
                << entry.path() << " has no row in the subsystem table";
        }
    for (const auto& [subsystem, neighbours] : kSubsystems) {
        EXPECT_TRUE(std::filesystem::is_directory(kSourceRoot / subsystem)) << subsystem;
        for (const std::string& neighbour : neighbours)
            EXPECT_TRUE(kSubsystems.count(neighbour)) << subsystem << " names an unknown neighbour " << neighbour;
    }
}

// A small tree with one file per case: the checker finds exactly the includes the tables refuse.
TEST(Layers, TheCheckerRefusesAPlantedIncludeAgainstEitherTable) {
    testsupport::TempFolder tree;
    const auto plant = [&](const std::string& file, const std::string& include) {
        std::filesystem::create_directories((tree.Path() / file).parent_path());
        std::ofstream(tree.Path() / file) << "#pragma once\n// a comment\n#include <vector>\n#include \"" << include
                                          << "\"\n";
    };
    plant("core/player/upwards.cpp", "menus/interface/ui_manager.h");
    plant("core/sequences/sideways.cpp", "core/world/area.h");
    plant("core/unlisted/sideways.cpp", "core/world/area.h");
    plant("core/player/allowed.cpp", "core/world/area.h");
    plant("core/player/own.cpp", "core/player/roll_range.h");
    plant("core/player/below.cpp", "engine/core/world.h");
    plant("menus/skins/down.cpp", "core/world/area.h");
    plant("menus/skins/sideways.cpp", "menus/bots/mr_manager.h");
    plant("engine/core/upwards.cpp", "core/flow/game_manager.h");

    EXPECT_EQ(ArrowsAgainst(tree.Path(), kLayers, kSubsystems),
              (std::vector<std::string>{"core/player/upwards.cpp:4 (core may not include menus)",
                                        "core/sequences/sideways.cpp:4 (core/sequences may not include core/world)",
                                        "core/unlisted/sideways.cpp:4 (core/unlisted may not include core/world)",
                                        "engine/core/upwards.cpp:4 (engine may not include core)",
                                        "menus/skins/sideways.cpp:4 (menus/skins may not include menus/bots)"}));
}

}  // namespace
