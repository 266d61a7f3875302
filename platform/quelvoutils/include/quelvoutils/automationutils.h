#pragma once
// The process's UI-automation instances: the listener (the "test instance"), the host
// and the client, and the two queues through which the command interpreter hands
// sign-in data and headset commands to their receivers as texts. The caller decides whether automation is on:
// nothing here starts on its own. InitInstances gives them the host runtime, through which they log (on the
// UI thread); ReleaseInstances stops all three, joining the listener's thread, clears the listener's target
// window, forgets the texts not taken from the two queues and forgets the runtime: call it before the runtime
// or the target window goes.

struct IPluginRuntime;

namespace quelvoutils {

class AutomationClient;
class AutomationHost;
class AutomationListener;
class AutomationTextQueue;

class AutomationUtils {
public:
    AutomationUtils() = delete;

    static void InitInstances(IPluginRuntime* runtime);
    static void ReleaseInstances();

    // The process-wide instances; never null.
    static AutomationListener* GetTestInstance();
    static AutomationHost* GetHostInstance();
    static AutomationClient* GetClientInstance();
    // The sign-in data of "[SIGNIN]" commands, for the sign-in screen that receives the
    // command's WM_COMMAND (the text's number in lParam).
    static AutomationTextQueue* GetSignInQueue();
    // The headset commands of "[KORVATHHEADSETCMD]" commands, for the window that
    // receives message 0x86AB (the text's number in wParam).
    static AutomationTextQueue* GetHeadsetQueue();
};

}  // namespace quelvoutils
