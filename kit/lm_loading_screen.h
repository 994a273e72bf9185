#pragma once
// The kit's loading screen, for a boot scene that wants one (this game's boot scene has its own loader): from
// its start it fills its progress bar every frame with the root's completed share of its modules (LoadWithInit)
// or with the time passed over MaxLoadingTime (LoadWithTime), and closes once the kit has reported its tree
// initialised (and, when this launch's app-open conditions allow an ad, the app-open ad has failed to load,
// has loaded without showing, or has closed) or MaxLoadingTime has passed: "LoadingScreenCompleted" is sent, "[LMLoadingScreen] Loading screen
// completed in " + seconds + " seconds." written, and the next scene by build index is loaded
// (LoadNextScene) or the screen hides itself (ClosePanel).
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace engine {
class Image;
}

namespace kit {

class LMLoadingScreen : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "LMLoadingScreen";
    enum class LoadedAction { LoadNextScene = 0, ClosePanel = 1 };
    enum class ProgressMode { LoadWithInit = 0, LoadWithTime = 1 };

    engine::Image* ProgressBar = nullptr;
    LoadedAction ActionWhenLoaded = LoadedAction::LoadNextScene;
    double MaxLoadingTime = 10.0;
    ProgressMode Mode = ProgressMode::LoadWithInit;
    bool UseWatchdog = true;

    bool IsClosed() const { return closed_; }

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void Close();

    void OnAppOpenEvent(bool loaded);
    bool WaitsForTheAppOpenAd() const;

    engine::Subscription initialized_;
    std::vector<engine::Subscription> appOpen_;
    bool appOpenOver_ = false;
    double startTime_ = 0;
    bool kitReady_ = false;
    bool closed_ = false;
};

}  // namespace kit
