/*
 * Free functions that pass straight through to two singletons and keep no state of their own.
 * Tests script and read the back end through the sim functions, while the module functions below
 * them report into the same BackEndState, so both sides see one shared record.
 */
#include "webviewbackend/sim.h"

#include "backendstate.h"
#include "browserclassobjectimpl.h"
#include "webviewbackend/module.h"

namespace webviewbackend {

namespace sim {

void setDelivery(Delivery delivery) { BackEndState::instance().setDelivery(delivery); }

// The list is taken by value and moved on, leaving a caller's own vector untouched unless it was
// moved in.
void scriptRuntime(std::vector<int> statuses, int installResult) {
    BackEndState::instance().scriptRuntime(std::move(statuses), installResult);
}

void setRuntimeUsable(bool usable) { BackEndState::instance().setRuntimeUsable(usable); }

std::vector<RuntimeCheck> runtimeChecks() { return BackEndState::instance().runtimeChecks(); }

std::vector<int> installations() { return BackEndState::instance().installations(); }

std::vector<ContextSettings> contexts() { return BackEndState::instance().contexts(); }

std::vector<BrowserState> browsers() { return BackEndState::instance().browsers(); }

std::vector<int> actionKinds() { return BackEndState::instance().actionKinds(); }

std::vector<ModuleState> modules() { return BackEndState::instance().modules(); }

// Goes to the class object rather than BackEndState, unlike the other controls.
bool follow(const std::wstring& url) { return BrowserClassObjectImpl::instance().Follow(url); }

void reset() { BackEndState::instance().reset(); }

}  // namespace sim

void ModuleAttached(const char* module) { BackEndState::instance().moduleAttached(module); }

void ModuleDetached(const char* module) { BackEndState::instance().moduleDetached(module); }

int CanUnloadNow(const char* module) {
    // The question is recorded first; the answer is 1 whatever the module or its state.
    BackEndState::instance().canUnloadNowAsked(module);
    return 1;
}

}  // namespace webviewbackend
