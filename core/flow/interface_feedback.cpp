/*
 * Finds the interface installed in the running engine's services, else falls back to one shared
 * instance that does nothing.
 */
#include "core/flow/interface_feedback.h"

#include "engine/core/engine.h"

namespace gameplay {

InterfaceFeedback& InterfaceFeedback::Current() {
    if (engine::Engine* running = engine::Engine::CurrentOrNull())
        if (InterfaceFeedback* installed = running->Services().Find<InterfaceFeedback>()) return *installed;
    static InterfaceFeedback silent;
    return silent;
}

}  // namespace gameplay
