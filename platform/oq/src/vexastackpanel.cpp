/*
 * Turns a library window into a list whose item windows are laid out one after the other. TakeOver
 * subclasses the container and flags it in WindowTable, AppendItem and CountItem mark its child
 * windows as items, and the walks read their order straight from the container's children. Items
 * are held in two ways: m_items shares ownership of those the panel created, while m_counted keeps
 * raw pointers that get one Release each. TakeOver comes first, since without a container the
 * panel has no items to find.
 */
#include "oq/vexastackpanel.h"

#include "notices.h"
#include "stacklayout.h"
#include "win32/messages.h"
#include "windowtable.h"

namespace OQ {

VexaStackPanel::VexaStackPanel(int orientation) : m_orientation(orientation) {}

VexaStackPanel::~VexaStackPanel() { ReleaseCountedItems(); }

BOOL VexaStackPanel::ProcessWindowMessage(HWND /*window*/, UINT message, WPARAM wParam, LPARAM lParam,
                                          LRESULT& result, DWORD msgMapId) {
    if (msgMapId != 0 || m_hVexaWnd == nullptr) {
        return FALSE;
    }
    switch (message) {
        case WM_COMMAND:
            SendCommandFor(m_hVexaWnd, wParam, lParam);
            result = 0;
            return TRUE;
        case WM_DESTROY:
            // The set is emptied here, so the destructor's later call releases nothing twice.
            // FALSE leaves the message unconsumed.
            ReleaseCountedItems();
            return FALSE;
        default:
            return FALSE;
    }
}

BOOL VexaStackPanel::TakeOver(HVEXAWND container) {
    if (!WindowTable::instance().find(container)) {
        return FALSE;
    }
    // The old container loses its flag while m_hVexaWnd still names it. From here on a failure no
    // longer restores the old list: if subclassing fails, the former items are already let go.
    if (m_hVexaWnd != nullptr) {
        WindowTable::instance().update(m_hVexaWnd,
                                       [](WindowTable::Window& window) { window.stacksItems = false; });
    }
    UnsubclassWindow();
    m_items.clear();
    ReleaseCountedItems();
    if (!SubclassWindow(container)) {
        return FALSE;
    }
    WindowTable::instance().update(container, [this](WindowTable::Window& window) {
        window.stacksItems = true;
        window.stackOrientation = m_orientation;
    });
    return TRUE;
}

bool VexaStackPanel::IsItem(HVEXAWND window) const {
    if (window == nullptr || m_hVexaWnd == nullptr) {
        return false;
    }
    bool item = false;
    WindowTable::instance().read(window, [this, &item](const WindowTable::Window& record) {
        // Only direct children count, so an item of a list nested inside this one is not taken for
        // one of ours.
        item = record.stackItem && record.parent == m_hVexaWnd;
    });
    return item;
}

// The first item from `window` on (itself included), stepping over the container's
// other children; null when there is none.
HVEXAWND VexaStackPanel::ItemFrom(HVEXAWND window, int step) const {
    while (window != nullptr && !IsItem(window)) {
        window = WindowTable::instance().sibling(window, step);
    }
    return window;
}

HVEXAWND VexaStackPanel::GetFirstItem() const {
    return m_hVexaWnd != nullptr ? ItemFrom(vexaGetWindow(m_hVexaWnd, VEXAGW_CHILD), 1) : nullptr;
}

HVEXAWND VexaStackPanel::GetNextItem(HVEXAWND item) const {
    return IsItem(item) ? ItemFrom(WindowTable::instance().sibling(item, 1), 1) : nullptr;
}

HVEXAWND VexaStackPanel::GetPrevItem(HVEXAWND item) const {
    return IsItem(item) ? ItemFrom(WindowTable::instance().sibling(item, -1), -1) : nullptr;
}

HVEXAWND VexaStackPanel::GetLastItem() const {
    return m_hVexaWnd != nullptr ? ItemFrom(WindowTable::instance().lastChild(m_hVexaWnd), -1) : nullptr;
}

// Gives the index at which an item of this position belongs: before the first item with a greater
// one, so equals keep their order of arrival. With positions 10, 20, 30, asking for 20 gives 2 and
// asking for 40 gives 3. Items without a position still count towards the index.
int VexaStackPanel::DetermineItemPosition(int position) const {
    int index = 0;
    for (HVEXAWND item = GetFirstItem(); item != nullptr; item = GetNextItem(item), ++index) {
        auto* listed = static_cast<VexaStackPanelItem*>(vexaGetTag(item));
        // The tag may point to anything, so it is looked up in m_counted before it is
        // dereferenced.
        if (m_counted.count(listed) != 0 && listed->HasPosition() && listed->GetPosition() > position) {
            return index;
        }
    }
    return index;
}

void VexaStackPanel::CountItem(VexaStackPanelItem& item) {
    if (item.m_hVexaWnd == nullptr || vexaGetParent(item.m_hVexaWnd) != m_hVexaWnd) {
        return;
    }
    // No reference is added here: the panel's one later Release uses up a reference that already
    // exists. Counting an item twice leaves one entry.
    m_counted.insert(&item);
    MarkAsItem(item.m_hVexaWnd);
}

void VexaStackPanel::MarkAsItem(HVEXAWND window) {
    WindowTable::instance().update(window, [](WindowTable::Window& record) { record.stackItem = true; });
}

BOOL VexaStackPanel::DeleteItem(HVEXAWND item) {
    if (!IsItem(item)) {
        return FALSE;
    }
    std::erase_if(m_items, [item](const auto& held) { return held->m_hVexaWnd == item; });
    auto* listed = static_cast<VexaStackPanelItem*>(vexaGetTag(item));
    // Only an item found in m_counted gets Uninitialize and Release; otherwise the tag is dropped
    // unread.
    if (m_counted.erase(listed) == 0) {
        listed = nullptr;
    } else {
        listed->Uninitialize();
    }
    vexaDestroyWindow(item);
    // The panel's reference is given up only after the window is destroyed, so it still holds the
    // object during the destruction.
    if (listed != nullptr) {
        listed->Release();
    }
    MoveList();
    return TRUE;
}

std::size_t VexaStackPanel::GetItemCount() const { return m_counted.size() + m_items.size(); }

void VexaStackPanel::MoveList() const {
    if (m_hVexaWnd != nullptr) {
        LayOutStack(m_hVexaWnd);
    }
}

bool VexaStackPanel::AppendItem(const std::shared_ptr<VexaStackPanelItem>& item, UINT objectId,
                                HINSTANCE module) {
    if (m_hVexaWnd == nullptr || item == nullptr || item->Create(m_hVexaWnd, objectId, module) == nullptr) {
        return false;
    }
    m_items.push_back(item);
    MarkAsItem(item->m_hVexaWnd);
    return true;
}

std::shared_ptr<VexaStackPanelItem> VexaStackPanel::GetItem(std::size_t index) const {
    // The index follows the order of AppendItem calls and covers m_items alone, not the counted
    // items or the order of the windows.
    return index < m_items.size() ? m_items[index] : nullptr;
}

void VexaStackPanel::ReleaseCountedItems() {
    std::set<VexaStackPanelItem*> counted;
    // Swapping first leaves m_counted empty, so a Release that leads back into the panel cannot
    // disturb this loop or release an item again.
    counted.swap(m_counted);
    for (VexaStackPanelItem* item : counted) {
        item->Release();
    }
}

}  // namespace OQ
