#pragma once
// Scripted camera-and-caption chains as far as they go: it notes the last chain asked for (and how many were)
// and keeps the finished flag that callers poll, which no chain ever sets, since none plays.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "library/behaviour_singleton.h"
#include "library/request_record.h"

namespace gameplay {

class SequenceManager : public studio::BehaviourSingleton<SequenceManager> {
public:
    static constexpr std::string_view kTypeName = "SequenceManager";

    struct Request {
        std::string chainName;
        engine::Ref<engine::SceneObject> targetFocus;
        std::string text;
    };

    // Read through IsSequenceFinished; false until a chain has finished.
    bool isCurrentSeqenceFinished = false;

    // Starts the chain `ChainName` focused on `targetFocus` with the caption `Text`; returns the finished flag,
    // which stays false until the chain has played.
    bool PlaySequence(const std::string& ChainName, engine::Transform* targetFocus, const std::string& Text);
    bool IsSequenceFinished() const { return isCurrentSeqenceFinished; }

    const studio::RequestRecord<Request>& Requests() const { return requests_; }

private:
    studio::RequestRecord<Request> requests_;
};

}  // namespace gameplay
