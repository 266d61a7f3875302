#pragma once
// The diagnostics and focus hot keys that the client's main window registers while it is
// active: the id of each registration, its key, and the names of the two diagnostics
// windows that the host opens.

#include "win32/types.h"

namespace pluginutils {

class DiagnosticsTool {
public:
    DiagnosticsTool() = delete;

    // Hot-key ids (RegisterHotKey's id on the main window).
    static constexpr int ShortCutRegID = 0xB001;
    static constexpr int ContactResolution_ShortCutRegID = 0xB002;
    static constexpr int SeachHubWindow_ShortCutRegID = 0xB003;
    static constexpr int MakeCallOnHubWindow_ShortCutRegID = 0xB004;
    static constexpr int SetFocusToInputBox = 0xB005;
    static constexpr int SetFocusToPresenceArea = 0xB006;
    static constexpr int SetFocusToPresenceMenu = 0xB007;

    // Virtual keys.
    static constexpr UINT ShortCutKey_C = 0x43;
    static constexpr UINT ShortCutKey_D = 0x44;
    static constexpr UINT ShortCutKey_E = 0x45;
    static constexpr UINT ShortCutKey_F = 0x46;
    static constexpr UINT ShortCutKey_S = 0x53;

    // The diagnostics windows that the host opens by name.
    static constexpr const wchar_t* OpenServiceDiscoveryWindow = L"OpenServiceDiscoveryWindow";
    static constexpr const wchar_t* OpenContactResolutionWindow = L"OpenContactResolutionWindow";
};

}  // namespace pluginutils
