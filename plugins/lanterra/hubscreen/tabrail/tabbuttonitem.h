#pragma once
// A button of the hub screen's tab rail, an item of the rail's stack panel: what a tab's
// button (NormalButtonItem) and "More" (MoreButtonItem) share. It holds the icon (layout
// item 20815, which shows the tab's picture once one is set), the text icon 24001 (a short
// text the host may give), the badge 22258 with its number 20195, the label 20197 under
// the icon, the colours of the selected and the normal state, and the placement of these
// parts for the label setting and the colour theme. Made by the rail's stack-panel
// insertion in the library's reference-counted holder (hubscreen/addstackpanelitem.h);
// the library frees it with its window.

#include <memory>
#include <string>

#include "hubscreen/itabbuttonitem.h"
#include "hubscreen/itabpanel.h"
#include "oq/vexabuttont.h"
#include "oq/vexaimaget.h"
#include "oq/vexastackpanelitem.h"
#include "oq/vexastaticext.h"

class TabPanel;

class TabButtonItem : public OQ::VexaStackPanelItem, public ITabButtonItem {
public:
    TabButtonItem() = default;
    ~TabButtonItem() override;
    TabButtonItem(const TabButtonItem&) = delete;
    TabButtonItem& operator=(const TabButtonItem&) = delete;

    // WM_DESTROY lets the icon static go; nothing is handled.
    BOOL ProcessWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD msgMapId) override;
    // The library item's text and value (the TabEntry), the badge's number, the button's
    // hint and the label's text (none for an empty text).
    void Init(const std::wstring& text, void* value) override;

    // The selected look (label colour 0, text icon colour 3) and the normal one (1, 2).
    virtual void Select();
    virtual void Deselect();

    // --- ITabButtonItem ------------------------------------------------------------------
    HVEXAWND GetWindow() const override { return m_hVexaWnd; }
    HVEXAWND GetSecondWindow() const override { return nullptr; }
    bool IsLabelShown() const override { return m_labelShown; }
    void SetBadge(INT count) override;
    void PositionTextIcon(bool show) override;

    // The label shown under the icon (the button 60 or 74 high) or not (48), and the
    // parts placed for it.
    void ShowLabel(bool show);
    // The padding and the horizontal places of badge, text icon and icon for the label
    // setting and the colour theme.
    void ApplyLabelLayout(bool show);
    // The colours of the look the button has now.
    void ApplyThemeColours();
    void PositionIcon(bool show);
    void PositionBadge(bool show);
    // The tab's picture in the icon static (shown), or none (hidden).
    void SetIconImage(std::shared_ptr<OQ::CImageT<1>> image);

    void SetPanel(TabPanel* panel) { m_panel = panel; }
    TabEntry* GetEntry() const { return m_entry; }
    bool IsSelected() const { return m_selected; }

protected:
    HVEXAWND Part(int id) const { return vexaGetDlgItem(m_hVexaWnd, id); }
    void SetPartColour(int part, int colourIndex) const;

    OQ::CVexaButtonT m_badgeText;
    OQ::CVexaStaticExt m_icon;
    TabPanel* m_panel = nullptr;  // not owned
    TabEntry* m_entry = nullptr;  // not owned
    bool m_selected = false;
    bool m_iconAttached = false;
    bool m_labelShown = false;
};
