/*
 * Drives the simulated windows from outside and reports their state. Input is refused unless
 * Reachable accepts the element, and then goes on as messages or commands through the library's
 * own routing, so message maps and notices take part as they would for a user. The functions keep
 * no state here: they work on singletons such as WindowTable, AppState and SkinStore, which
 * reset() empties one after the other.
 */
#include "oq/sim.h"

#include "appstate.h"
#include "direct2drecord.h"
#include "elementclasses.h"
#include "framechanges.h"
#include "imagestore.h"
#include "layoutstore.h"
#include "messagerouter.h"
#include "notices.h"
#include "oq/gxtext.h"
#include "oq/skincolorutils.h"
#include "oq/vexamessages.h"
#include "skinstore.h"
#include "win32/messages.h"
#include "win32/window.h"
#include "windowtable.h"

namespace OQ::sim {

namespace {

// Packs x into the low word and y into the high word, as mouse messages carry them in lParam: the
// point (3, 5) becomes 0x00050003. Each coordinate is cut to 16 bits.
DWORD PackPoint(POINT point) { return MAKELONG(static_cast<WORD>(point.x), static_cast<WORD>(point.y)); }

// Copies the record field by field, but asks for the rectangle and the style by handle. Visible
// and enabled come from the element's style bits alone; whether its parents let the user get at it
// is a matter for Reachable.
ElementSnapshot SnapshotOf(HVEXAWND handle, const WindowTable::Window& window) {
    ElementSnapshot snapshot;
    snapshot.handle = handle;
    snapshot.parent = window.parent;
    snapshot.number = window.number;
    snapshot.id = window.id;
    snapshot.className = window.className;
    vexaGetWindowRect(handle, &snapshot.rect);
    snapshot.text = window.text;
    snapshot.hint = window.hint;
    snapshot.accText = window.accText;
    snapshot.picture = window.picture;
    snapshot.pictureModule = window.pictureModule;
    snapshot.visible = (vexaGetStyle(handle) & WS_VISIBLE) != 0;
    snapshot.check = window.check;
    snapshot.enabled = (vexaGetStyle(handle) & WS_DISABLED) == 0;
    snapshot.style = window.style;
    snapshot.textId = window.textId;
    snapshot.textModule = window.textModule;
    snapshot.textColors = window.textColors;
    snapshot.frameWidth = window.frameWidth;
    snapshot.frameColor = window.frameColor;
    snapshot.margins = window.margins;
    snapshot.padding = window.padding;
    snapshot.layoutCode = window.layoutCode;
    snapshot.font = window.font;
    snapshot.forePicture = window.forePicture;
    snapshot.forePictureModule = window.forePictureModule;
    snapshot.forePictureSize = window.forePictureSize;
    snapshot.host = window.host;
    snapshot.image = window.image;
    snapshot.invalidations = window.invalidations;
    snapshot.backgroundImage = window.backgroundImage;
    snapshot.tagged = window.tag != nullptr;
    snapshot.subclassed = !window.delegates.empty();
    snapshot.hosted = window.hostedWindow;
    // The real text copied above is replaced by one bullet for each character, so "abc" is
    // reported as three bullets: a snapshot shows the length of a password but not its content.
    if (window.className == kPasswordEditClass) {
        snapshot.text.assign(window.text.size(), L'\u25CF');
    }
    return snapshot;
}

// Whether the user can reach the element: an element of a dialog whose native window is
// visible and enabled, shown and enabled itself with every parent.
bool Reachable(HVEXAWND element, const WindowTable::Window& window) {
    // The first test turns away a top window itself, so input goes only to elements below one. The
    // null test has to come before the Win32 calls that take the native handle.
    return window.top != element && window.native != nullptr && IsWindowVisible(window.native) &&
           IsWindowEnabled(window.native) && WindowTable::instance().isShownInTree(element) &&
           WindowTable::instance().isEnabledInTree(element);
}

// A key that a dialog turns into a command (Enter, Escape), pressed with the focus on
// the element.
bool PressCommandKey(HVEXAWND element, int command) {
    const auto found = WindowTable::instance().find(element);
    if (!found || !Reachable(element, *found)) {
        return false;
    }
    // The result of the command is not looked at: true means that the key was delivered, not that
    // the dialog acted on it.
    SendCommandFor(element, static_cast<WPARAM>(command), 0);
    return true;
}

}  // namespace

HVEXAWND createWindow(HWND native, int dpi) { return WindowTable::instance().add(native, dpi); }

bool setDpi(HVEXAWND window, int dpi) { return WindowTable::instance().setDpi(window, dpi); }

void setSystemDpi(int dpi) { AppState::instance().setSystemDpi(dpi); }

HVEXAWND findDialog(UINT templateId) { return WindowTable::instance().firstDialog(templateId); }

// Nothing is the answer both for an unknown dialog and for one whose record holds no result, so a
// caller can't tell the two apart here.
std::optional<INT_PTR> dialogResult(HVEXAWND dialog) {
    const auto found = WindowTable::instance().find(dialog);
    return found ? found->dialogResult : std::nullopt;
}

HVEXAWND hostedWindow(HWND native) {
    return native != nullptr ? WindowTable::instance().firstHostedBy(native) : nullptr;
}

std::vector<ElementSnapshot> elements(HVEXAWND window) {
    std::vector<ElementSnapshot> result;
    // The handles are collected first and looked up one by one, so a handle without a record by
    // then is left out instead of ending the listing.
    for (const HVEXAWND handle : WindowTable::instance().subtree(window)) {
        if (const auto found = WindowTable::instance().find(handle)) {
            result.push_back(SnapshotOf(handle, *found));
        }
    }
    return result;
}

// NotifyControlMessage sees the message first, and the element gets it only when that call returns
// true. The result tells whether the element could be reached, so it is true even when the message
// was held back.
bool mouse(HVEXAWND element, UINT message, POINT point, UINT keys) {
    const auto found = WindowTable::instance().find(element);
    if (!found || !Reachable(element, *found)) {
        return false;
    }
    const DWORD packed = PackPoint(point);
    if (NotifyControlMessage(element, message, keys, packed)) {
        SendToElement(element, message, keys, static_cast<LPARAM>(packed));
    }
    return true;
}

bool typeText(HVEXAWND edit, const std::wstring& text) {
    const auto found = WindowTable::instance().find(edit);
    if (!found || !IsEditClass(found->className) || !Reachable(edit, *found)) {
        return false;
    }
    // The text replaces the old one as a whole rather than key by key: "abc" typed over "x" leaves
    // "abc". When the message reaches TextProcessing, that makes one EN_CHANGE whatever the
    // length. The pointer is into the caller's string and must not be kept after the call.
    SendToElement(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    return true;
}

bool pressEnter(HVEXAWND element) { return PressCommandKey(element, IDOK); }

bool pressEscape(HVEXAWND element) { return PressCommandKey(element, IDCANCEL); }

// Presses and releases the left button at half the client rectangle's right and bottom edges, with
// fractions cut off: 101 by 20 gives (50, 10).
bool click(HVEXAWND element) {
    VEXARECTF client;
    if (!vexaGetClientRect(element, &client)) {
        return false;
    }
    const POINT middle{static_cast<LONG>(client.right / 2), static_cast<LONG>(client.bottom / 2)};
    // Each call looks the element up again. If the press destroys, hides or disables it, the
    // release is not sent and the click returns false.
    return mouse(element, WM_LBUTTONDOWN, middle) && mouse(element, WM_LBUTTONUP, middle);
}

// Plays a whole drag on a dialog's native window and gives the answers in the order sent: with 3
// overs and a drop, one for the enter, three for the overs and one for the drop. Without overs
// there are still two answers. The list is empty when the handle is unknown, has no template or
// has no native window.
std::vector<LRESULT> playDrag(HVEXAWND dialog, VEXADROPINFO record, int overs, bool drop) {
    const auto found = WindowTable::instance().find(dialog);
    if (!found || found->templateId == 0 || found->native == nullptr) {
        return {};
    }
    const auto send = [&](UINT message) {
        // Each message gets a fresh copy of the record, so what a handler writes into it does not
        // reach the next message.
        VEXADROPINFO copy = record;
        return SendMessageW(found->native, message, 0, reinterpret_cast<LPARAM>(&copy));
    };
    std::vector<LRESULT> answers{send(VEXAM_DRAGENTER)};
    for (int over = 0; over < overs; ++over) {
        answers.push_back(send(VEXAM_DRAGOVER));
    }
    answers.push_back(send(drop ? VEXAM_DROP : VEXAM_DRAGLEAVE));
    return answers;
}

std::vector<Announcement> announcements() { return AppState::instance().announcements(); }

std::size_t droppedAnnouncements() { return AppState::instance().droppedAnnouncements(); }

std::vector<LoadedResource> loadedResources() { return LayoutStore::instance().loaded(); }

std::optional<LoadedSkin> currentSkin(HINSTANCE module) { return SkinStore::instance().current(module); }

// The loads come from a bounded journal; droppedSkinLoads tells how many are missing from this
// list.
std::vector<LoadedSkin> skinLoads() { return SkinStore::instance().loads(); }

std::size_t droppedSkinLoads() { return SkinStore::instance().droppedLoads(); }

bool isDirect2dInitialised() { return Direct2dRecord::instance().initialised(); }

int direct2dDpi() { return Direct2dRecord::instance().dpi(); }

std::vector<std::string> direct2dCalls() { return Direct2dRecord::instance().calls(); }

std::size_t droppedDirect2dCalls() { return Direct2dRecord::instance().droppedCalls(); }

std::vector<FrameChange> frameChanges() { return FrameChanges::instance().all(); }

std::size_t liveImages() { return ImageStore::instance().imageCount(); }
std::size_t droppedFrameChanges() { return FrameChanges::instance().dropped(); }

// Any new store with state needs its own line here, or its records carry over into the next run.
// The theme lives in a variable of SkinColorUtils, outside the stores, and so is put back
// separately.
void reset() {
    WindowTable::instance().clear();
    ImageStore::instance().clear();
    gxGetApp20190409()->Reset();
    Direct2dRecord::instance().reset();
    FrameChanges::instance().clear();
    LayoutStore::instance().clear();
    SkinStore::instance().clear();
    AppState::instance().clear();
    SkinColorUtils::SetCurrentTheme(SkinColorUtils::Default);
    resetLanguage();
}

}  // namespace OQ::sim
