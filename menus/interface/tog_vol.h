#pragma once
// The volume toggle of the settings panel. The "Vol" preference holds 0 (or nothing) for sound on and 1 for
// muted; the toggle sets the global audio volume to match and shows the state on its image. Any other stored
// value leaves the toggle inert, at start and on every press.
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace gameplay {

class TogVol : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "TogVol";
    static constexpr std::string_view kVolumeKey = "Vol";

    std::string VolOn;
    std::string VolOff;
    // The image that shows the state.
    engine::Ref<engine::Image> Volume;

    // The press of the volume button: mutes when on, unmutes when muted.
    void VolumeActive();

protected:
    void OnStart() override;

private:
    void Show(bool on);
};

}  // namespace gameplay
