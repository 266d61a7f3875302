#pragma once
// A list of items laid out one after the other inside a container window that the panel
// takes over (SubclassWindow): orientation 0 stacks them from the top, one below the
// other; orientation 1 sets them in a row from the left. Each item keeps the size of
// its layout object; the container's height (orientation 0) or width (1) becomes the
// items' total. The panel holds its items.

#include <cstddef>
#include <memory>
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

    BOOL ProcessWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD msgMapId) override;

    // Takes over a container window: the items of a container taken over before are
    // forgotten. FALSE when it is no library window.
    BOOL TakeOver(HVEXAWND container);

    // Makes an item's window from layout object `objectId` of the module's layouts inside
    // the container and appends the item after the last one (not laid out yet: RelayOut).
    // False, with the item not kept, when there is no container or the window was not
    // made.
    bool AppendItem(const std::shared_ptr<VexaStackPanelItem>& item, UINT objectId, HINSTANCE module);

    // Places the items one after the other from the container's start, in order, and
    // fits the container to them. Items whose window is hidden take no room.
    void RelayOut() const;

    int GetOrientation() const { return m_orientation; }
    std::size_t GetItemCount() const { return m_items.size(); }
    // The item at the index, or an empty pointer.
    std::shared_ptr<VexaStackPanelItem> GetItem(std::size_t index) const;

private:
    int m_orientation = Vertical;
    std::vector<std::shared_ptr<VexaStackPanelItem>> m_items;
};

}  // namespace OQ
