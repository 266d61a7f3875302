#pragma once
// The process's UI-automation instances: the listener (the "test instance"), the host
// and the client. The caller decides whether automation is on: nothing here starts on
// its own. InitInstances gives them the host runtime, through which they log (on the UI
// thread); ReleaseInstances stops all three, joining the listener's thread, clears the
// listener's target window and forgets the runtime: call it before the runtime or the
// target window goes.

struct IPluginRuntime;

namespace quelvoutils {

class AutomationClient;
class AutomationHost;
class AutomationListener;

class AutomationUtils {
public:
    AutomationUtils() = delete;

    static void InitInstances(IPluginRuntime* runtime);
    static void ReleaseInstances();

    // The process-wide instances; never null.
    static AutomationListener* GetTestInstance();
    static AutomationHost* GetHostInstance();
    static AutomationClient* GetClientInstance();
};

}  // namespace quelvoutils
