#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "layoutelement.h"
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
        std::wstring className;
        // Elements: in the client coordinates of the hosting native window, 96 dpi.
        VEXARECTF rect;
        bool visible = true;
        bool enabled = true;
        std::wstring text;
        std::wstring hint;
        std::wstring accText;
        // The picture that VEXAM_SETPICTURE set: its number and module.
        UINT picture = 0;
        HINSTANCE pictureModule = nullptr;
        int check = 0;
        // The message maps that subclass the window, in the order they subclassed it.
        std::vector<CWndMsgMap*> delegates;
        // A dialog's template; 0 for every other window.
        UINT templateId = 0;
    };

    static WindowTable& instance();

    // A lone window over a native window.
    HVEXAWND add(HWND native, int dpi);
    // A dialog's tree from its template, subclassed by `handler`; its native window is
    // bound later. Returns the top.
    HVEXAWND addDialog(const LayoutElement& layout, UINT templateId, int dpi, CWndMsgMap* handler);
    bool bindNative(HVEXAWND top, HWND native);
    // The dialog hosted by the native window, or null.
    HVEXAWND dialogOf(HWND native) const;
    // The first live dialog made from the template, or null.
    HVEXAWND firstDialog(UINT templateId) const;

    std::optional<Window> find(HVEXAWND handle) const;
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

    // Forgets the tree under `top`; returns the message maps that subclassed it.
    std::vector<CWndMsgMap*> removeTree(HVEXAWND top);
    void clear();

private:
    HVEXAWND nextHandle();
    HVEXAWND addElement(const LayoutElement& layout, HVEXAWND parent, HVEXAWND top, const VEXARECTF& origin);
    void collect(HVEXAWND handle, std::vector<HVEXAWND>& into) const;

    mutable std::mutex m_lock;
    std::map<HVEXAWND, Window> m_windows;
    std::map<HWND, HVEXAWND> m_dialogs;
    std::uintptr_t m_lastHandle = 0;
};

}  // namespace OQ
