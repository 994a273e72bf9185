/*
 * Builds an on-screen panel that pages through the core's modules and shows their state. OnWake
 * creates the widgets hidden and subscribes to remote configuration, whose completion may reveal
 * the toggle button. Toggle, NextPage and PreviousPage then change open_ or page_ and call Refresh
 * to rewrite the texts. The module list is fetched anew at each use, so PageTitle and PageBody
 * check page_ against its current size.
 */
#include "kit/lm_debug_console_builder.h"

#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "kit/lm_core.h"
#include "kit/lm_overlay_ui.h"
#include "kit/lm_remote_config_manager.h"
#include "kit/lm_remote_config_table.h"
#include "kit/lm_singleton.h"

namespace kit {

namespace {
// Without a core the list is empty, so the page count is 0 and the title and body are blank.
std::vector<LMModule*> Entries() {
    LMCore* core = LMSingleton<LMCore>::Find();
    return core ? core->GetAllModulesRecursively() : std::vector<LMModule*>{};
}

const char* StatusName(InitializationStatus s) {
    switch (s) {
        case InitializationStatus::NOT_INITIALIZED: return "NOT_INITIALIZED";
        case InitializationStatus::IN_PROGRESS: return "IN_PROGRESS";
        case InitializationStatus::COMPLETED: return "COMPLETED";
    }
    return "";
}
}  // namespace

void LMDebugConsoleBuilder::OnWake() {
    toggle_ = LMOverlayUi::CreatePanel(*Owner(), "DebugConsoleToggle");
    engine::Button* toggle = LMOverlayUi::AddButton(*toggle_, "ToggleButton", kOpenIcon, [this] { Toggle(); });
    toggleLabel_ = toggle->Owner()->GetComponentInChildren<engine::Text>(true);
    panel_ = LMOverlayUi::CreatePanel(*Owner(), "DebugConsole");
    title_ = LMOverlayUi::AddText(*panel_, "Title", "");
    body_ = LMOverlayUi::AddText(*panel_, "Panel", "");
    LMOverlayUi::AddButton(*panel_, "PreviousButton", "<", [this] { PreviousPage(); });
    LMOverlayUi::AddButton(*panel_, "NextButton", ">", [this] { NextPage(); });
    LMOverlayUi::SetShown(*toggle_, false);
    LMOverlayUi::SetShown(*panel_, false);
    // Subscribed after the widgets are made, because the handler shows toggle_. The outcome passed
    // in is ignored; the "DebugMode" value alone decides.
    if (LMRemoteConfigManager* remote = LMSingleton<LMRemoteConfigManager>::Find())
        remoteDone_ = remote->Callbacks().OnInitialized.Subscribe([this](bool) {
            if (!LMRemoteConfigTable::Current().GetBooleanValue("DebugMode")) return;
            shown_ = true;
            LMOverlayUi::SetShown(*toggle_, true);
        });
}

size_t LMDebugConsoleBuilder::PageCount() const { return Entries().size(); }

void LMDebugConsoleBuilder::Toggle() {
    // Until the console has been revealed, a call from code does nothing either.
    if (!shown_) return;
    open_ = !open_;
    toggleLabel_->SetText(open_ ? kCloseIcon : kOpenIcon);
    LMOverlayUi::SetShown(*panel_, open_);
    Refresh();
}

void LMDebugConsoleBuilder::NextPage() {
    const size_t n = PageCount();
    // With no pages the modulo would divide by zero.
    if (n) page_ = (page_ + 1) % n;
    Refresh();
}

void LMDebugConsoleBuilder::PreviousPage() {
    const size_t n = PageCount();
    // n is added before 1 is taken off because page_ is unsigned: with 5 pages, page 0 gives (0 +
    // 5 - 1) % 5 = 4.
    if (n) page_ = (page_ + n - 1) % n;
    Refresh();
}

std::string LMDebugConsoleBuilder::PageTitle() const {
    const std::vector<LMModule*> entries = Entries();
    return page_ < entries.size() ? entries[page_]->ModuleInfo().Name : "";
}

std::string LMDebugConsoleBuilder::PageBody() const {
    const std::vector<LMModule*> entries = Entries();
    if (page_ >= entries.size()) return "";
    const LMModule& m = *entries[page_];
    return "Version : " + m.ModuleInfo().Version + "\nStatus : " + StatusName(m.GetInitializationStatus()) +
           "\nInitialized : " + (m.IsInitialized() ? "True" : "False");
}

// The texts are a snapshot: a status that changes while the panel is open shows only after the
// next toggle or page press.
void LMDebugConsoleBuilder::Refresh() {
    title_->SetText(PageTitle());
    body_->SetText(PageBody());
}

}  // namespace kit
