#pragma once
// The feedback settings, found or created on first use: HapticsOn ("_HapticsOn") and SoundOn ("_SoundOn"),
// integer keys that read true when 1 and default to 1. CurrentLevel, HighScoreLevel and PlayerMoney are kept
// for completeness and have no caller in the game; CurrentLevel shares the player level's key "CurrentLevel".
#include <cstdint>
#include <string_view>

#include "engine/core/event.h"
#include "library/singleton.h"

namespace gameplay {

class StorageManager : public studio::HalvexSingleton::Singleton<StorageManager> {
public:
    static constexpr std::string_view kTypeName = "StorageManager";
    static constexpr std::string_view kHapticsOnKey = "_HapticsOn";
    static constexpr std::string_view kSoundOnKey = "_SoundOn";
    static constexpr std::string_view kCurrentLevelKey = "CurrentLevel";
    static constexpr std::string_view kHighScoreLevelKey = "HighScoreLevel";
    static constexpr std::string_view kPlayerMoneyKey = "PlayerMoney";

    // Raised with the new amount whenever PlayerMoney is written; one event per engine.
    static engine::Event<double>& OnMoneyAmountChanged();

    bool HapticsOn() const;
    void SetHapticsOn(bool on);
    bool SoundOn() const;
    void SetSoundOn(bool on);
    int32_t CurrentLevel() const;
    // A level above HighScoreLevel raises it too.
    void SetCurrentLevel(int32_t level);
    int32_t HighScoreLevel() const;
    void SetHighScoreLevel(int32_t level);
    // A double kept as text (AmountPreference); default 0.
    double PlayerMoney() const;
    void SetPlayerMoney(double amount);

private:
    struct Events {
        engine::Event<double> moneyAmountChanged;
    };
};

}  // namespace gameplay
