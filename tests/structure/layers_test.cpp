// The layers of the source tree and the only directions in which they may include each other:
//
//   engine  <-  library  <-  game layer (core/, menus/)  <-  game/ (scene building)  <-  app/
//   engine  <-  kit  <-  game layer
//   engine  <-  view  <-  app       (the view draws what the engine presents; the game never sees it)
//
// The kit stands beside the library: the game layer calls the kit's facades, the kit never calls the game.
// Tests and benchmarks may include any layer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

const std::filesystem::path kSourceRoot = SILK_SOURCE_DIR;

// For each folder: the top folders its files may include from.
const std::map<std::string, std::set<std::string>> kLayers = {
    {"engine", {"engine"}},
    {"library", {"engine", "library"}},
    {"kit", {"engine", "kit"}},
    {"core", {"engine", "library", "kit", "core", "menus"}},
    {"menus", {"engine", "library", "kit", "core", "menus"}},
    {"game", {"engine", "library", "kit", "core", "menus", "game"}},
    {"view", {"engine", "view"}},
    {"app", {"engine", "library", "kit", "core", "menus", "game", "view", "app"}},
    {"fuzz", {"engine", "library", "kit", "core", "menus", "game", "fuzz"}},
};

// The first folder of a quoted include ("engine" for #include "engine/core/world.h"); empty for other lines.
std::string IncludedTopFolder(const std::string& line) {
    std::size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos || line[i] != '#') return {};
    i = line.find_first_not_of(" \t", i + 1);
    if (i == std::string::npos || line.compare(i, 7, "include") != 0) return {};
    i = line.find_first_not_of(" \t", i + 7);
    if (i == std::string::npos || line[i] != '"') return {};
    const std::size_t slash = line.find('/', i + 1);
    const std::size_t close = line.find('"', i + 1);
    if (slash == std::string::npos || close == std::string::npos || slash > close) return {};
    return line.substr(i + 1, slash - i - 1);
}

std::vector<std::string> ArrowsAgainstTheTable() {
    std::vector<std::string> arrows;
    for (const auto& [folder, allowed] : kLayers) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(kSourceRoot / folder)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            std::ifstream in(entry.path());
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                const std::string target = IncludedTopFolder(line);
                if (target.empty()) continue;
                if (kLayers.count(target) && !allowed.count(target))
                    arrows.push_back(std::filesystem::relative(entry.path(), kSourceRoot).string() + ":" +
                                     std::to_string(number) + " (" + folder + " may not include " + target + ")");
            }
        }
    }
    return arrows;
}

TEST(Layers, NoFileIncludesALayerAboveItsOwn) {
    const std::vector<std::string> arrows = ArrowsAgainstTheTable();
    std::string listing;
    for (const std::string& a : arrows) listing += "  " + a + "\n";
    EXPECT_TRUE(arrows.empty()) << "includes against the layer table:\n" << listing;
}

TEST(Layers, EveryLayerFolderExists) {
    for (const auto& [folder, allowed] : kLayers)
        EXPECT_TRUE(std::filesystem::is_directory(kSourceRoot / folder)) << folder;
}

}  // namespace
