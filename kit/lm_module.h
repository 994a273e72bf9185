#pragma once
// The kit's module base: a scene component with settings, a callback set and child modules, and one
// initialisation protocol.
//
// Wake: join the parent, set up callbacks, register the module's remote switch (default 1). Start: list the
// descendants. Initialize (from the parent's Initialization event, or the module itself): unless the switch is
// off (then the module clears its subscribers and completes with success without working), start the watchdog,
// start the own work and raise Initialization. The own work ends in InitializationComplete; the module
// completes when its own part and every direct child have completed, and raises OnInitialized with the
// subtree's success, each outcome at most once.
//
// The watchdog (0.2 s checks of game time, limit 5 s) ends the wait for the subtree: when it runs out, the
// module reports what it has (an own part that never reported counts as failed, children still running count as
// not initialised). A later own success or child success still completes the module with success, so the
// parent and the root report success after a reported failure.
//
// Initialize while the module is already initialising does nothing. Log lines read "[LM " + EventName + "] "
// + the lines joined with "\n", shown when the remote "LMLogLevel" is not 0 or when the module's logs are on and
// the main log level is not None.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "kit/lm_module_callbacks.h"
#include "kit/lm_module_settings.h"

namespace kit {

enum class InitializationStatus { NOT_INITIALIZED = 0, IN_PROGRESS = 1, COMPLETED = 2 };
enum class LogLevel { None = 0, Verbose = 1 };

class LMModule : public engine::Component {
public:
    // Texts of a module's log line that are never shown.
    static constexpr const char* EVENT_INITIALISATION_START = "InitialisationStart";
    static constexpr const char* EVENT_INITIALISATION_COMPLETE = "InitialisationComplete";
    // Parameter names of a module's initialisation report.
    static constexpr const char* EVENT_PARAM_VERSION = "Version";
    static constexpr const char* EVENT_PARAM_SUCCESS = "Success";
    static constexpr const char* EVENT_PARAM_INIT_TIME = "InitTime";
    static constexpr double kDefaultMaxInitTime = 5.0;
    static constexpr double kWatchdogStep = 0.2;

    ~LMModule() override;

    // What each module names.
    virtual std::string EventName() const = 0;
    virtual std::string RemoteConfigKey() const = 0;
    virtual std::string SettingsClassName() const = 0;
    // The parent module; null for a module without one.
    virtual LMModule* Parent() const = 0;

    const LMModuleSettings* Settings() const;
    const LMModuleInfo& ModuleInfo() const;
    LMModuleCallbacks& Callbacks() { return *callbacks_; }

    bool IsInitialized() const;
    bool IsChildCompleted() const;
    InitializationStatus GetInitializationStatus() const { return status_; }
    InitializationStatus SelfInitializationStatus() const { return selfStatus_; }
    const std::vector<LMModule*>& SubModules() const { return children_; }
    double TotalSubModules() const { return static_cast<double>(descendants_.size()); }
    double TotalSubModulesCompleted() const;
    double TotalInitTime() const { return totalInitTime_; }

    void Initialize();
    void InitializationComplete(bool success);
    void CheckModuleInitialization();
    void AddChild(LMModule* child) { children_.push_back(child); }
    void InitWithoutTimer() { useCheckInit_ = false; }
    void SetMaxInitTime(double seconds) { maxInitTime_ = seconds; }
    void SetManualInit();
    void UnlockManualInit();
    // Undoes the module's subscriptions, drops its callbacks' subscribers and its own result.
    void Clear();

    // Run by the engine's hooks, or by LMModuleInitializer.
    void WakeStep();
    void StartStep();

    bool MustShowLogs() const;
    std::string FormatLog(const std::vector<std::string>& lines) const;
    void Log(const std::vector<std::string>& lines) const;
    void LogError(const std::vector<std::string>& lines) const;
    void LogWarning(const std::vector<std::string>& lines) const;
    void LogCritical(const std::vector<std::string>& lines) const;

protected:
    // With a plain callback set.
    LMModule() : LMModule(std::make_unique<LMModuleCallbacks>()) {}
    explicit LMModule(std::unique_ptr<LMModuleCallbacks> callbacks);
    // For a module whose callback set lives elsewhere (the root's is the run's).
    explicit LMModule(LMModuleCallbacks& callbacks);

    virtual void InitializeCallbacks() {}
    virtual void OnAwake() {}
    virtual void OnModuleStart() {}
    // Starts the own work, which ends, at once or later, in InitializationComplete.
    virtual void InitializeModule() = 0;
    virtual void ClearInitialization() {}
    virtual bool MustBeInitialized() const;

    // A module subscription to another module's event, dropped by Clear.
    void Keep(engine::Subscription subscription) { subscriptions_.push_back(std::move(subscription)); }
    // Subscribes Initialize to `module`'s Initialization event.
    void StartOnInitializationOf(LMModule& module);
    // Subscribes Initialize to `module`'s OnInitialized event (any outcome).
    void StartOnInitializedOf(LMModule& module);

private:
    void OnWake() final { WakeStep(); }
    void OnStart() final { StartStep(); }
    void OnDestroy() final { Clear(); }
    void MapRecursiveChildren(LMModule& module);
    void StopWatchdog();
    engine::Routine Watchdog(double limit);

    std::unique_ptr<LMModuleCallbacks> ownedCallbacks_;
    LMModuleCallbacks* callbacks_;
    mutable std::shared_ptr<const LMModuleSettings> settings_;
    std::vector<LMModule*> children_;
    std::vector<LMModule*> descendants_;
    std::vector<engine::Subscription> subscriptions_;
    bool isSelfInitialized_ = false;
    double timer_ = 0;
    double totalInitTime_ = 0;
    engine::RoutineHandle watchdog_;
    bool useCheckInit_ = true;
    double maxInitTime_ = kDefaultMaxInitTime;
    bool timedOut_ = false;
    bool initLock_ = false;
    bool initAlreadySucceeded_ = false;
    bool initAlreadyFailed_ = false;
    InitializationStatus status_ = InitializationStatus::NOT_INITIALIZED;
    InitializationStatus selfStatus_ = InitializationStatus::NOT_INITIALIZED;
};

}  // namespace kit
