#include "oq/vexaeditext.h"

#include <string>

#include "plekcoreutils/stringutils.h"
#include "win32/messages.h"
#include "windowtable.h"

namespace OQ {

namespace {

// Overwrites the characters so that no copy of the clear text stays behind.
void Wipe(std::string& text) {
    volatile char* characters = text.data();
    for (std::size_t index = 0; index < text.size(); ++index) {
        characters[index] = '\0';
    }
    text.clear();
}

void Wipe(std::wstring& text) {
    volatile wchar_t* characters = text.data();
    for (std::size_t index = 0; index < text.size(); ++index) {
        characters[index] = L'\0';
    }
    text.clear();
}

}  // namespace

BOOL CVexaEditExt::ProcessWindowMessage(HWND /*window*/, UINT message, WPARAM /*wParam*/, LPARAM /*lParam*/,
                                        LRESULT& /*result*/, DWORD /*msgMapId*/) {
    // A new text other than the stand-in is the user's own: the remembered password no
    // longer stands.
    if (message == WM_SETTEXT && !m_showingDummy) {
        m_dummy = false;
    }
    return FALSE;
}

void CVexaEditExt::SetDummyPasswordMode(bool on) {
    if (m_hVexaWnd == nullptr || on == m_dummy) {
        return;
    }
    if (!on) {
        m_dummy = false;
        SetWindowText(std::wstring());
        return;
    }
    m_dummy = true;
    m_showingDummy = true;
    SetWindowText(DummyPasswordText);
    m_showingDummy = false;
}

void CVexaEditExt::SetClearText(const char* characters, std::size_t length) {
    if (m_hVexaWnd == nullptr) {
        return;
    }
    std::string utf8(characters != nullptr ? characters : "", characters != nullptr ? length : 0);
    std::wstring wide = PlekCoreUtils::toWideString(utf8);
    Wipe(utf8);
    SetWindowText(wide);
    Wipe(wide);
}

void CVexaEditExt::CopyTextTo(TextSink sink, void* target) const {
    if (m_dummy) {
        return;
    }
    auto found = WindowTable::instance().find(m_hVexaWnd);
    if (!found || found->text.empty()) {
        return;
    }
    std::string utf8 = PlekCoreUtils::toString(found->text);
    Wipe(found->text);
    sink(target, utf8.data(), utf8.size());
    Wipe(utf8);
}

}  // namespace OQ
