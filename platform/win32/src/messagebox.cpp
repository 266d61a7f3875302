/*
 * Answers a message box at once through MessageBoxScript, without drawing a window, then journals
 * the call with its answer.
 */
#include "win32/messagebox.h"

#include "format.h"
#include "journal.h"
#include "journalnames.h"
#include "messageboxscript.h"

extern "C" int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type) {
    const wchar_t* shownCaption = caption != nullptr ? caption : L"Error";
    const int answer =
        win32::MessageBoxScript::instance().show(owner, text != nullptr ? text : L"", shownCaption, type);
    // The journal gets the caller's own pointers, so a caption or text substituted for null
    // reaches only the script's record.
    win32::Journal::instance().record(
        "MessageBoxW",
        win32::Arguments(win32::HandleText(owner), win32::QuotedText(text), win32::QuotedText(caption),
                         win32::MessageBoxTypeText(type)),
        win32::NameText(answer, win32::CommandIdNames()));
    return answer;
}
