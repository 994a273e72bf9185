#pragma once
// One-time tutorial steps as far as they go: it notes the steps asked for and plays none, so it never calls
// a step's completion and answers that it did not play the step.
#include <functional>
#include <string>
#include <string_view>

#include "library/request_record.h"
#include "library/singleton.h"

namespace gameplay {

class TutorialManager : public studio::HalvexSingleton::Singleton<TutorialManager> {
public:
    static constexpr std::string_view kTypeName = "TutorialManager";

    // Whether the step plays; when it does, `tutoFinished` runs at its end.
    bool PlayTutorialStep(const std::string& StepName, std::function<void()> tutoFinished);

    const studio::RequestRecord<std::string>& Requests() const { return requests_; }

private:
    studio::RequestRecord<std::string> requests_;
};

}  // namespace gameplay
