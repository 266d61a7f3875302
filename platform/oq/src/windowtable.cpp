/*
 * Keeps one record for each library window and answers questions about the trees they form.
 * Records link to each other by handle (parent, top, children), and each link is followed through
 * locate. The public methods that touch the records take m_lock, which is not recursive, while the
 * private helpers expect it to be held already; a public method called from inside another would
 * block on itself. Trees enter through add, addDialog and addObject and leave through removeTree,
 * which hands back the message maps for the caller to detach once the lock is free.
 */
#include "windowtable.h"

#include <algorithm>

namespace OQ {

WindowTable& WindowTable::instance() {
    static WindowTable table;
    return table;
}

// The index can store iterators because a std::map keeps them valid while other records are
// inserted or erased. Each new record has to pass through here, or locate will not find it.
void WindowTable::remember(Windows::iterator record) { m_index.emplace(record->first, record); }

// A null handle is in no index entry and gives end, which is how the walks up the parents stop
// above the top.
WindowTable::Windows::iterator WindowTable::locate(HVEXAWND handle) {
    const auto found = m_index.find(handle);
    return found == m_index.end() ? m_windows.end() : found->second;
}

WindowTable::Windows::const_iterator WindowTable::locate(HVEXAWND handle) const {
    const auto found = m_index.find(handle);
    return found == m_index.end() ? m_windows.end() : Windows::const_iterator(found->second);
}

// Counting before use makes the first handle 1, so null is never given out. Rising handles also
// keep m_windows in order of creation.
HVEXAWND WindowTable::nextHandle() { return reinterpret_cast<HVEXAWND>(++m_lastHandle); }

HVEXAWND WindowTable::add(HWND native, int dpi) {
    const std::lock_guard lock(m_lock);
    const HVEXAWND handle = nextHandle();
    Window window;
    window.native = native;
    window.dpi = dpi;
    // A lone window is its own top, so find and hostOf read its native window from this same
    // record.
    window.top = handle;
    remember(m_windows.emplace(handle, std::move(window)).first);
    return handle;
}

// Stores the element and then, recursively, everything below it, so a parent has a lower handle
// than its children. The same origin is subtracted at each depth, which puts all rectangles of the
// tree in one coordinate system. A null top means that the element is itself the top.
HVEXAWND WindowTable::addElement(const LayoutElement& layout, HVEXAWND parent, HVEXAWND top,
                                 const VEXARECTF& origin, HINSTANCE module) {
    const HVEXAWND handle = nextHandle();
    Window window;
    window.parent = parent;
    window.top = top != nullptr ? top : handle;
    window.number = layout.number;
    window.id = layout.id;
    window.className = layout.className;
    window.rect = VEXARECTF{layout.rect.left - origin.left, layout.rect.top - origin.top,
                            layout.rect.right - origin.left, layout.rect.bottom - origin.top};
    window.visible = layout.visible;
    window.enabled = layout.enabled;
    window.margins = layout.margins;
    window.padding = layout.padding;
    window.layoutCode = layout.layoutCode;
    window.font = layout.font;
    window.picture = layout.background;
    window.pictureModule = layout.background != 0 ? module : nullptr;
    window.forePicture = layout.forePicture;
    window.forePictureModule = layout.forePicture != 0 ? module : nullptr;
    window.forePictureSize = layout.forePictureSize;
    window.hosted = layout.native;
    window.module = module;
    window.text = layout.text;
    window.hint = layout.hint;
    window.accText = layout.accText;
    remember(m_windows.emplace(handle, window).first);
    std::vector<HVEXAWND> children;
    for (const LayoutElement& child : layout.children) {
        children.push_back(addElement(child, handle, window.top, origin, module));
    }
    // The list is filled in only after the recursion, because the children get their handles
    // there.
    locate(handle)->second.children = std::move(children);
    return handle;
}

HVEXAWND WindowTable::addDialog(const LayoutElement& layout, UINT templateId, int dpi, HINSTANCE module,
                                CWndMsgMap* handler) {
    const std::lock_guard lock(m_lock);
    // Using the dialog's own rectangle as origin puts its top left corner at 0,0: with the dialog
    // at 10,20, a child at 30,50 is stored at 20,30.
    const HVEXAWND top = addElement(layout, nullptr, nullptr, layout.rect, module);
    Window& window = locate(top)->second;
    // DPI is kept on the top alone; find copies it into what it returns for the elements below.
    window.dpi = dpi;
    window.templateId = templateId;
    window.delegates.push_back(handler);
    return top;
}

HVEXAWND WindowTable::addObject(const LayoutElement& layout, HVEXAWND parent, HINSTANCE module,
                                CWndMsgMap* factory, bool takesNotices) {
    const std::lock_guard lock(m_lock);
    const auto found = locate(parent);
    if (found == m_windows.end()) {
        return nullptr;
    }
    // addElement subtracts the origin, so the negated position adds the parent's offset: in a
    // parent at left 100, an object at left 8 is stored at 8 - (-100) = 108.
    const VEXARECTF origin{-found->second.rect.left, -found->second.rect.top, 0, 0};
    const HVEXAWND handle = addElement(layout, parent, found->second.top, origin, module);
    locate(parent)->second.children.push_back(handle);
    Window& window = locate(handle)->second;
    window.objectWindow = takesNotices;
    if (factory != nullptr) {
        window.delegates.push_back(factory);
    }
    return handle;
}

bool WindowTable::bindNative(HVEXAWND top, HWND native) {
    const std::lock_guard lock(m_lock);
    const auto it = locate(top);
    // Only the top of a tree can be bound, since its elements take their native window from it.
    if (it == m_windows.end() || it->second.top != top) {
        return false;
    }
    it->second.native = native;
    m_dialogs[native] = top;
    return true;
}

HVEXAWND WindowTable::dialogOf(HWND native) const {
    const std::lock_guard lock(m_lock);
    const auto it = m_dialogs.find(native);
    return it == m_dialogs.end() ? nullptr : it->second;
}

HVEXAWND WindowTable::firstDialog(UINT templateId) const {
    const std::lock_guard lock(m_lock);
    // The map runs in order of creation, so the oldest match wins.
    for (const auto& [handle, window] : m_windows) {
        if (window.templateId == templateId && window.top == handle) {
            return handle;
        }
    }
    return nullptr;
}

HVEXAWND WindowTable::firstHostedBy(HWND native) const {
    const std::lock_guard lock(m_lock);
    for (const auto& [handle, window] : m_windows) {
        if (window.native == native && window.top == handle) {
            return handle;
        }
    }
    return nullptr;
}

std::optional<WindowTable::Window> WindowTable::find(HVEXAWND handle) const {
    const std::lock_guard lock(m_lock);
    const auto it = locate(handle);
    if (it == m_windows.end()) {
        return std::nullopt;
    }
    // The result is a copy: changing it does not change the table, which takes update. For an
    // element, the native window and DPI come from its top.
    Window window = it->second;
    const Window& top = locate(window.top)->second;
    window.native = top.native;
    window.dpi = top.dpi;
    return window;
}

std::optional<HWND> WindowTable::hostOf(HVEXAWND handle) const {
    const std::lock_guard lock(m_lock);
    const auto it = locate(handle);
    if (it == m_windows.end()) {
        return std::nullopt;
    }
    return locate(it->second.top)->second.native;
}

bool WindowTable::read(HVEXAWND handle, const std::function<void(const Window&)>& look) const {
    const std::lock_guard lock(m_lock);
    const auto it = locate(handle);
    if (it == m_windows.end()) {
        return false;
    }
    look(it->second);
    return true;
}

// The change runs with the lock held, so it must not call back into the table. It edits the stored
// record itself, where an element's native window and DPI are not filled in from its top.
bool WindowTable::update(HVEXAWND handle, const std::function<void(Window&)>& change) {
    const std::lock_guard lock(m_lock);
    const auto it = locate(handle);
    if (it == m_windows.end()) {
        return false;
    }
    change(it->second);
    return true;
}

bool WindowTable::setDpi(HVEXAWND handle, int dpi) {
    const std::lock_guard lock(m_lock);
    const auto it = locate(handle);
    if (it == m_windows.end()) {
        return false;
    }
    // Written to the top whichever window of the tree is given, so the whole tree changes at once.
    locate(it->second.top)->second.dpi = dpi;
    return true;
}

HVEXAWND WindowTable::findDescendant(HVEXAWND handle, UINT id) const {
    const std::lock_guard lock(m_lock);
    const auto it = locate(handle);
    // The search starts with the children, so the window itself is never the result.
    return it == m_windows.end() ? nullptr : findBelow(it->second, id);
}

// Depth first in layout order, stopping at the first match, so that an element near the
// top of a large tree is found without walking the rest.
HVEXAWND WindowTable::findBelow(const Window& window, UINT id) const {
    for (const HVEXAWND child : window.children) {
        const auto it = locate(child);
        if (it == m_windows.end()) {
            continue;
        }
        // An id of 0 means that the element has none, so a search for 0 can match by number only.
        if (it->second.number == id || (it->second.id != 0 && it->second.id == id)) {
            return child;
        }
        if (const HVEXAWND below = findBelow(it->second, id)) {
            return below;
        }
    }
    return nullptr;
}

// Lists a window ahead of everything below it. removeTree depends on this order when it reverses
// the maps.
void WindowTable::collect(HVEXAWND handle, std::vector<HVEXAWND>& into) const {
    const auto it = locate(handle);
    if (it == m_windows.end()) {
        return;
    }
    into.push_back(handle);
    for (const HVEXAWND child : it->second.children) {
        collect(child, into);
    }
}

std::vector<HVEXAWND> WindowTable::subtree(HVEXAWND handle) const {
    std::vector<HVEXAWND> result;
    const std::lock_guard lock(m_lock);
    collect(handle, result);
    return result;
}

bool WindowTable::isShownInTree(HVEXAWND handle) const {
    const std::lock_guard lock(m_lock);
    for (auto it = locate(handle); it != m_windows.end(); it = locate(it->second.parent)) {
        // The top of a tree is as visible as its native window, which the caller asks.
        if (it->second.parent == nullptr) {
            return true;
        }
        if (!it->second.visible) {
            return false;
        }
    }
    // Reached only when the handle, or a parent on the way up, is not in the table.
    return false;
}

bool WindowTable::subclass(HVEXAWND handle, CWndMsgMap* delegate) {
    const std::lock_guard lock(m_lock);
    const auto it = locate(handle);
    if (delegate == nullptr || it == m_windows.end()) {
        return false;
    }
    std::vector<CWndMsgMap*>& delegates = it->second.delegates;
    // A map appears at most once per window, so one unsubclass takes it off completely.
    if (std::find(delegates.begin(), delegates.end(), delegate) != delegates.end()) {
        return false;
    }
    delegates.push_back(delegate);
    return true;
}

bool WindowTable::unsubclass(HVEXAWND handle, CWndMsgMap* delegate) {
    const std::lock_guard lock(m_lock);
    const auto it = locate(handle);
    return it != m_windows.end() && std::erase(it->second.delegates, delegate) != 0;
}

bool WindowTable::isSubclassedBy(HVEXAWND handle, CWndMsgMap* delegate) const {
    const std::lock_guard lock(m_lock);
    const auto it = locate(handle);
    if (it == m_windows.end()) {
        return false;
    }
    const std::vector<CWndMsgMap*>& delegates = it->second.delegates;
    return std::find(delegates.begin(), delegates.end(), delegate) != delegates.end();
}

// The handles are collected before anything is erased, because the walk needs the children lists.
// If the root has maps a and b and its child has c, they are gathered as a, b, c and returned as
// c, b, a. An unknown root gives an empty list and changes nothing.
std::vector<CWndMsgMap*> WindowTable::removeTree(HVEXAWND root) {
    std::vector<HVEXAWND> tree;
    std::vector<CWndMsgMap*> delegates;
    const std::lock_guard lock(m_lock);
    collect(root, tree);
    if (tree.empty()) {
        return delegates;
    }
    // A top has a null parent, which locate turns into end, so there is no list to take it off.
    const auto parent = locate(locate(root)->second.parent);
    if (parent != m_windows.end()) {
        std::erase(parent->second.children, root);
    }
    for (const HVEXAWND handle : tree) {
        const Window& window = locate(handle)->second;
        delegates.insert(delegates.end(), window.delegates.begin(), window.delegates.end());
        const auto dialog = m_dialogs.find(window.native);
        // The native window may have been bound to another dialog since; that newer entry has to
        // stay.
        if (dialog != m_dialogs.end() && dialog->second == handle) {
            m_dialogs.erase(dialog);
        }
        // Both entries go together, as an index entry left behind would hold an iterator to an
        // erased record. The reference to the record is not used after this.
        m_index.erase(handle);
        m_windows.erase(handle);
    }
    std::reverse(delegates.begin(), delegates.end());
    return delegates;
}

HVEXAWND WindowTable::noticeTarget(HVEXAWND element) const {
    const std::lock_guard lock(m_lock);
    const auto self = locate(element);
    if (self == m_windows.end()) {
        return nullptr;
    }
    // The walk starts at the parent, so a window that takes notices is not the target of its own.
    for (auto it = locate(self->second.parent); it != m_windows.end(); it = locate(it->second.parent)) {
        if (it->second.objectWindow || it->second.stacksItems) {
            return it->first;
        }
    }
    return nullptr;
}

std::optional<std::size_t> WindowTable::indexAmongSiblings(HVEXAWND handle, const Window& window,
                                                           const std::vector<HVEXAWND>& siblings) {
    // The hint is checked against the list before it is used, so a stale one costs a search but
    // cannot give a wrong index. It is written even through const methods, which relies on the
    // caller holding the lock.
    if (window.siblingHint < siblings.size() && siblings[window.siblingHint] == handle) {
        return window.siblingHint;
    }
    const auto found = std::find(siblings.begin(), siblings.end(), handle);
    if (found == siblings.end()) {
        return std::nullopt;
    }
    window.siblingHint = static_cast<std::size_t>(found - siblings.begin());
    return window.siblingHint;
}

HVEXAWND WindowTable::sibling(HVEXAWND handle, int step) const {
    const std::lock_guard lock(m_lock);
    const auto self = locate(handle);
    if (self == m_windows.end()) {
        return nullptr;
    }
    const auto parent = locate(self->second.parent);
    if (parent == m_windows.end()) {
        return nullptr;
    }
    const std::vector<HVEXAWND>& siblings = parent->second.children;
    const std::optional<std::size_t> index = indexAmongSiblings(handle, self->second, siblings);
    if (!index) {
        return nullptr;
    }
    // Signed arithmetic lets a step before the first child show up as negative: index 0 with step
    // -1 gives -1, which the check below turns into null.
    const auto target = static_cast<std::ptrdiff_t>(*index) + step;
    if (target < 0 || target >= static_cast<std::ptrdiff_t>(siblings.size())) {
        return nullptr;
    }
    const HVEXAWND found = siblings[static_cast<std::size_t>(target)];
    // The neighbour learns its own index, so the next step of the walk finds it at once instead of
    // searching the list.
    locate(found)->second.siblingHint = static_cast<std::size_t>(target);
    return found;
}

std::vector<HVEXAWND> WindowTable::children(HVEXAWND handle) const {
    const std::lock_guard lock(m_lock);
    const auto it = locate(handle);
    return it == m_windows.end() ? std::vector<HVEXAWND>() : it->second.children;
}

HVEXAWND WindowTable::lastChild(HVEXAWND handle) const {
    const std::lock_guard lock(m_lock);
    const auto it = locate(handle);
    return it == m_windows.end() || it->second.children.empty() ? nullptr : it->second.children.back();
}

bool WindowTable::moveAmongSiblings(HVEXAWND handle, HVEXAWND insertAfter) {
    const std::lock_guard lock(m_lock);
    const auto self = locate(handle);
    // A window cannot follow itself: once it is taken off the list below, there would be no place
    // to find.
    if (self == m_windows.end() || insertAfter == handle) {
        return false;
    }
    const auto parent = locate(self->second.parent);
    if (parent == m_windows.end()) {
        return false;
    }
    std::vector<HVEXAWND>& siblings = parent->second.children;
    const bool last = insertAfter == VEXA_HWND_BOTTOM;
    // The target is checked before the list is touched, so a refused move leaves the order as it
    // was.
    if (insertAfter != nullptr && !last &&
        std::find(siblings.begin(), siblings.end(), insertAfter) == siblings.end()) {
        return false;
    }
    // The window is taken out before the place is looked up, since removal shifts those behind it.
    // Moving A after C in A, B, C, D leaves B, C, D, gives place 2 and ends as B, C, A, D.
    std::erase(siblings, handle);
    auto place = siblings.begin();
    if (last) {
        place = siblings.end();
    } else if (insertAfter != nullptr) {
        place = std::find(siblings.begin(), siblings.end(), insertAfter) + 1;
    }
    // The index is taken before the insertion, which may invalidate the iterator.
    self->second.siblingHint = static_cast<std::size_t>(place - siblings.begin());
    siblings.insert(place, handle);
    return true;
}

bool WindowTable::isEnabledInTree(HVEXAWND handle) const {
    const std::lock_guard lock(m_lock);
    for (auto it = locate(handle); it != m_windows.end(); it = locate(it->second.parent)) {
        // The top of a tree is as enabled as its native window, which the caller asks.
        if (it->second.parent == nullptr) {
            return true;
        }
        // One disabled parent is enough: an enabled button inside a disabled group gives false.
        if (!it->second.enabled) {
            return false;
        }
    }
    return false;
}

// m_lastHandle is kept, so a handle from before the clearing does not come to name a new window.
// The message maps are dropped without being returned, unlike in removeTree.
void WindowTable::clear() {
    const std::lock_guard lock(m_lock);
    m_index.clear();
    m_windows.clear();
    m_dialogs.clear();
}

}  // namespace OQ
