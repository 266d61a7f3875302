/*
 * Holds the process's automation instances and ties them to the plugin runtime. Each is a
 * function-local static, built on the first call of its getter and kept until the process ends.
 * InitInstances therefore just gives the log its runtime, and ReleaseInstances stops and empties
 * the instances without destroying them.
 */
#include "quelvoutils/automationutils.h"

#include "automationlog.h"
#include "quelvoutils/automationclient.h"
#include "quelvoutils/automationhost.h"
#include "quelvoutils/automationlistener.h"
#include "quelvoutils/automationtextqueue.h"

namespace quelvoutils {

void AutomationUtils::InitInstances(IPluginRuntime* runtime) {
    AutomationLog::instance().setRuntime(runtime);
}

void AutomationUtils::ReleaseInstances() {
    GetTestInstance()->StopAutomationListener();
    GetTestInstance()->SetTargetWindow(nullptr);
    GetHostInstance()->StopAutomationHost();
    GetClientInstance()->StopAutomationClient();
    GetSignInQueue()->Clear();
    GetHeadsetQueue()->Clear();
    // Last, so that lines logged while the instances stop can still reach the runtime. Lines
    // posted but not yet pumped find no runtime and are dropped.
    AutomationLog::instance().setRuntime(nullptr);
}

AutomationListener* AutomationUtils::GetTestInstance() {
    static AutomationListener listener;
    return &listener;
}

AutomationHost* AutomationUtils::GetHostInstance() {
    static AutomationHost host;
    return &host;
}

AutomationClient* AutomationUtils::GetClientInstance() {
    static AutomationClient client;
    return &client;
}

AutomationTextQueue* AutomationUtils::GetSignInQueue() {
    static AutomationTextQueue queue;
    return &queue;
}

// A queue apart from the sign-in one, with its own numbering: a number from one queue means
// nothing in the other.
AutomationTextQueue* AutomationUtils::GetHeadsetQueue() {
    static AutomationTextQueue queue;
    return &queue;
}

}  // namespace quelvoutils
