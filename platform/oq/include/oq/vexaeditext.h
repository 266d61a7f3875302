#pragma once
// An edit that this object subclasses (SubclassWindow), for texts that must not travel
// as plain text: a password. Its text is read as a secure string, and it has a
// dummy-password mode in which it stands for a remembered password: the edit shows a
// stand-in text of eight bullets (so it counts as filled) and its secure text is empty,
// since the remembered password is not the edit's. Any other change of the text (the
// user typing, WM_SETTEXT) ends the mode. The object's message map sees the edit's
// messages before the library; it handles none of them. Its text is written from a
// secure string too.

#include <cstddef>

#include "oq/vexaeditbaset.h"
#include "oq/vexawindow.h"
#include "oq/vexawindowbaset.h"

namespace qarn {
class SecureString;
class SecureBuffer;
}  // namespace qarn

namespace OQ {

class CVexaEditExt : public CVexaEditBaseT<CVexaWindowBaseT<CVexaWindow, CWndMsgMap>> {
public:
    // The text the edit shows in dummy-password mode.
    static constexpr const wchar_t* DummyPasswordText = L"\u25CF\u25CF\u25CF\u25CF\u25CF\u25CF\u25CF\u25CF";

    CVexaEditExt() = default;

    BOOL ProcessWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD msgMapId) override;

    // Entering the mode shows the stand-in text; leaving it (only when it was on)
    // empties the edit. Nothing without a window.
    void SetDummyPasswordMode(bool on);
    bool IsDummyPasswordMode() const { return m_dummy; }

    // The edit's text as a secure string (UTF-8 inside): empty in dummy-password mode or
    // without a window. TSecureString is qarn::SecureString, or any type with
    // set(const char*, std::size_t). The library's copy of the clear text is wiped.
    template <class TSecureString = qarn::SecureString>
    TSecureString GetWindowSecureText() const {
        TSecureString secure;
        CopyTextTo([](void* target, const char* characters,
                      std::size_t length) { static_cast<TSecureString*>(target)->set(characters, length); },
                   &secure);
        return secure;
    }

    // Sets the edit's text from a secure string (EN_CHANGE follows, as for any text): the
    // text is decrypted into a buffer that wipes itself, and the library's working copies
    // are wiped. An empty secure string empties the edit. TSecureString is
    // qarn::SecureString, or any type with get(TBuffer&); TBuffer a buffer with c_str()
    // and size(). Nothing without a window.
    template <class TSecureString = qarn::SecureString, class TBuffer = qarn::SecureBuffer>
    void SetWindowSecureText(const TSecureString& text) {
        TBuffer clear;
        text.get(clear);
        SetClearText(clear.c_str(), clear.size());
    }

private:
    using TextSink = void (*)(void* target, const char* characters, std::size_t length);
    // Hands the edit's text, as UTF-8, to the sink, and wipes it; nothing in
    // dummy-password mode, without a window or for an empty text.
    void CopyTextTo(TextSink sink, void* target) const;
    // Sets the text from `length` UTF-8 bytes (none: empty) and wipes the copies made.
    void SetClearText(const char* characters, std::size_t length);

    bool m_dummy = false;
    bool m_showingDummy = false;
};

}  // namespace OQ
