/*
 * Hands each step name to the request record and returns false.
 */
#include "menus/tutorial/tutorial_manager.h"

namespace gameplay {

bool TutorialManager::PlayTutorialStep(const std::string& StepName, std::function<void()> /*tutoFinished*/) {
    requests_.Add(StepName);
    return false;
}

}  // namespace gameplay
