#pragma once
// The game's general design data: the map's areas, the experience table, the tutorial list and the spider's
// tints. Experience and player level live in the integer preference keys "CurrentXPAmount" and
// "CurrentLevel"; a missing key is first written from its seed field. An area's unlock flag sits in the integer
// key of its type's name followed by "isUnlocked" (1 = unlocked).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/world/areas_manager.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"

namespace gameplay {

struct GameDataSerializable;

struct Areas {
    static constexpr std::string_view kUnlockedKeySuffix = "isUnlocked";

    AreasManager::AreaType areaType = AreasManager::AreaType::areaFTUE;
    // Seed of the unlock flag, inverted.
    bool locked = false;
    int32_t lvlRequired = 0;

    std::string UnlockedKey() const { return std::string(EnumName(areaType)) + std::string(kUnlockedKeySuffix); }
    // areaFTUE is always unlocked and stores nothing. Otherwise the key's value is 1; a missing key is first
    // written with the negation of `locked`.
    bool isUnlocked() const;
    // Stores 1 or 0 and flushes the preference store at once; nothing for areaFTUE.
    void SetIsUnlocked(bool unlocked) const;

    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& v, Self& self) {
        v("areaType", self.areaType);
        v("locked", self.locked);
        v("lvlRequired", self.lvlRequired);
    }
};

// Experience needed to leave the player level of the entry's index.
struct Levels {
    int32_t xpRequired = 0;

    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& v, Self& self) {
        v("xpRequired", self.xpRequired);
    }
};

struct Tutorial {
    int32_t index = 0;
    std::string name;
    std::string Description;
    bool useButton = false;
    bool Finished = false;

    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& v, Self& self) {
        v("index", self.index);
        v("name", self.name);
        v("Description", self.Description);
        v("useButton", self.useButton);
        v("Finished", self.Finished);
    }
};

class SpiderTint {
public:
    engine::Color color = engine::Color::White();
    int64_t price = 0;
    bool unlocked = false;

    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& v, Self& self) {
        v("color", self.color);
        v("price", self.price);
        v("unlocked", self.unlocked);
    }
};

class GameData {
public:
    static constexpr std::string_view kTypeName = "GameData";
    static constexpr std::string_view kCurrentXPAmountKey = "CurrentXPAmount";
    static constexpr std::string_view kCurrentLevelKey = "CurrentLevel";

    std::vector<Areas> areas;
    engine::Vector3 respawnZone;
    int32_t currentXPAmount = 0;
    int32_t currentLevel = 0;
    std::vector<Levels> levels;
    std::vector<Tutorial> tutorialSteps;
    int32_t selectedColorIndex = 0;
    std::vector<std::shared_ptr<SpiderTint>> colors;

    int32_t CurrentXPAmount() const;
    void SetCurrentXPAmount(int32_t amount);
    int32_t CurrentLevel() const;
    void SetCurrentLevel(int32_t level);

    std::string GetPropertyName(std::string name) const { return name; }

    // For an index outside `colors`: price 0, not unlocked, opaque white.
    int64_t GetColorPrice(int32_t index) const;
    bool IsColorUnlocked(int32_t index) const;
    engine::Color GetColor(int32_t index) const;
    // False outside `colors` or when already unlocked; else unlocks and returns true.
    bool UnlockColor(int32_t index);

    // Experience needed to leave `level`. A level outside the table logs an error and takes the nearest entry;
    // an empty table logs an error and gives 0.
    int32_t XpRequiredAt(int32_t level) const;
    // xp / XpRequiredAt(level), the fill of the experience bar; a level that needs no experience reads as full.
    float LevelProgress(int32_t xp, int32_t level) const;

    // The save record: every field but experience and level, which the record holds as 0; tints are copied.
    GameDataSerializable Serialize() const;
    // Takes the record's vector, areas, tint choice, tints (copies), experience table and tutorial list.
    void Deserialize(const GameDataSerializable& record);

    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& v, Self& self) {
        v("areas", self.areas);
        v("respawnZone", self.respawnZone);
        v("currentXPAmount", self.currentXPAmount);
        v("currentLevel", self.currentLevel);
        v("levels", self.levels);
        v("tutorialSteps", self.tutorialSteps);
        v("selectedColorIndex", self.selectedColorIndex);
        v("colors", self.colors);
    }

private:
    const SpiderTint* Tint(int32_t index) const;
};

}  // namespace gameplay
