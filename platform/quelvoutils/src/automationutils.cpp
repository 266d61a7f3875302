#include "quelvoutils/automationutils.h"

#include "automationlog.h"
#include "quelvoutils/automationclient.h"
#include "quelvoutils/automationhost.h"
#include "quelvoutils/automationlistener.h"

namespace quelvoutils {

void AutomationUtils::InitInstances(IPluginRuntime* runtime) {
    AutomationLog::instance().setRuntime(runtime);
}

void AutomationUtils::ReleaseInstances() {
    GetTestInstance()->StopAutomationListener();
    GetTestInstance()->SetTargetWindow(nullptr);
    GetHostInstance()->StopAutomationHost();
    GetClientInstance()->StopAutomationClient();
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

}  // namespace quelvoutils
