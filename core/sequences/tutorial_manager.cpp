/*
 * Starts each unplayed step of a given name as a routine that hands the step to SequenceManager,
 * waits for the finished flag, calls back and then marks the step as played in the preferences.
 * Playing by name and playing directly share that routine, so both leave the mark, but only
 * playing by name checks it and counts the start. The routine takes its arguments by value because
 * it outlives the call that started it.
 */
#include "core/sequences/tutorial_manager.h"

#include <limits>

#include "engine/core/transform.h"
#include "engine/storage/preferences.h"
#include "core/sequences/sequence_manager.h"

namespace gameplay {

namespace {

std::string StepKey(std::string_view name) { return std::string(TutorialManager::kStepKeyPrefix) + std::string(name); }

}  // namespace

bool TutorialManager::IsPlayed(std::string_view stepName) {
    return engine::Preferences::Current().HasKey(StepKey(stepName));
}

bool TutorialManager::PlayTutorialStep(const std::string& StepName, std::function<void()> tutoFinished) {
    bool plays = false;
    // A snapshot: a step's routine runs its first part inside the call.
    const std::vector<TutorialsTargets> entries = tutorialsTargets;
    for (const TutorialsTargets& entry : entries) {
        if (entry.tutorialStep.name != StepName || IsPlayed(entry.tutorialStep.name)) continue;
        engine::Preferences& prefs = engine::Preferences::Current();
        const int32_t started = prefs.GetInt(std::string(kStepCountKey), 0);
        // The count stays at the largest int32_t once it gets there, since adding one more would
        // be signed overflow.
        if (started < std::numeric_limits<int32_t>::max()) prefs.SetInt(std::string(kStepCountKey), started + 1);
        StartRoutine(StepRoutine(entry, ChainName, tutoFinished));
        plays = true;
    }
    return plays;
}

void TutorialManager::PlayStep(const TutorialsTargets& tuto, const std::string& chainName,
                               std::function<void()> tutoFinished) {
    StartRoutine(StepRoutine(tuto, chainName, std::move(tutoFinished)));
}

engine::Routine TutorialManager::StepRoutine(TutorialsTargets entry, std::string chainName,
                                             std::function<void()> tutoFinished) {
    SequenceManager* sequences = SequenceManager::Instance();
    if (sequences) {
        engine::SceneObject* target = entry.Target.Get();
        sequences->PlaySequenceTutorial(chainName, target ? &target->GetTransform() : nullptr,
                                        entry.tutorialStep.Description, entry.tutorialStep.useButton);
        // The manager is looked up anew on each check: if it is destroyed during the wait, the
        // step ends instead of waiting on a dead object.
        co_await engine::WaitUntil([] {
            SequenceManager* manager = SequenceManager::InstanceOrNull();
            return !manager || manager->IsSequenceFinished();
        });
    }
    // The callback runs before the mark is written, so inside it IsPlayed still returns false for
    // this step.
    if (tutoFinished) tutoFinished();
    engine::Preferences::Current().SetInt(StepKey(entry.tutorialStep.name), 1);
}

}  // namespace gameplay
