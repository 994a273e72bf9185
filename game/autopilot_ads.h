#pragma once
// The autopilot's taste for rewarded offers, as a player who likes videos: it runs after the autopilot in the
// input phase of every frame and
//   - taps the gift chest when it shows and no popup is open;
//   - in the ad-offer popup, watches the video when the watch button can be pressed, pays with a Skip-it
//     ticket when no video is ready but a ticket is held, and closes the popup when neither works within
//     `giveUpSeconds` (a video closed early leaves the popup open: it tries again while time is left);
//   - collects the reward popup;
//   - walks over to a power-up pick-up lying within `pickUpReach` of the spider, steering the joystick
//     itself for that frame (the autopilot's own steering is overridden only then).
// It reads only what the screen shows (which buttons are there and can be clicked, what lies in the world) and
// acts only through clicks and the joystick.
#include <cstdint>
#include <string_view>

#include "engine/core/engine_system.h"
#include "engine/core/object.h"
#include "engine/input/joystick.h"

namespace game {

class AdOfferPilot final : public engine::EngineSystem {
public:
    static constexpr std::string_view kTypeName = "AdOfferPilot";

    float giveUpSeconds = 12.0f;
    float pickUpReach = 14.0f;
    float pressEverySeconds = 0.5f;  // least time between two clicks on the same popup

    void OnInput() override;
    void OnSceneLoaded(engine::Scene& scene) override;

    // Offers answered by a click: chests opened, videos asked for, tickets paid, popups given up.
    int64_t ChestsOpened() const { return chests_; }
    int64_t VideosAsked() const { return videos_; }
    int64_t TicketsPaid() const { return tickets_; }
    int64_t PopupsGivenUp() const { return givenUp_; }

private:
    bool HandlePopup(float dt);
    void WalkToPickUp();

    engine::Ref<engine::Joystick> joystick_;
    float popupSeconds_ = 0;  // time the ad popup has been open
    float sincePress_ = 0;
    int64_t chests_ = 0;
    int64_t videos_ = 0;
    int64_t tickets_ = 0;
    int64_t givenUp_ = 0;
};

}  // namespace game
