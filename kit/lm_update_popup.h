#pragma once
// The kit's update popup: hidden at wake; when consent completes it shows itself if the application's version
// is lower than the remote "LMVersionToBeUpdated" ("UpdatePopupDisplayed"), with its close button only while
// "LMUpdatePopupClosable" is true. The update button opens the application's store page, named by the main
// settings' "StorePageUrl", through the browser port (nothing opens while none is named), and closes a
// closable popup.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace engine {
class SceneObject;
}

namespace kit {

class LMUpdatePopup : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "LMUpdatePopup";
    static constexpr const char* kStorePageKey = "StorePageUrl";

    // Compares dotted versions part by part as numbers (a missing part counts 0): <0, 0 or >0.
    static int CompareVersions(std::string_view a, std::string_view b);

    bool IsShown() const { return shown_; }
    bool IsClosable() const { return closable_; }
    std::int64_t StorePageRequests() const { return storePageRequests_; }
    void CheckVersion();

protected:
    void OnWake() override;

private:
    void Update();
    void Close();

    engine::SceneObject* panel_ = nullptr;
    engine::SceneObject* closeButton_ = nullptr;
    engine::Subscription consentDone_;
    bool shown_ = false;
    bool closable_ = true;
    std::int64_t storePageRequests_ = 0;
};

}  // namespace kit
