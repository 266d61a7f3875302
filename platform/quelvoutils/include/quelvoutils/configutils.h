#pragma once
// Texts of the client's configuration values.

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

}  // namespace quelvoutils::ConfigUtils
