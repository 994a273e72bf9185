#pragma once
// Reads a level file (content/level/*.json) strictly and checks it before anything is built from it.
//
// Reading goes through record_json: a member of the wrong type, an unknown member or an unknown kind is a
// problem. The checks then require every member a record needs, positive sizes, names that are unique and
// usable in object paths, at least one floor, a base with its zone, drop points and eggs, areas with valid
// bounds and distinct types, and spawn zones inside their area.
//
// A bad file never stops the game: one error line names the file and what is wrong, and LoadOrFallback
// hands out the built-in fallback level, a bare floor with the base on it, so that the game still starts.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/level_data.h"

namespace level {

class LevelLoader {
public:
    static constexpr std::string_view kTypeName = "LevelLoader";
    // Resource path of the shipped level under the content root.
    static constexpr std::string_view kDefaultLevelPath = "level/default_level.json";

    // The level of a file, or nothing after logging why it cannot be used.
    static std::optional<LevelData> LoadFile(const std::filesystem::path& file);
    // The same for a text; `source` names it in the error line.
    static std::optional<LevelData> Parse(std::string_view text, std::string_view source);
    // LoadFile, or the fallback level when the file cannot be used.
    static LevelData LoadOrFallback(const std::filesystem::path& file);

    // Every rule the level breaks, as "path: problem"; empty for a good level.
    static std::vector<std::string> Validate(const LevelData& level);

    // A 40 x 40 m floor with the base at its centre and the player start beside it, one unlocked area and no
    // creatures, gates or buildings.
    static LevelData Fallback();
};

}  // namespace level
