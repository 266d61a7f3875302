#pragma once
// Simulation controls of the window class library: library windows and their DPI, the
// system DPI, the dialogs made from layout templates and their elements, the user's
// mouse on an element, what the screen reader was asked to read, and the current
// language of the localisation. Used by tests and by the simulated client, never by
// the plug-in.

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "oq/vexaapi.h"
#include "oq/vexadragdrop.h"

namespace OQ::sim {

// A new library window hosted by `native`, reporting `dpi` (0: unknown). Handles are
// never reused.
HVEXAWND createWindow(HWND native, int dpi = 0);

// The DPI that the window's tree reports from now on; false when it is no library
// window.
bool setDpi(HVEXAWND window, int dpi);

// The system DPI: what dialogs are made at and what CVexaAppExt::GetDpiForWindow answers
// for no window. 96 at the start.
inline constexpr int DefaultSystemDpi = 96;
void setSystemDpi(int dpi);

// The first live dialog, in creation order, made from that template; null when none.
HVEXAWND findDialog(UINT templateId);

// The result the dialog was ended with (vexaEndDialog); nothing while it runs or for a
// handle that is no dialog.
std::optional<INT_PTR> dialogResult(HVEXAWND dialog);

// The top of the first library tree, in creation order, that the native window hosts (a
// dialog's, or one made by createWindow); null when it hosts none.
HVEXAWND hostedWindow(HWND native);

// One library window as the simulated client shows it.
struct ElementSnapshot {
    HVEXAWND handle = nullptr;
    HVEXAWND parent = nullptr;
    UINT number = 0;  // element number in the layout (0 for a window made by createWindow)
    UINT id = 0;      // id attribute, 0 when it has none
    std::wstring className;
    VEXARECTF rect;     // as vexaGetWindowRect gives it
    std::wstring text;  // a password edit's as it shows it: one bullet per character
    std::wstring hint;
    std::wstring accText;
    UINT picture = 0;  // as VEXAM_SETPICTURE set it; 0 when none
    HINSTANCE pictureModule = nullptr;
    bool visible = false;  // as vexaGetStyle's WS_VISIBLE
    int check = 0;
    bool enabled = true;  // as vexaGetStyle's WS_DISABLED (clear)
    // The style bits besides WS_VISIBLE and WS_DISABLED (vexaSetStyle), e.g. ES_CENTER.
    DWORD style = 0;
    // The string id of the last VEXAM_SETLOCALIZEDTEXT (0: none), and its module.
    UINT textId = 0;
    HINSTANCE textModule = nullptr;
    // Colours of VEXAM_SETCOLOR: a button's text colour by state, any other element's
    // text colour under 0; an edit's frame.
    std::map<WPARAM, DWORD> textColors;
    int frameWidth = 0;
    DWORD frameColor = 0;
    // Left, top, right, bottom (VEXAM_SETMARGINS, else the layout's), and the paddings
    // (VEXAM_SETPADDING, else the layout's).
    std::array<float, 4> margins{};
    std::array<float, 4> padding{};
    // The layout code (vexaSetLayOut, else the layout's; 0: none) and the font
    // ("Segoe UI:13": VEXAM_SETFONT, else the layout's; empty: none of its own).
    UINT layoutCode = 0;
    std::wstring font;
    // A button's fore picture, its module and size (SetForePic, SetForePicSize, else the
    // layout's; 0: none).
    UINT forePicture = 0;
    HINSTANCE forePictureModule = nullptr;
    SIZE forePictureSize{0, 0};
    // The native window of its own that the layout gives it ("native"), null otherwise.
    HWND host = nullptr;
    // The last photo of a cropped image (VexaCroppedImage::setImage).
    struct Image {
        std::vector<unsigned char> bytes;
        int photoType = 0;
        int pixels = 0;
        bool operator==(const Image&) const = default;
    };
    std::optional<Image> image;
    // Requests to draw it again (vexaInvalidateRect).
    int invalidations = 0;
    // Where the image it shows as its background came from (CVexaStaticExt::SetBkPicPtr:
    // a file's path, a resource stream's name); empty when none.
    std::wstring backgroundImage;
    // Whether code tagged it (vexaSetTag).
    bool tagged = false;
    // Whether a message map subclasses it (a factory's object included).
    bool subclassed = false;
    // The native window that a "dummy" element hosts (VEXAM_HOSTWINDOW); null when none.
    HWND hosted = nullptr;
};

// The window and every library window below it, depth first in layout order; empty for
// a handle that is no library window.
std::vector<ElementSnapshot> elements(HVEXAWND window);

// The user's mouse on an element of a dialog: the dialog first gets
// WM_CONTROL_MOUSE_NOTIFY with the mouse message, `keys` and `point` (in the element's
// client coordinates); when it leaves the handled flag FALSE the element handles the
// mouse message (a push button sends its dialog WM_COMMAND with its id and BN_CLICKED
// on WM_LBUTTONUP; a radio button checks itself and unchecks its checked sibling radio
// buttons, a check box toggles, both before that command). False, with nothing sent,
// when the element is not in a dialog, or it, one of its parents or the dialog's native
// window is hidden or disabled.
bool mouse(HVEXAWND element, UINT message, POINT point = {}, UINT keys = 0);

// A left click in the middle of the element: WM_LBUTTONDOWN, then WM_LBUTTONUP, each as
// mouse() sends it. False when the element cannot be clicked.
bool click(HVEXAWND element);

// The user typing into an edit (class "edit" or "passwordedit"): the edit's text becomes
// `text`, as WM_SETTEXT makes it (the edit's message maps see it first), and the edit
// tells its window EN_CHANGE. False, with nothing sent, when the element is no edit or
// it cannot be reached as mouse() says, or it or a parent is disabled.
bool typeText(HVEXAWND edit, const std::wstring& text);

// The user pressing Enter with the keyboard focus on `element`: the window its notices
// go to (oq/vexaeditbaset.h) receives WM_COMMAND with IDOK (1) and lParam 0. False, with
// nothing sent, when the element cannot be reached as typeText() says.
bool pressEnter(HVEXAWND element);
// The user pressing Escape there: WM_COMMAND with IDCANCEL (2), as pressEnter.
bool pressEscape(HVEXAWND element);

// The user drags content over a dialog (oq/vexadragdrop.h): its native window gets
// VEXAM_DRAGENTER, then `overs` times VEXAM_DRAGOVER, then VEXAM_DROP when `drop` is set
// and VEXAM_DRAGLEAVE otherwise, each with lParam pointing to (a copy of) `record`. The
// answers, in that order: the effects the dialog would take on entering and over it,
// then the drop's or the leave's. The cursor stays where it is (win32::sim::moveMouse
// puts it over the dialog). Empty, with nothing sent, for a window that is no dialog.
std::vector<LRESULT> playDrag(HVEXAWND dialog, VEXADROPINFO record, int overs, bool drop);

// What the screen reader was asked to read, in order.
struct Announcement {
    HVEXAWND window = nullptr;
    std::wstring text;
};
std::vector<Announcement> announcements();
// How many went to keep the last 10,000, since the last reset.
std::size_t droppedAnnouncements();

// The language at the start: English.
inline constexpr std::string_view DefaultLanguage = "en";

// Makes `language` (a language tag such as "en" or "de", letters compared without
// regard to case) the current language, whose string sets the localisation helper reads.
void setLanguage(std::string language);

// Makes English the current language again.
void resetLanguage();

// One layout resource loaded for a module (CVexaApp::LoadVexaResource), with the option
// it was loaded with.
struct LoadedResource {
    HINSTANCE module = nullptr;
    std::wstring name;  // in upper case
    LONG_PTR option = 0;
};
// Every resource loaded now, module by module, each module's in load order.
std::vector<LoadedResource> loadedResources();

// A skin loaded for a module (CVexaApp::LoadVexaResource with no layout name): the
// module, the resource name in upper case and the skin's own name.
struct LoadedSkin {
    HINSTANCE module = nullptr;
    std::wstring resource;
    std::wstring name;
};
// The module's skin now: the last one loaded, until the module's resources are
// unloaded; nothing when it has none.
std::optional<LoadedSkin> currentSkin(HINSTANCE module);
// Every skin loaded since the last reset, in order.
std::vector<LoadedSkin> skinLoads();
// How many went to keep the last 10,000, since the last reset.
std::size_t droppedSkinLoads();

// The Direct2D context (oq/direct2dcontext.h): whether it is set up now, at which DPI
// (0 when not), and every call it received, in order ("initDirect2D(96)",
// "uninitDirect2D()"; the last 10,000), with how many went to keep those.
bool isDirect2dInitialised();
int direct2dDpi();
std::vector<std::string> direct2dCalls();
std::size_t droppedDirect2dCalls();

// Every vexaChangeFrame since the last reset, in order: the frame and the flags.
struct FrameChange {
    HVEXAWND frame = nullptr;
    UINT flags = 0;
    bool operator==(const FrameChange&) const = default;
};
std::vector<FrameChange> frameChanges();  // the last 10,000
std::size_t droppedFrameChanges();

// The images of oq/vexaimage.h not released yet.
std::size_t liveImages();

// Forgets every library window, loaded resource and skin, image, stream, focus, application value,
// announcement, frame change and Direct2D call without sending anything, makes the system DPI 96,
// the default theme current and English the current language again.
void reset();

}  // namespace OQ::sim
