/*
 * Maps API numbers to the constant names used in journal lines. The tables are compile-time
 * arrays, and the accessors return spans over them that stay valid for the life of the program.
 * Some tables list whole values and others list bits to be combined, so a caller has to pair each
 * table with the matching kind of lookup. The text functions at the end handle the arguments that
 * pack two parts into one number or mix special values with real handles.
 */
#include "journalnames.h"

#include <array>

#include "win32/cursor.h"
#include "win32/hotkey.h"
#include "win32/messagebox.h"
#include "win32/messages.h"
#include "win32/shell.h"
#include "win32/window.h"

namespace win32 {
namespace {

// These are consecutive numbers, not bits: SW_SHOWMAXIMIZED is 3, which as bits would read as
// SW_SHOWNORMAL with SW_SHOWMINIMIZED.
constexpr std::array kShowCommands{
    FlagName{SW_HIDE, "SW_HIDE"},
    FlagName{SW_SHOWNORMAL, "SW_SHOWNORMAL"},
    FlagName{SW_SHOWMINIMIZED, "SW_SHOWMINIMIZED"},
    FlagName{SW_SHOWMAXIMIZED, "SW_SHOWMAXIMIZED"},
    FlagName{SW_SHOWNOACTIVATE, "SW_SHOWNOACTIVATE"},
    FlagName{SW_SHOW, "SW_SHOW"},
    FlagName{SW_MINIMIZE, "SW_MINIMIZE"},
    FlagName{SW_SHOWMINNOACTIVE, "SW_SHOWMINNOACTIVE"},
    FlagName{SW_SHOWNA, "SW_SHOWNA"},
    FlagName{SW_RESTORE, "SW_RESTORE"},
    FlagName{SW_SHOWDEFAULT, "SW_SHOWDEFAULT"},
    FlagName{SW_FORCEMINIMIZE, "SW_FORCEMINIMIZE"},
};

// Each entry is a separate bit, so several names can apply to one value.
constexpr std::array kSetWindowPosFlags{
    FlagName{SWP_NOSIZE, "SWP_NOSIZE"},
    FlagName{SWP_NOMOVE, "SWP_NOMOVE"},
    FlagName{SWP_NOZORDER, "SWP_NOZORDER"},
    FlagName{SWP_NOREDRAW, "SWP_NOREDRAW"},
    FlagName{SWP_NOACTIVATE, "SWP_NOACTIVATE"},
    FlagName{SWP_FRAMECHANGED, "SWP_FRAMECHANGED"},
    FlagName{SWP_SHOWWINDOW, "SWP_SHOWWINDOW"},
    FlagName{SWP_HIDEWINDOW, "SWP_HIDEWINDOW"},
    FlagName{SWP_NOCOPYBITS, "SWP_NOCOPYBITS"},
    FlagName{SWP_NOOWNERZORDER, "SWP_NOOWNERZORDER"},
    FlagName{SWP_NOSENDCHANGING, "SWP_NOSENDCHANGING"},
    FlagName{SWP_DEFERERASE, "SWP_DEFERERASE"},
    FlagName{SWP_ASYNCWINDOWPOS, "SWP_ASYNCWINDOWPOS"},
};

// The indexes are negative, so the cast stores their 32-bit pattern: GWL_STYLE, -16, becomes
// 0xFFFFFFF0. A value to be looked up needs the same conversion.
constexpr std::array kWindowLongIndexes{
    FlagName{static_cast<std::uint32_t>(GWL_STYLE), "GWL_STYLE"},
    FlagName{static_cast<std::uint32_t>(GWL_EXSTYLE), "GWL_EXSTYLE"},
};

constexpr std::array kSystemCommands{
    FlagName{SC_SIZE, "SC_SIZE"},         FlagName{SC_MOVE, "SC_MOVE"},
    FlagName{SC_MINIMIZE, "SC_MINIMIZE"}, FlagName{SC_MAXIMIZE, "SC_MAXIMIZE"},
    FlagName{SC_CLOSE, "SC_CLOSE"},       FlagName{SC_KEYMENU, "SC_KEYMENU"},
    FlagName{SC_RESTORE, "SC_RESTORE"},   FlagName{SC_CONTEXTHELP, "SC_CONTEXTHELP"},
};

constexpr std::array kHotKeyModifiers{
    FlagName{MOD_ALT, "MOD_ALT"}, FlagName{MOD_CONTROL, "MOD_CONTROL"},   FlagName{MOD_SHIFT, "MOD_SHIFT"},
    FlagName{MOD_WIN, "MOD_WIN"}, FlagName{MOD_NOREPEAT, "MOD_NOREPEAT"},
};

// NIM_ADD is 0 and has no bit to test, so these are compared as whole values.
constexpr std::array kNotifyIconMessages{
    FlagName{NIM_ADD, "NIM_ADD"},
    FlagName{NIM_MODIFY, "NIM_MODIFY"},
    FlagName{NIM_DELETE, "NIM_DELETE"},
};

constexpr std::array kNotifyIconFlags{
    FlagName{NIF_MESSAGE, "NIF_MESSAGE"},
    FlagName{NIF_ICON, "NIF_ICON"},
    FlagName{NIF_TIP, "NIF_TIP"},
};

constexpr std::array kMessageFilterActions{
    FlagName{MSGFLT_RESET, "MSGFLT_RESET"},
    FlagName{MSGFLT_ALLOW, "MSGFLT_ALLOW"},
    FlagName{MSGFLT_DISALLOW, "MSGFLT_DISALLOW"},
};

// The platform's IDC_ macros are pointers made from resource numbers, which a constant integer
// table cannot hold, so the numbers are written out.
constexpr std::array kCursors{
    FlagName{32512, "IDC_ARROW"},  FlagName{32513, "IDC_IBEAM"},    FlagName{32514, "IDC_WAIT"},
    FlagName{32515, "IDC_CROSS"},  FlagName{32642, "IDC_SIZENWSE"}, FlagName{32643, "IDC_SIZENESW"},
    FlagName{32644, "IDC_SIZEWE"}, FlagName{32645, "IDC_SIZENS"},   FlagName{32646, "IDC_SIZEALL"},
    FlagName{32648, "IDC_NO"},     FlagName{32649, "IDC_HAND"},
};

constexpr std::array kCommandIds{
    FlagName{IDOK, "IDOK"},       FlagName{IDCANCEL, "IDCANCEL"},     FlagName{IDABORT, "IDABORT"},
    FlagName{IDRETRY, "IDRETRY"}, FlagName{IDIGNORE, "IDIGNORE"},     FlagName{IDYES, "IDYES"},
    FlagName{IDNO, "IDNO"},       FlagName{IDTRYAGAIN, "IDTRYAGAIN"}, FlagName{IDCONTINUE, "IDCONTINUE"},
};

// The button set is a number in the low four bits: MB_YESNOCANCEL is 3, not a union of MB_OKCANCEL
// (1) and MB_ABORTRETRYIGNORE (2).
constexpr std::array kMessageBoxButtons{
    FlagName{MB_OK, "MB_OK"},
    FlagName{MB_OKCANCEL, "MB_OKCANCEL"},
    FlagName{MB_ABORTRETRYIGNORE, "MB_ABORTRETRYIGNORE"},
    FlagName{MB_YESNOCANCEL, "MB_YESNOCANCEL"},
    FlagName{MB_YESNO, "MB_YESNO"},
    FlagName{MB_RETRYCANCEL, "MB_RETRYCANCEL"},
    FlagName{MB_CANCELTRYCONTINUE, "MB_CANCELTRYCONTINUE"},
};

// The icons are not single bits: MB_ICONWARNING (0x30) covers both MB_ICONQUESTION (0x20) and
// MB_ICONERROR (0x10), and it stands ahead of them in the list.
constexpr std::array kMessageBoxFlags{
    FlagName{MB_ICONINFORMATION, "MB_ICONINFORMATION"}, FlagName{MB_ICONWARNING, "MB_ICONWARNING"},
    FlagName{MB_ICONQUESTION, "MB_ICONQUESTION"},       FlagName{MB_ICONERROR, "MB_ICONERROR"},
    FlagName{MB_DEFBUTTON2, "MB_DEFBUTTON2"},           FlagName{MB_DEFBUTTON3, "MB_DEFBUTTON3"},
    FlagName{MB_SYSTEMMODAL, "MB_SYSTEMMODAL"},         FlagName{MB_TASKMODAL, "MB_TASKMODAL"},
    FlagName{MB_SETFOREGROUND, "MB_SETFOREGROUND"},     FlagName{MB_TOPMOST, "MB_TOPMOST"},
};

}  // namespace

std::span<const FlagName> ShowCommandNames() { return kShowCommands; }
std::span<const FlagName> SetWindowPosFlagNames() { return kSetWindowPosFlags; }
std::span<const FlagName> WindowLongIndexNames() { return kWindowLongIndexes; }
std::span<const FlagName> HotKeyModifierNames() { return kHotKeyModifiers; }
std::span<const FlagName> NotifyIconMessageNames() { return kNotifyIconMessages; }
std::span<const FlagName> NotifyIconFlagNames() { return kNotifyIconFlags; }
std::span<const FlagName> MessageFilterActionNames() { return kMessageFilterActions; }
std::span<const FlagName> CursorNames() { return kCursors; }
std::span<const FlagName> CommandIdNames() { return kCommandIds; }

std::string MessageBoxTypeText(UINT type) {
    // A type of 0x124 splits into 4, looked up whole as the button set, and 0x120, read as flags.
    // MB_OK is 0, so it is named even when nothing else is set.
    const std::string buttons = NameText(type & 0xF, kMessageBoxButtons);
    const UINT rest = type & ~0xFu;
    return rest == 0 ? buttons : buttons + "|" + FlagsText(rest, kMessageBoxFlags);
}

std::string SystemCommandText(WPARAM command) {
    // The low four bits are not part of the command, so 0xF001 is looked up as 0xF000 and the 1 is
    // appended as a suffix. Bits above the low sixteen are dropped.
    const std::string name = NameText(static_cast<std::int64_t>(command & 0xFFF0), kSystemCommands);
    const WPARAM low = command & 0xF;
    return low == 0 ? name : name + "+" + std::to_string(low);
}

// The special values are small integers cast to handles, so they are compared before the argument
// is treated as a window. HWND_TOP has no case here and goes to HandleText.
std::string InsertAfterText(HWND insertAfter) {
    if (insertAfter == HWND_TOPMOST) {
        return "HWND_TOPMOST";
    }
    if (insertAfter == HWND_NOTOPMOST) {
        return "HWND_NOTOPMOST";
    }
    if (insertAfter == HWND_BOTTOM) {
        return "HWND_BOTTOM";
    }
    return HandleText(insertAfter);
}

}  // namespace win32
