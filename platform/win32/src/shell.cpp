/*
 * Passes notification icon requests to the notification area and journals each with its outcome,
 * refused and null ones included.
 */
#include "win32/shell.h"

#include <algorithm>
#include <string>

#include "desktop.h"
#include "format.h"
#include "journal.h"
#include "journalnames.h"
#include "notificationarea.h"

namespace {

// The optional fields are written only when their flag is set, because the caller need not have
// filled in the others.
std::string RecordText(const NOTIFYICONDATAW& data) {
    std::string text = win32::Arguments(win32::HandleText(data.hWnd), data.uID,
                                        win32::FlagsText(data.uFlags, win32::NotifyIconFlagNames()));
    if ((data.uFlags & NIF_MESSAGE) != 0) {
        text += ", message " + win32::HexText(data.uCallbackMessage);
    }
    if ((data.uFlags & NIF_ICON) != 0) {
        text += ", icon " + win32::HandleText(data.hIcon);
    }
    if ((data.uFlags & NIF_TIP) != 0) {
        // The search stops at the last element of the array, so a tip without a terminator is cut
        // there instead of being read past its end.
        const auto end = std::find(std::begin(data.szTip), std::end(data.szTip) - 1, L'\0');
        text += ", tip " +
                win32::QuotedText(std::wstring_view(data.szTip, static_cast<std::size_t>(end - data.szTip)));
    }
    return text;
}

}  // namespace

extern "C" BOOL Shell_NotifyIconW(DWORD message, NOTIFYICONDATAW* data) {
    // The order of the tests matters: null is ruled out before the data is read, and an NIM_ADD
    // for something that is not a window does not reach the notification area. Other messages skip
    // the window test.
    const bool done = data != nullptr &&
                      (message != NIM_ADD || win32::Desktop::instance().isWindow(data->hWnd)) &&
                      win32::NotificationArea::instance().apply(message, *data);
    const std::string name = win32::NameText(message, win32::NotifyIconMessageNames());
    win32::Journal::instance().record("Shell_NotifyIconW",
                                      data == nullptr ? name + ", null" : name + ", " + RecordText(*data),
                                      win32::BoolText(done));
    return done ? TRUE : FALSE;
}
