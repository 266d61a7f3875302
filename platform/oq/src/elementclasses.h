#pragma once
// The element classes of the layout that the library gives behaviour of their own.

#include <string_view>

namespace OQ {

inline constexpr std::wstring_view kPushButtonClass = L"pushbutton";
inline constexpr std::wstring_view kRadioButtonClass = L"radiobutton";
inline constexpr std::wstring_view kCheckBoxClass = L"checkbox";
inline constexpr std::wstring_view kEditClass = L"edit";
inline constexpr std::wstring_view kPasswordEditClass = L"passwordedit";
// A placeholder that hosts a native window of another library (VEXAM_HOSTWINDOW).
inline constexpr std::wstring_view kDummyClass = L"dummy";

inline bool IsButtonClass(std::wstring_view name) {
    return name == kPushButtonClass || name == kRadioButtonClass || name == kCheckBoxClass;
}

// Radio buttons and check boxes announce a change of their check state.
inline bool IsCheckableClass(std::wstring_view name) {
    return name == kRadioButtonClass || name == kCheckBoxClass;
}

inline bool IsEditClass(std::wstring_view name) { return name == kEditClass || name == kPasswordEditClass; }

}  // namespace OQ
