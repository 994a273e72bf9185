#pragma once
// Starts a set of modules by hand instead of from the root's start step. AddModule locks a module (and its
// subtree) against its own wake, start and initialise steps; ForceInit unlocks and wakes every module in order,
// then starts each, then initialises each.
#include <cstddef>
#include <vector>

namespace kit {

class LMModule;

class LMModuleInitializer {
public:
    void AddModule(LMModule& module);
    void ForceInit();
    void Clear() { modules_.clear(); }
    std::size_t Count() const { return modules_.size(); }

private:
    std::vector<LMModule*> modules_;
};

}  // namespace kit
