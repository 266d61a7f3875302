/*
 * Decides what a message box returns and records each box shown. An answer queued beforehand is
 * used first, in the order of queueing, and the default button applies when the queue is empty.
 * One mutex guards both the queue and the record, so boxes are recorded in the order in which they
 * took their answers.
 */
#include "messageboxscript.h"

#include "win32/messagebox.h"

namespace win32 {
namespace {

std::vector<int> Buttons(UINT type) {
    switch (type & 0xF) {
        case MB_OK:
            return {IDOK};
        case MB_OKCANCEL:
            return {IDOK, IDCANCEL};
        case MB_ABORTRETRYIGNORE:
            return {IDABORT, IDRETRY, IDIGNORE};
        case MB_YESNOCANCEL:
            return {IDYES, IDNO, IDCANCEL};
        case MB_YESNO:
            return {IDYES, IDNO};
        case MB_RETRYCANCEL:
            return {IDRETRY, IDCANCEL};
        case MB_CANCELTRYCONTINUE:
            return {IDCANCEL, IDTRYAGAIN, IDCONTINUE};
        default:
            return {};
    }
}

}  // namespace

int DefaultMessageBoxAnswer(UINT type) {
    const std::vector<int> buttons = Buttons(type);
    if (buttons.empty()) {
        return 0;
    }
    // The default button's number sits in bits 8 to 11, counted from 0. MB_YESNOCANCEL with
    // MB_DEFBUTTON2 gives 1, hence IDNO; MB_OK with MB_DEFBUTTON3 gives 2, beyond its single
    // button, hence IDOK.
    const std::size_t index = (type & 0xF00) >> 8;
    return index < buttons.size() ? buttons[index] : buttons.front();
}

MessageBoxScript& MessageBoxScript::instance() {
    static MessageBoxScript script;
    return script;
}

int MessageBoxScript::show(HWND owner, std::wstring text, std::wstring caption, UINT type) {
    std::lock_guard lock(m_mutex);
    int answer = DefaultMessageBoxAnswer(type);
    // A type with unknown buttons returns 0 and leaves the queue alone, so the answer waits for
    // the next box. A queued answer is not compared with the buttons the box has.
    if (answer != 0 && !m_answers.empty()) {
        answer = m_answers.front();
        m_answers.pop_front();
    }
    m_shown.push_back(sim::MessageBoxRecord{owner, std::move(text), std::move(caption), type, answer});
    return answer;
}

void MessageBoxScript::queueAnswer(int answer) {
    std::lock_guard lock(m_mutex);
    m_answers.push_back(answer);
}

std::vector<sim::MessageBoxRecord> MessageBoxScript::shown() const {
    std::lock_guard lock(m_mutex);
    return m_shown.toVector();
}

std::size_t MessageBoxScript::droppedShown() const {
    std::lock_guard lock(m_mutex);
    return m_shown.dropped();
}

void MessageBoxScript::reset() {
    std::lock_guard lock(m_mutex);
    m_answers.clear();
    m_shown.clear();
}

}  // namespace win32
