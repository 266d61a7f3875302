#pragma once
// Process helpers and the settings they read.

namespace pluginutils {

class ProcessUtils {
public:
    ProcessUtils() = delete;

    // The configuration key whose value, "true" or "false", says whether the client
    // supports a screen reader (the user's accessibility setting).
    static constexpr const wchar_t* SCREEN_READER_CONFIG_VALUE = L"ScreenReaderSupportEnabled";
};

}  // namespace pluginutils
