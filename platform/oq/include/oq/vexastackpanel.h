#pragma once
// A list of items laid out one after the other inside a container window that the panel
// takes over (TakeOver): orientation 0 stacks them from the top, one below the other;
// orientation 1 sets them in a row from the left, as it does items given the layout
// flags 0x11 (a panel of arrangement 3) whatever the orientation. The items are the
// container's child windows, in their order (vexaGetWindow; vexaSetWindowPos without
// SWP_NOZORDER moves one among them). Each keeps its own size; the container's height
// (orientation 0) or width (1) becomes the shown items' total, laid out again on
// MoveList and, once after the current message, whenever an item is shown, hidden or
// resized. Other children of the container (its layout's own) are no items: they stay
// where they are.
//
// Two ways to fill it: AppendItem makes a plain item that the panel holds in shared
// ownership; or the caller makes an item's window inside the container itself (with
// vexaCreateByObjectID and the item as factory), places it (vexaSetWindowPos; the
// insertion index of DetermineItemPosition) and lists it with CountItem, after which the
// panel holds the item's first reference (an item in an OQ::CRefWindow holder) until the
// item is deleted (DeleteItem), the container's window goes, or the panel goes.
//
// The notices of the items (WM_COMMAND from an item's button, or from the controls
// inside a plain item) come to the panel's message map first; what it leaves, the
// panel's own processing passes on to the window the container's own notices go to.

#include <cstddef>
#include <memory>
#include <set>
#include <vector>

#include "oq/vexastackpanelitem.h"
#include "oq/vexawindow.h"
#include "oq/vexawindowbaset.h"

namespace OQ {

class VexaStackPanel : public CVexaWindowBaseT<CVexaWindow, CWndMsgMap> {
public:
    static constexpr int Vertical = 0;
    static constexpr int Horizontal = 1;

    explicit VexaStackPanel(int orientation);
    // Gives back the references of the items it counted.
    virtual ~VexaStackPanel();

    // The panel's own processing: an item's notice (WM_COMMAND) goes on to where the
    // container's own notices go (answer 0, handled); WM_DESTROY of the container gives
    // back the counted items' references (not handled). Everything else is not handled.
    BOOL ProcessWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD msgMapId) override;

    // Takes over a container window: the items of a container taken over before are
    // forgotten. FALSE when it is no library window.
    BOOL TakeOver(HVEXAWND container);

    // The arrangement value, the caller's (0 at first): the layout flags that the items of
    // this panel are given.
    void SetArrangement(int arrangement) { m_arrangement = arrangement; }
    int GetArrangement() const { return m_arrangement; }

    // The items in order: the first, the one after or before an item, the last; null at
    // either end, without a container or for a window that is no item of the panel.
    virtual HVEXAWND GetFirstItem() const;
    virtual HVEXAWND GetNextItem(HVEXAWND item) const;
    virtual HVEXAWND GetPrevItem(HVEXAWND item) const;
    virtual HVEXAWND GetLastItem() const;

    // Where an item with that position goes: the index of the first item whose own
    // position (VexaStackPanelItem::SetPosition) is greater, passing over items without
    // one; the number of items when there is none.
    int DetermineItemPosition(int position) const;

    // Lists an item whose window the caller made in the container: counted, and its
    // first reference held by the panel from now on. Nothing for an item whose window is
    // not in the container.
    void CountItem(VexaStackPanelItem& item);
    // Destroys the item's window and gives back the panel's reference of it. FALSE for a
    // window that is no item of the panel.
    BOOL DeleteItem(HVEXAWND item);
    // The items listed (CountItem, AppendItem) and not deleted.
    std::size_t GetItemCount() const;

    // Lays the items out now (MoveList and RelayOut are one).
    void MoveList() const;
    void RelayOut() const { MoveList(); }

    // Makes a plain item's window from layout object `objectId` of the module's layouts
    // inside the container, after the last item, and holds the item (laid out with the
    // next MoveList). False, with the item not kept, when there is no container or the
    // window was not made.
    bool AppendItem(const std::shared_ptr<VexaStackPanelItem>& item, UINT objectId, HINSTANCE module);
    int GetOrientation() const { return m_orientation; }
    // The item appended at the index, or an empty pointer.
    std::shared_ptr<VexaStackPanelItem> GetItem(std::size_t index) const;

private:
    bool IsItem(HVEXAWND window) const;
    HVEXAWND ItemFrom(HVEXAWND window, int step) const;
    static void MarkAsItem(HVEXAWND window);
    void ReleaseCountedItems();

    int m_orientation = Vertical;
    int m_arrangement = 0;
    std::vector<std::shared_ptr<VexaStackPanelItem>> m_items;
    std::set<VexaStackPanelItem*> m_counted;
};

}  // namespace OQ
