/*
 * Gives tests a journal of text lines and a component that writes to it, so that the order of
 * hooks across several components can be compared as one list. Recorders hold the journal by
 * reference, so it has to outlive them and, with them, the engine that runs them.
 */
#pragma once
// A component that records every life-cycle hook as "name:Hook".
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/engine.h"

namespace enginetest {

struct Journal {
    std::vector<std::string> lines;
    void Add(const std::string& line) { lines.push_back(line); }
    // Swaps the lines out and leaves the journal empty, so each call returns only what was added
    // since the last one.
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        out.swap(lines);
        return out;
    }
};

class Recorder : public engine::Component {
public:
    Recorder(Journal& journal, std::string name, int order = 0) : journal_(journal), name_(std::move(name)), order_(order) {}
    int ExecutionOrder() const override { return order_; }
    // When false, drops the Fixed, Frame and Late lines; the other hooks are still recorded.
    bool recordFrames = true;

protected:
    void OnWake() override { journal_.Add(name_ + ":Wake"); }
    void OnEnable() override { journal_.Add(name_ + ":Enable"); }
    void OnStart() override { journal_.Add(name_ + ":Start"); }
    void OnFixedStep() override {
        if (recordFrames) journal_.Add(name_ + ":Fixed");
    }
    void OnFrame() override {
        if (recordFrames) journal_.Add(name_ + ":Frame");
    }
    void OnLateFrame() override {
        if (recordFrames) journal_.Add(name_ + ":Late");
    }
    void OnDisable() override { journal_.Add(name_ + ":Disable"); }
    void OnDestroy() override { journal_.Add(name_ + ":Destroy"); }

private:
    Journal& journal_;
    std::string name_;
    int order_;
};

}  // namespace enginetest
