#pragma once
// One-time tutorial steps. A step asked for by name plays through the sequence chain ChainName, flying to
// the step's target with its description as the caption, unless its key "Tutorial_" + name exists; the key
// is written once the step's sequence has finished, so a step cut short by quitting plays again next time.
// "TutorialStep" counts every start.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/routine.h"
#include "library/singleton.h"
#include "core/sequences/tutorial_step.h"

namespace gameplay {

class TutorialManager : public studio::HalvexSingleton::Singleton<TutorialManager> {
public:
    static constexpr std::string_view kTypeName = "TutorialManager";
    static constexpr std::string_view kStepKeyPrefix = "Tutorial_";
    static constexpr std::string_view kStepCountKey = "TutorialStep";

    std::string ChainName = "Tutorial";
    std::vector<TutorialsTargets> tutorialsTargets;

    // Plays every unplayed entry named `StepName`, calling `tutoFinished` as each ends. Whether anything
    // plays: false when no entry of that name is left to play, and then `tutoFinished` is never called, so
    // the caller goes on at once.
    bool PlayTutorialStep(const std::string& StepName, std::function<void()> tutoFinished = {});
    // Plays `tuto` at once, without the played check and without counting.
    void PlayStep(const TutorialsTargets& tuto, const std::string& chainName, std::function<void()> tutoFinished = {});

    static bool IsPlayed(std::string_view stepName);

private:
    engine::Routine StepRoutine(TutorialsTargets entry, std::string chainName, std::function<void()> tutoFinished);
};

}  // namespace gameplay
