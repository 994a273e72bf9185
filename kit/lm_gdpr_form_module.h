#pragma once
// What the two consent-form modules share: they start on the privacy step's Initialization; the one whose
// selector equals "GdprType" (0 without a connection) runs its form, the other completes out of the way. The
// form runs when the privacy step comes first, when "GdprIfAttRefused" is set or when tracking was
// authorised; otherwise the answer is refused automatically (and stored). A form paced by the player has no
// watchdog. Every form ends in Finish, which hands its answer to the privacy step and completes.
#include <memory>

#include "kit/lm_gdpr_status.h"
#include "kit/lm_module.h"

namespace kit {

class LMGDPRManager;

class LMGDPRFormModule : public LMModule {
public:
    LMModule* Parent() const override;
    virtual int Selector() const = 0;

protected:
    void InitializeCallbacks() override;
    void InitializeModule() final;
    virtual void StartForm() = 0;
    // `given`: an answer to store, not one assumed for the session. At most once per initialisation.
    void Finish(const LMGDPRStatus& status, bool given);
    LMGDPRManager& Manager() const;
    // Shared with callbacks that may outlive the module.
    std::shared_ptr<bool> Alive() const { return alive_; }

    ~LMGDPRFormModule() override { *alive_ = false; }

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool finished_ = false;
};

}  // namespace kit
