#pragma once
// Texts and keys of the client's configuration values, and the window mode the client
// runs in.

namespace quelvoutils::ConfigUtils {

// The texts with which the client writes a boolean setting, and which a caller compares
// a text with when it must match exactly (with case).
inline constexpr wchar_t TRUEStr[] = L"TRUE";
inline constexpr wchar_t FALSEStr[] = L"FALSE";

// Settings of the presence pictures that the client shows.
namespace GwlUtils {

// The configuration key whose value asks for the accessible presence pictures (shapes
// that tell the states apart without their colours).
inline const wchar_t* getAccessiblePresenceKey() { return L"EnableAccessiblePresence"; }
// The value of that key (compared without regard to case) that asks for them.
inline const wchar_t* getEnableAccessiblePresenceValue() { return L"TRUE"; }

}  // namespace GwlUtils

// The user-interface model the client runs in: one window (the docked and the hub
// window in one) or the classic windows. The main window decides it at each sign-in
// and tells the library, whose other users read it. Classic until told; any thread.
class UXModelConfig {
public:
    UXModelConfig() = delete;

    static void SetIsOneWindow(bool oneWindow);
    static bool IsOneWindow();
};

}  // namespace quelvoutils::ConfigUtils
