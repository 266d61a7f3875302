#pragma once
// Process helpers and the settings they read.

#include <string>

namespace pluginutils {

class ProcessUtils {
public:
    ProcessUtils() = delete;

    // The configuration key whose value, "true" or "false", says whether the client
    // supports a screen reader (the user's accessibility setting).
    static constexpr const wchar_t* SCREEN_READER_CONFIG_VALUE = L"ScreenReaderSupportEnabled";

    // Closes the error boxes that the screen reader left open over the client, so that
    // none outlives it. The simulated desktop has no such boxes: the call is recorded.
    static void closeAllJawsErrorMessageBoxes();

    // The screen reader's error box of the sign-in window: while a screen reader runs,
    // opens it with `text` (in place of one already open), so that the text is read out;
    // without a screen reader nothing opens. Closing is harmless when none is open.
    static void createJawsErrorMessageBoxSignin(std::wstring text);
    static void closeJawsErrorMessageBoxSignin();

    // Whether a screen reader runs on the desktop now (false until a simulation control
    // says otherwise).
    static bool checkIfScreenReaderIsRunning();
};

}  // namespace pluginutils
