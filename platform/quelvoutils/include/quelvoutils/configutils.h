#pragma once
// Texts of the client's configuration values.

namespace quelvoutils::ConfigUtils {

// The texts with which the client writes a boolean setting, and which a caller compares
// a text with when it must match exactly (with case).
inline constexpr wchar_t TRUEStr[] = L"TRUE";
inline constexpr wchar_t FALSEStr[] = L"FALSE";

}  // namespace quelvoutils::ConfigUtils
