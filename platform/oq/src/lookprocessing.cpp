/*
 * Stores an element's looks in its WindowTable record and reads some of them back: pictures,
 * colors, font, margins and padding. LookProcessing chooses by message, and the setters hand a
 * change function to Update, which has the table run it on the record. What wParam and lParam
 * mean, a number, a handle or a pointer to the sender's buffer, depends on the message. An empty
 * result tells the caller that the message is not handled here, which differs from an answer of
 * FALSE.
 */
#include "lookprocessing.h"

#include <algorithm>

#include "elementclasses.h"
#include "oq/gxfont.h"
#include "oq/vexamessages.h"
#include "windowtable.h"

namespace OQ {

namespace {

// The callers' lambdas capture their arguments by reference, so the table has to run the change
// before update returns. Its bool becomes the answer to the message.
LRESULT Update(HVEXAWND element, const std::function<void(WindowTable::Window&)>& change) {
    return WindowTable::instance().update(element, change) ? TRUE : FALSE;
}

LRESULT SetColor(HVEXAWND element, WPARAM wParam, LPARAM lParam) {
    const auto color = static_cast<DWORD>(lParam);
    return Update(element, [&](WindowTable::Window& window) {
        // For an edit class wParam is a frame width, otherwise it is the key of a text color: 2
        // makes the frame 2 wide in one case and sets entry 2 of textColors in the other.
        if (IsEditClass(window.className)) {
            window.frameWidth = static_cast<int>(wParam);
            window.frameColor = color;
        } else {
            window.textColors[wParam] = color;
        }
    });
}

// One buffer serves both directions: it is read for VEXAM_SETMARGINS and written for
// VEXAM_GETMARGINS. The message carries no length, so the sender must provide room for as many
// floats as the record's margins hold.
LRESULT Margins(HVEXAWND element, UINT message, LPARAM lParam) {
    auto* values = reinterpret_cast<float*>(lParam);
    if (values == nullptr) {
        return FALSE;
    }
    return Update(element, [&](WindowTable::Window& window) {
        if (message == VEXAM_SETMARGINS) {
            std::copy_n(values, window.margins.size(), window.margins.begin());
        } else {
            std::copy(window.margins.begin(), window.margins.end(), values);
        }
    });
}

LRESULT SetPadding(HVEXAWND element, LPARAM lParam) {
    const auto* values = reinterpret_cast<const float*>(lParam);
    if (values == nullptr) {
        return FALSE;
    }
    return Update(element, [&](WindowTable::Window& window) {
        // As with the margins, the sender's buffer must hold as many floats as the record's
        // padding.
        std::copy_n(values, window.padding.size(), window.padding.begin());
    });
}

LRESULT SetFont(HVEXAWND element, WPARAM wParam, LPARAM redraw) {
    const auto* font = reinterpret_cast<const GXFont*>(wParam);
    if (font == nullptr) {
        return FALSE;
    }
    // The font is turned into text up front, so the record keeps its own string and does not
    // depend on the sender's GXFont afterwards.
    const std::wstring text = FontText(*font);
    return Update(element, [&](WindowTable::Window& window) {
        window.font = text;
        // A redraw is only counted here; an lParam of 0 changes the font and leaves the count as
        // it was.
        window.invalidations += redraw != 0 ? 1 : 0;
    });
}

LRESULT GetFont(HVEXAWND element, WPARAM wParam) {
    // wParam must point to a std::wstring, which is cleared first so that an old value cannot end
    // the search below.
    auto* font = reinterpret_cast<std::wstring*>(wParam);
    if (font == nullptr) {
        return FALSE;
    }
    font->clear();
    // Climbs from the element through its parents until a record has a font, so an element without
    // one reports its nearest ancestor's. When the climb runs out of windows the string stays
    // empty and the answer is still TRUE.
    for (auto window = WindowTable::instance().find(element); window && font->empty();
         window = WindowTable::instance().find(window->parent)) {
        *font = window->font;
    }
    return TRUE;
}

}  // namespace

std::optional<LRESULT> LookProcessing(HVEXAWND element, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case VEXAM_SETPICTURE:
            return Update(element, [&](WindowTable::Window& window) {
                window.picture = static_cast<UINT>(wParam);
                window.pictureModule = reinterpret_cast<HINSTANCE>(lParam);
            });
        case VEXAM_SETFOREPICTURE:
            return Update(element, [&](WindowTable::Window& window) {
                window.forePicture = static_cast<UINT>(wParam);
                window.forePictureModule = reinterpret_cast<HINSTANCE>(lParam);
            });
        case VEXAM_SETFOREPICTURESIZE:
            return Update(element, [&](WindowTable::Window& window) {
                // The width travels in wParam and the height in lParam.
                window.forePictureSize = SIZE{static_cast<LONG>(wParam), static_cast<LONG>(lParam)};
            });
        case VEXAM_SETPADDING:
            return SetPadding(element, lParam);
        case VEXAM_SETFONT:
            return SetFont(element, wParam, lParam);
        case VEXAM_GETFONT:
            return GetFont(element, wParam);
        case VEXAM_SETCOLOR:
            return SetColor(element, wParam, lParam);
        case VEXAM_SETMARGINS:
        case VEXAM_GETMARGINS:
            return Margins(element, message, lParam);
        default:
            return std::nullopt;
    }
}

}  // namespace OQ
