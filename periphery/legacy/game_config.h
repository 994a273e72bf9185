#pragma once
// Settings asset of a game template: empty records for the game and the character, made with the asset.
#include <string_view>

#include "library/singleton_asset.h"

namespace gameplay {

class GameConfig : public studio::SingletonAsset<GameConfig> {
public:
    static constexpr std::string_view kTypeName = "GameConfig";

    struct GameSettingsRecord {};
    struct CharacterSettingsRecord {};

    GameSettingsRecord GameSettings;
    CharacterSettingsRecord CharacterSettings;
};

}  // namespace gameplay
