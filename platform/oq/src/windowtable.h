#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "layoutelement.h"
#include "oq/sim.h"
#include "oq/vexaapi.h"
#include "oq/wndmsgmap.h"

namespace OQ {

// The library windows of the process: the tops of trees, each hosted by a native window
// (a dialog's is bound once its native window exists), and the elements below them. The
// lock guards the table only; nothing is called while it is held.
class WindowTable {
public:
    struct Window {
        // The hosting native window and the tree's DPI; an element's are its top's.
        HWND native = nullptr;
        int dpi = 0;
        HVEXAWND parent = nullptr;
        HVEXAWND top = nullptr;
        std::vector<HVEXAWND> children;
        UINT number = 0;
        UINT id = 0;
        // The id was given by code (vexaSetDlgCtrlID): the control's notices name it by it.
        bool idGiven = false;
        std::wstring className;
        // Elements: in the client coordinates of the hosting native window, 96 dpi.
        VEXARECTF rect;
        bool visible = true;
        bool enabled = true;
        // Style bits besides WS_VISIBLE and WS_DISABLED (vexaSetStyle).
        DWORD style = 0;
        // What code tagged the window with (vexaSetTag); null when untagged.
        void* tag = nullptr;
        // The window holds the list of a stack panel (VexaStackPanel::TakeOver): its
        // children that are items are laid out one after the other in the orientation,
        // and the notices below it come to it. A layout is queued once while one is pending.
        bool stacksItems = false;
        int stackOrientation = 0;
        bool stackLayoutPending = false;
        // The window is an item of such a list (the panel made or counted it).
        bool stackItem = false;
        // Where the window last stood among its parent's children: a sibling walk starts
        // looking there, so walking a long list stays linear.
        mutable std::size_t siblingHint = 0;
        std::wstring text;
        std::wstring hint;
        std::wstring accText;
        // The picture that VEXAM_SETPICTURE set: its number and module.
        UINT picture = 0;
        HINSTANCE pictureModule = nullptr;
        int check = 0;
        // The module whose layout the window was made from (null: none).
        HINSTANCE module = nullptr;
        // The last VEXAM_SETLOCALIZEDTEXT: string id and module.
        UINT textId = 0;
        HINSTANCE textModule = nullptr;
        // VEXAM_SETCOLOR: text colours by button state (others: under 0), an edit's frame.
        std::map<WPARAM, DWORD> textColors;
        int frameWidth = 0;
        DWORD frameColor = 0;
        std::array<float, 4> margins{};
        std::array<float, 4> padding{};
        UINT layoutCode = 0;
        std::wstring font;
        // A button's fore picture: number, module and size.
        UINT forePicture = 0;
        HINSTANCE forePictureModule = nullptr;
        SIZE forePictureSize{0, 0};
        // The layout gives the element a native window of its own; `host` is that window
        // once it is made (ElementHosts), null before.
        bool hosted = false;
        HWND host = nullptr;
        std::optional<sim::ElementSnapshot::Image> image;
        int invalidations = 0;
        // A "dummy" element's hosted native window of another library (VEXAM_HOSTWINDOW);
        // null when none.
        HWND hostedWindow = nullptr;
        // Made by vexaCreateByObjectID with a factory: its controls' notices come here
        // (a stack panel's plain items pass them on).
        bool objectWindow = false;
        // The message maps that subclass the window, in the order they subclassed it.
        std::vector<CWndMsgMap*> delegates;
        // A dialog's template; 0 for every other window.
        UINT templateId = 0;
        // The image that a static shows as its background (CVexaStaticExt::SetBkPicPtr),
        // as the image describes itself; empty when none.
        std::wstring backgroundImage;
        // The result a dialog was ended with (vexaEndDialog); nothing while it runs.
        std::optional<INT_PTR> dialogResult;
    };

    static WindowTable& instance();

    // A lone window over a native window.
    HVEXAWND add(HWND native, int dpi);
    // A dialog's tree from its template, subclassed by `handler`; its native window is
    // bound later. Returns the top.
    HVEXAWND addDialog(const LayoutElement& layout, UINT templateId, int dpi, HINSTANCE module,
                       CWndMsgMap* handler);
    // A window made from a layout object inside `parent`, at the object's layout position
    // moved by the parent's, subclassed by `factory` (none when null), taking its
    // controls' notices when `takesNotices`; appended to the parent's children. Null when
    // the parent is no window.
    HVEXAWND addObject(const LayoutElement& layout, HVEXAWND parent, HINSTANCE module, CWndMsgMap* factory,
                       bool takesNotices);
    bool bindNative(HVEXAWND top, HWND native);
    // The dialog hosted by the native window, or null.
    HVEXAWND dialogOf(HWND native) const;
    // The first live dialog made from the template, or null.
    HVEXAWND firstDialog(UINT templateId) const;
    // The first top of a tree hosted by the native window, or null.
    HVEXAWND firstHostedBy(HWND native) const;

    std::optional<Window> find(HVEXAWND handle) const;
    // The native window that hosts the window's tree (null while a dialog's is unbound);
    // nothing when it is no window.
    std::optional<HWND> hostOf(HVEXAWND handle) const;
    // Runs `look` on the window's own record under the lock, without copying it (its
    // native window and DPI are left as stored: a top's); false when it is no window.
    // `look` calls nothing of the library.
    bool read(HVEXAWND handle, const std::function<void(const Window&)>& look) const;
    // Changes the window's record under the lock; false when it is no window.
    bool update(HVEXAWND handle, const std::function<void(Window&)>& change);
    bool setDpi(HVEXAWND handle, int dpi);
    // The first descendant, depth first, whose id or number is `id`.
    HVEXAWND findDescendant(HVEXAWND handle, UINT id) const;
    // The window and every window below it, depth first.
    std::vector<HVEXAWND> subtree(HVEXAWND handle) const;
    // Whether the window and every parent below the top of its tree are visible (the
    // top's visibility is its native window's).
    bool isShownInTree(HVEXAWND handle) const;

    bool subclass(HVEXAWND handle, CWndMsgMap* delegate);
    bool unsubclass(HVEXAWND handle, CWndMsgMap* delegate);
    bool isSubclassedBy(HVEXAWND handle, CWndMsgMap* delegate) const;

    // Forgets the window and every window below it, taking it off its parent's children;
    // returns the message maps that subclassed them, those of the windows further down
    // first, in the order to detach them: an object that goes when it is detached (a
    // reference-counted window object) may own the maps of windows below its own.
    std::vector<CWndMsgMap*> removeTree(HVEXAWND root);
    // The nearest window above the element that was made with a factory or holds a stack
    // panel's list, or null.
    HVEXAWND noticeTarget(HVEXAWND element) const;
    // The window's sibling `step` places after it (negative: before it) among its
    // parent's children, or null.
    HVEXAWND sibling(HVEXAWND handle, int step) const;
    // The window's children in order, and its last child (null when it has none).
    std::vector<HVEXAWND> children(HVEXAWND handle) const;
    HVEXAWND lastChild(HVEXAWND handle) const;
    // Moves the window among its siblings: first for a null `insertAfter`, last for
    // VEXA_HWND_BOTTOM, right after `insertAfter` when that is a sibling; false (nothing
    // moved) otherwise.
    bool moveAmongSiblings(HVEXAWND handle, HVEXAWND insertAfter);
    // Whether the window and every window above it below the top are enabled.
    bool isEnabledInTree(HVEXAWND handle) const;
    void clear();

private:
    HVEXAWND nextHandle();
    HVEXAWND addElement(const LayoutElement& layout, HVEXAWND parent, HVEXAWND top, const VEXARECTF& origin,
                        HINSTANCE module);
    void collect(HVEXAWND handle, std::vector<HVEXAWND>& into) const;
    HVEXAWND findBelow(const Window& window, UINT id) const;
    // The window's index among its parent's children (checking the hint first), or none.
    static std::optional<std::size_t> indexAmongSiblings(HVEXAWND handle, const Window& window,
                                                         const std::vector<HVEXAWND>& siblings);

    using Windows = std::map<HVEXAWND, Window>;
    // The record of the window through the index (end when it is no window): a lookup
    // costs the same however many windows there are.
    Windows::iterator locate(HVEXAWND handle);
    Windows::const_iterator locate(HVEXAWND handle) const;
    void remember(Windows::iterator record);

    mutable std::mutex m_lock;
    // In the order the windows were made, for the searches that want the first; the
    // index finds a record by its handle.
    Windows m_windows;
    std::unordered_map<HVEXAWND, Windows::iterator> m_index;
    std::map<HWND, HVEXAWND> m_dialogs;
    std::uintptr_t m_lastHandle = 0;
};

}  // namespace OQ
