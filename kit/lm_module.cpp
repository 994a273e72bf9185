/*
 * Runs the life cycle shared by the kit's modules, which form a tree through Parent and AddChild.
 * WakeStep registers a module with its parent and sets its subscriptions, StartStep then maps its
 * descendants, and Initialize starts the work, guarded by a watchdog routine. A module's own
 * result arrives through InitializationComplete; CheckModuleInitialization joins it with the
 * children's state, announces the outcome and makes the parent check itself in turn, so completion
 * climbs from the leaves to the root.
 */
#include "kit/lm_module.h"

#include <algorithm>
#include <exception>
#include <sstream>

#include "engine/core/time.h"
#include "engine/log/log.h"
#include "kit/lm_debug.h"
#include "kit/lm_remote_config_table.h"
#include "kit/lm_settings_store.h"

namespace kit {

namespace {
constexpr const char* kLogLevelKey = "LMLogLevel";
constexpr std::array<float, 4> kRed{1, 0, 0, 1};

const char* Flag(bool b) { return b ? "True" : "False"; }

// The stream drops trailing zeros: 1.5 prints as 1.5, where std::to_string would give 1.500000.
std::string Seconds(double s) {
    std::ostringstream out;
    out << s;
    return out.str();
}

// The main log level of the root's settings; Verbose when they say nothing.
LogLevel MainLogLevel() {
    // Only an integer 0 turns the logs off; a 1, a text "0" or a missing key all give Verbose.
    auto main = LMSettingsStore::Current().Settings("LMMainSettings");
    if (!main) return LogLevel::Verbose;
    auto it = main->values.find("LogLevel");
    return it != main->values.end() && it->is_number_integer() && it->get<int>() == 0 ? LogLevel::None
                                                                                          : LogLevel::Verbose;
}
}  // namespace

// callbacks_ reads ownedCallbacks_, so ownedCallbacks_ must stay declared before it in the class.
LMModule::LMModule(std::unique_ptr<LMModuleCallbacks> callbacks)
    : ownedCallbacks_(std::move(callbacks)), callbacks_(ownedCallbacks_.get()) {}

// The callback set is borrowed here and has to outlive the module.
LMModule::LMModule(LMModuleCallbacks& callbacks) : callbacks_(&callbacks) {}

LMModule::~LMModule() = default;

const LMModuleSettings* LMModule::Settings() const {
    // A null result is not remembered as an answer: the store is asked again at the next call.
    if (!settings_) settings_ = LMSettingsStore::Current().Settings(SettingsClassName());
    return settings_.get();
}

const LMModuleInfo& LMModule::ModuleInfo() const {
    static const LMModuleInfo kNone;
    const LMModuleSettings* s = Settings();
    return s ? s->moduleInfo : kNone;
}

bool LMModule::IsInitialized() const {
    return isSelfInitialized_ && std::all_of(children_.begin(), children_.end(), [](LMModule* c) { return c->IsInitialized(); });
}

// Completed does not mean successful: a child that failed counts here, while IsInitialized turns
// false because of it.
bool LMModule::IsChildCompleted() const {
    return std::all_of(children_.begin(), children_.end(),
                       [](LMModule* c) { return c->status_ == InitializationStatus::COMPLETED; });
}

// Stays 0 until StartStep has filled descendants_.
double LMModule::TotalSubModulesCompleted() const {
    return static_cast<double>(std::count_if(descendants_.begin(), descendants_.end(), [](LMModule* m) {
        return m->status_ == InitializationStatus::COMPLETED;
    }));
}

void LMModule::WakeStep() {
    if (initLock_) return;
    // Without settings the module neither joins its parent nor subscribes to anything, so no event
    // of another module starts it.
    if (!Settings()) {
        LogError({EventName() + "Settings is null !"});
        return;
    }
    try {
        if (LMModule* parent = Parent()) parent->AddChild(this);
        InitializeCallbacks();
        // The default of 1 leaves the module enabled unless the remote value turns it off;
        // MustBeInitialized reads this key.
        LMRemoteConfigTable::Current().AddDefaultValue(RemoteConfigKey(), 1, LMRemoteRange{0, 1});
        OnAwake();
        Log({"Version : " + ModuleInfo().Version});
    } catch (const std::exception& e) {
        LogCritical({std::string("An exception was raised during Awake :") + e.what() + "\n"});
    }
}

void LMModule::StartStep() {
    if (initLock_) return;
    try {
        // Relies on the children having registered in their own WakeStep; one that joins later is
        // missing from descendants_.
        MapRecursiveChildren(*this);
        OnModuleStart();
    } catch (const std::exception& e) {
        LogCritical({std::string("An exception was raised during Start :") + e.what() + "\n"});
    }
}

void LMModule::MapRecursiveChildren(LMModule& module) {
    for (LMModule* child : module.children_) {
        // Skipping known modules keeps the list free of duplicates and ends the recursion if the
        // links form a loop. Children B (with child C) and D are listed as B, C, D.
        if (std::find(descendants_.begin(), descendants_.end(), child) != descendants_.end()) continue;
        descendants_.push_back(child);
        MapRecursiveChildren(*child);
    }
}

bool LMModule::MustBeInitialized() const { return LMRemoteConfigTable::Current().GetBooleanValue(RemoteConfigKey()); }

void LMModule::Initialize() {
    if (initLock_) return;
    if (status_ == InitializationStatus::IN_PROGRESS) {
        LogWarning({"Initialization already in progress !"});
        return;
    }
    try {
        if (IsInitialized()) {
            LogWarning({"Module already initialized !"});
            return;
        }
        Log({"[" + ModuleInfo().Version + "] Initialization started..."});
        if (!MustBeInitialized()) {
            LogWarning({std::string("Module disabled ! (Remote =") + Flag(false) + ")"});
            // Clear comes first because it resets isSelfInitialized_, which the next call sets to
            // true. A disabled module thus reports its own part as a success without running
            // InitializeModule.
            Clear();
            InitializationComplete(true);
            return;
        }
        status_ = InitializationStatus::IN_PROGRESS;
        timer_ = engine::Time::GameTime();
        timedOut_ = false;
        // Started before InitializeModule, which may complete the module within the call and then
        // has to find the watchdog to stop it.
        if (useCheckInit_) watchdog_ = StartRoutine(Watchdog(maxInitTime_));
        InitializeModule();
        Callbacks().Initialization.Raise();
    } catch (const std::exception& e) {
        LogCritical({std::string("An exception was raised during init flow :") + e.what() + "\n"});
        // Has no effect on a success the module had already reported before the exception; that
        // result stands.
        InitializationComplete(false);
    }
}

engine::Routine LMModule::Watchdog(double limit) {
    double counter = 0;
    while (true) {
        if (counter > limit || IsInitialized()) {
            // The handle is emptied first because it names this very routine: the calls below can
            // reach StopWatchdog, which would otherwise stop the routine while it runs.
            watchdog_ = {};
            // Lets CheckModuleInitialization stop waiting for children that have not completed.
            timedOut_ = true;
            if (selfStatus_ != InitializationStatus::COMPLETED)
                InitializationComplete(false);
            else
                CheckModuleInitialization();
            co_return;
        }
        co_await engine::WaitForSeconds(kWatchdogStep);
        counter += kWatchdogStep;
    }
}

void LMModule::StopWatchdog() {
    if (watchdog_) StopRoutine(std::exchange(watchdog_, {}));
}

// Takes the module's own result, not its children's. If the watchdog reported false and the
// service answers true later, the true is accepted and announced; a second false, or a false after
// a true, only logs a warning.
void LMModule::InitializationComplete(bool success) {
    const bool reported = selfStatus_ == InitializationStatus::COMPLETED;
    // An own result stands once reported, except that a late success replaces a failure (the watchdog's).
    if (IsInitialized() || (reported && (isSelfInitialized_ || !success))) {
        LogWarning({"End of initialization has already been triggered !"});
        return;
    }
    isSelfInitialized_ = success;
    selfStatus_ = InitializationStatus::COMPLETED;
    CheckModuleInitialization();
}

void LMModule::CheckModuleInitialization() {
    // Waits for the own result and for the children, unless the time has run out. With one child
    // completed and another in progress this returns, and the second child's completion calls it
    // again.
    if (selfStatus_ != InitializationStatus::COMPLETED || (!IsChildCompleted() && !timedOut_)) return;
    const bool initialized = IsInitialized();
    // Announces each outcome once while its flag stands, so subscribers can get false and later
    // true, but not the same answer twice.
    if ((initialized && initAlreadySucceeded_) || (!initialized && initAlreadyFailed_)) return;
    totalInitTime_ = engine::Time::GameTime() - timer_;
    StopWatchdog();
    if (initialized) {
        Log({"...initialization succeeded after " + Seconds(totalInitTime_) + " secs !"});
        initAlreadySucceeded_ = true;
    } else {
        LogError({"...initialization failed after " + Seconds(totalInitTime_) + " secs !"});
        for (LMModule* child : children_) LogError({child->ModuleInfo().Name + " is init : " + Flag(child->IsInitialized())});
        LogError({std::string("Is self init : ") + Flag(isSelfInitialized_)});
        initAlreadyFailed_ = true;
    }
    // Must be set before the parent is told, since the parent's IsChildCompleted reads this
    // status.
    status_ = InitializationStatus::COMPLETED;
    Callbacks().OnInitialized.Raise(initialized);
    if (LMModule* parent = Parent()) parent->CheckModuleInitialization();
}

void LMModule::SetManualInit() {
    Log({"Manual initialization is enabled !"});
    if (LMModule* parent = Parent()) parent->InitWithoutTimer();
    // Reaches only the children registered so far, and through them their own children.
    for (LMModule* child : children_) child->SetManualInit();
    initLock_ = true;
}

void LMModule::UnlockManualInit() {
    Log({"Manual initialization unlocked !"});
    // Lifts this module's lock alone and starts nothing; Initialize still has to be called, and
    // locked children keep their locks.
    initLock_ = false;
}

void LMModule::Clear() {
    ClearInitialization();
    subscriptions_.clear();
    Callbacks().Clear();
    isSelfInitialized_ = false;
}

void LMModule::StartOnInitializationOf(LMModule& module) {
    Keep(module.Callbacks().Initialization.Subscribe([this] { Initialize(); }));
}

void LMModule::StartOnInitializedOf(LMModule& module) {
    // Starts after a failure of the other module too. If that module announces false and later
    // true, the second call to Initialize is turned away while this one is in progress or
    // initialized.
    Keep(module.Callbacks().OnInitialized.Subscribe([this](bool) { Initialize(); }));
}

bool LMModule::MustShowLogs() const {
    LMRemoteConfigTable& table = LMRemoteConfigTable::Current();
    // A nonzero remote level shows logs even where the settings switch them off; 0 or no value
    // leaves the choice to the settings.
    if (table.Has(kLogLevelKey) && table.GetIntValue(kLogLevelKey) != 0) return true;
    const LMModuleSettings* s = Settings();
    return s && s->LogEnabled() && MainLogLevel() != LogLevel::None;
}

std::string LMModule::FormatLog(const std::vector<std::string>& lines) const {
    std::string name = EventName();
    const auto first = name.find_first_not_of(" \t\n\r");
    const auto last = name.find_last_not_of(" \t\n\r");
    // A blank name needs its own case, as substr throws when it starts at npos.
    name = first == std::string::npos ? std::string() : name.substr(first, last - first + 1);
    std::string out = "[LM " + name + "] ";
    for (size_t i = 0; i < lines.size(); ++i) out += (i ? "\n" : "") + lines[i];
    return out;
}

void LMModule::Log(const std::vector<std::string>& lines) const {
    if (!MustShowLogs()) return;
    const std::string text = FormatLog(lines);
    // Only this method filters out texts holding either event name; errors and warnings skip the
    // test.
    if (text.find(EVENT_INITIALISATION_START) != std::string::npos ||
        text.find(EVENT_INITIALISATION_COMPLETE) != std::string::npos)
        return;
    const LMModuleSettings* s = Settings();
    LMDebug::Log(text, s ? s->Color() : std::array<float, 4>{1, 1, 1, 1});
}

void LMModule::LogError(const std::vector<std::string>& lines) const {
    if (MustShowLogs()) LMDebug::Log(FormatLog(lines), kRed);
}

void LMModule::LogWarning(const std::vector<std::string>& lines) const {
    if (MustShowLogs()) engine::Log::Warning(FormatLog(lines));
}

// Does not ask MustShowLogs, so caught exceptions are logged even with logs switched off.
void LMModule::LogCritical(const std::vector<std::string>& lines) const { engine::Log::Critical(FormatLog(lines)); }

}  // namespace kit
