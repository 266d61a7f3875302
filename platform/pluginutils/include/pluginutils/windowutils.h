#pragma once
// Window helpers of the process.

namespace pluginutils {

class WindowUtils {
public:
    WindowUtils() = delete;

    // Whether the user's session is ending (the desktop sent the end-of-session
    // message); false at the start.
    static void setIsSessionEnding(bool ending);
    static bool isSessionEnding();
};

}  // namespace pluginutils
