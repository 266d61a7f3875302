/*
 * Answers the text messages of an element from its WindowTable record. Plain and localised texts
 * both end in SetText, so an edit control reports a change in either case. Localised texts also
 * leave their id and module in the record.
 */
#include "textprocessing.h"

#include <algorithm>
#include <string>

#include "elementclasses.h"
#include "notices.h"
#include "oq/vexalocalizationhelper.h"
#include "oq/vexamessages.h"
#include "win32/messages.h"
#include "windowtable.h"

namespace OQ {

namespace {

LRESULT SetText(HVEXAWND element, std::wstring text) {
    bool edit = false;
    const bool updated = WindowTable::instance().update(element, [&](WindowTable::Window& window) {
        window.text = std::move(text);
        edit = IsEditClass(window.className);
    });
    // The notice goes out after the update has returned, so a handler that reads the element finds
    // the new text. For an unknown element `edit` stays false and no notice is sent.
    if (edit) {
        SendNotice(element, EN_CHANGE);
    }
    return updated ? TRUE : FALSE;
}

LRESULT SetLocalizedText(HVEXAWND element, WPARAM wParam, LPARAM lParam) {
    const auto found = WindowTable::instance().find(element);
    if (!found) {
        return FALSE;
    }
    const auto id = static_cast<UINT>(wParam);
    // A zero lParam stands for the module kept in the element's own record.
    const HINSTANCE module = lParam != 0 ? reinterpret_cast<HINSTANCE>(lParam) : found->module;
    WindowTable::instance().update(element, [&](WindowTable::Window& window) {
        window.textId = id;
        window.textModule = module;
    });
    return SetText(element,
                   id != 0 ? VEXALocalizationHelper::GetLocalizedCString(module, id) : std::wstring());
}

LRESULT CopyText(HVEXAWND element, WPARAM capacity, LPARAM lParam) {
    const auto found = WindowTable::instance().find(element);
    auto* buffer = reinterpret_cast<wchar_t*>(lParam);
    if (!found || buffer == nullptr || capacity == 0) {
        return 0;
    }
    // The capacity includes the terminating null: "Hello" with a capacity of 4 is copied as "Hel"
    // and the answer is 3.
    const std::size_t count = std::min<std::size_t>(found->text.size(), capacity - 1);
    std::copy_n(found->text.begin(), count, buffer);
    buffer[count] = L'\0';
    return static_cast<LRESULT>(count);
}

}  // namespace

std::optional<LRESULT> TextProcessing(HVEXAWND element, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SETTEXT: {
            const auto text = reinterpret_cast<LPCWSTR>(lParam);
            return SetText(element, text != nullptr ? std::wstring(text) : std::wstring());
        }
        case WM_GETTEXT:
            return CopyText(element, wParam, lParam);
        case WM_GETTEXTLENGTH: {
            const auto found = WindowTable::instance().find(element);
            return found ? static_cast<LRESULT>(found->text.size()) : 0;
        }
        case VEXAM_SETLOCALIZEDTEXT:
            return SetLocalizedText(element, wParam, lParam);
        default:
            // Nothing means that the message is not a text message, which a caller can tell from a
            // handled one answered with 0.
            return std::nullopt;
    }
}

}  // namespace OQ
