/*
 * Keeps one rail button's look and geometry in step with its selection, badge, icon, label setting
 * and colour theme. Init has to run first: it stores the tab entry and finds the badge's number,
 * without which SetBadge does nothing. ShowLabel measures the label, sets the button's height and
 * places the text icon, icon and badge; ApplyLabelLayout goes after it to put in the horizontal
 * values of the distinct theme. The selected and label flags remember the last state, so that a
 * theme change or a new picture can be applied later.
 */
#include "hubscreen/tabrail/tabbuttonitem.h"

#include "com/bstrholder.h"
#include "common/pluginmodule.h"
#include "hubscreen/tabrail/tabbuttonlook.h"
#include "oq/gxtext.h"
#include "oq/skincolorutils.h"
#include "oq/vexamessages.h"
#include "text/displayhelpers.h"
#include "win32/messages.h"
#include "win32/window.h"

namespace {

constexpr int kIcon = 20815;
constexpr int kTextIconElement = 24000;
constexpr int kTextIcon = 24001;
constexpr int kBadge = 22258;
constexpr int kBadgeNumber = 20195;
constexpr int kLabelContainer = 20809;
constexpr int kTabLabelElement = 20196;
constexpr int kLabel = 20197;
constexpr int kMoreLabelElement = 20855;
// Skin colours: the label selected and not, the text icon not selected and selected.
constexpr int kLabelSelected = 0;
constexpr int kLabelNormal = 1;
constexpr int kTextIconNormal = 2;
constexpr int kTextIconSelected = 3;
constexpr UINT kLabelMeasureFormat = 0x48810;
constexpr float kLabelBoxWidth = 70;
// Equal to TabLabelHeight for one line, so a measured height above 14 means that the label
// wrapped; the two values have to change together.
constexpr float kOneLineHeight = 14;
constexpr UINT kResize = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE;
constexpr UINT kMove = SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE;
constexpr UINT kKeepPlace = SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER;

void ShowPart(HVEXAWND part, bool shown) {
    vexaSetWindowPos(part, nullptr, 0, 0, 0, 0, kKeepPlace | (shown ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
}

void SetPadding(HVEXAWND window, float left, float top) {
    float padding[4] = {left, top, 0, 0};
    vexaSendMessage(window, VEXAM_SETPADDING, 0, reinterpret_cast<LPARAM>(padding));
}

VEXARECTF RectOf(HVEXAWND window) {
    VEXARECTF rect;
    vexaGetWindowRect(window, &rect);
    return rect;
}

bool IsShown(HVEXAWND window) { return (vexaGetStyle(window) & WS_VISIBLE) != 0; }

}  // namespace

TabButtonItem::~TabButtonItem() { m_icon.Detach(); }

BOOL TabButtonItem::ProcessWindowMessage(HWND, UINT message, WPARAM, LPARAM, LRESULT& result, DWORD msgMapId) {
    // Clearing the flag lets a later SetIconImage attach the icon static again. FALSE is returned
    // even then, so the message counts as unhandled and goes on.
    if (msgMapId == 0 && message == WM_DESTROY && m_iconAttached) {
        m_icon.Detach();
        m_iconAttached = false;
        result = 0;
    }
    return FALSE;
}

void TabButtonItem::Init(const std::wstring& text, void* value) {
    OQ::VexaStackPanelItem::Init(text, value);
    m_entry = static_cast<TabEntry*>(value);
    m_badgeText = OQ::CVexaButtonT(Part(kBadgeNumber));
    const LPARAM shown = text.empty() ? 0 : reinterpret_cast<LPARAM>(text.c_str());
    vexaSendMessage(m_hVexaWnd, VEXAM_SETHINT, 0, shown);
    vexaSendMessage(Part(kLabel), WM_SETTEXT, 0, shown);
}

// The skin colour is looked up at the moment of the call, so after a theme change the colours have
// to be sent again, as ApplyThemeColours does.
void TabButtonItem::SetPartColour(int part, int colourIndex) const {
    vexaSendMessage(Part(part), VEXAM_SETCOLOR, 0, static_cast<LPARAM>(SkinColorUtils::GetThemeSkinColor(colourIndex)));
}

void TabButtonItem::Select() {
    SetPartColour(kLabel, kLabelSelected);
    SetPartColour(kTextIcon, kTextIconSelected);
    m_selected = true;
}

void TabButtonItem::Deselect() {
    SetPartColour(kLabel, kLabelNormal);
    SetPartColour(kTextIcon, kTextIconNormal);
    m_selected = false;
}

void TabButtonItem::ApplyThemeColours() {
    SetPartColour(kLabel, m_selected ? kLabelSelected : kLabelNormal);
    SetPartColour(kTextIcon, m_selected ? kTextIconSelected : kTextIconNormal);
}

// 0 hides the badge; below 0 it shows without a number.
void TabButtonItem::SetBadge(INT count) {
    if (m_badgeText.IsNull()) {
        return;
    }
    const HVEXAWND badge = Part(kBadge);
    if (count == 0) {
        ShowPart(m_badgeText, false);
        ShowPart(badge, false);
        return;
    }
    OQ::CVexaButtonT(badge).SetForePic(BadgePictureFor(count), PluginModule::Instance());
    ShowPart(badge, true);
    // The holder has to live through the WM_SETTEXT below, which is given its raw pointer.
    const com::Bstr text = com::Bstr::Adopt(GetBadgeText(count));
    vexaSendMessage(m_badgeText, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.Get()));
    ShowPart(m_badgeText, true);
}

// A label of two lines makes the button 74 high, one line 60, none 48.
void TabButtonItem::ShowLabel(bool show) {
    m_labelShown = show;
    VEXARECTF client;
    vexaGetClientRect(m_hVexaWnd, &client);
    const float width = client.right - client.left;
    // The theme is left out here: with a label in the distinct theme this sets a left padding of
    // 23, and ApplyLabelLayout has to follow to make it 33.
    const TabButtonParts parts = TabButtonPartsFor(show, false);
    SetPadding(m_hVexaWnd, parts.paddingLeft, parts.paddingTop);
    if (show) {
        const std::wstring text = vexaGetWindowText(Part(kTabLabelElement));
        bool twoLines = false;
        // Without a text in 20196 nothing is measured, so the button gets the one-line height of
        // 60.
        if (text.empty()) {
            ShowPart(Part(kMoreLabelElement), true);
            ShowPart(Part(kLabel), true);
        } else {
            std::wstring font;
            vexaSendMessage(Part(kLabel), VEXAM_GETFONT, reinterpret_cast<WPARAM>(&font), 0);
            OQ::GXApp* graphics = gxGetApp20190409();
            // The graphics object comes from a global accessor, so the label's font is set only
            // between SaveState and RestoreState; otherwise it would stay set for later
            // measurements.
            graphics->SaveState();
            graphics->SetMeasureFont(font);
            // The text is laid out in a box 70 wide: a height of 28, for example, gives two lines,
            // a container 28 high and a button 74 high.
            twoLines = gxTextCreate(text, kLabelMeasureFormat, kLabelBoxWidth, kOneLineHeight)->GetHeight() >
                       kOneLineHeight;
            graphics->RestoreState();
            const HVEXAWND container = Part(kLabelContainer);
            ShowPart(container, true);
            vexaSetWindowPos(container, nullptr, 0, 0, width, static_cast<float>(TabLabelHeight(twoLines)), kResize);
        }
        vexaSetWindowPos(m_hVexaWnd, nullptr, 0, 0, width, static_cast<float>(TabButtonHeight(true, twoLines)),
                         kResize);
    } else {
        ShowPart(Part(kLabelContainer), false);
        ShowPart(Part(kMoreLabelElement), false);
        vexaSetWindowPos(m_hVexaWnd, nullptr, 0, 0, width, static_cast<float>(TabButtonHeight(false, false)),
                         kResize);
    }
    PositionTextIcon(show);
    PositionIcon(show);
    PositionBadge(show);
}

void TabButtonItem::ApplyLabelLayout(bool show) {
    const TabButtonParts parts = TabButtonPartsFor(show, SkinColorUtils::IsDistinctTheme());
    SetPadding(m_hVexaWnd, parts.paddingLeft, parts.paddingTop);
    // Only the horizontal places change; each part keeps its own top. With the button's left at
    // 10, a label and the distinct theme, the badge goes to 54, the text icon to 45.5 and the icon
    // to 44.
    const VEXARECTF button = RectOf(m_hVexaWnd);
    for (const auto& [part, x] : {std::pair{kBadge, parts.badgeX}, std::pair{kTextIcon, parts.textIconX},
                                  std::pair{kIcon, parts.iconX}}) {
        const HVEXAWND window = Part(part);
        vexaSetWindowPos(window, nullptr, button.left + x, RectOf(window).top, 0, 0, kMove);
    }
}

void TabButtonItem::PositionTextIcon(bool show) {
    const HVEXAWND textIcon = Part(kTextIconElement);
    // A missing or empty text icon is left as it is; otherwise the call below also makes the
    // element visible.
    if (textIcon == nullptr || vexaGetWindowText(textIcon).empty()) {
        return;
    }
    const TabButtonParts parts = TabButtonPartsFor(show, SkinColorUtils::IsDistinctTheme());
    const VEXARECTF button = RectOf(m_hVexaWnd);
    vexaSetWindowPos(textIcon, nullptr, button.left + parts.textIconX, button.top + parts.textIconY, 0, 0,
                     kMove | SWP_SHOWWINDOW);
}

void TabButtonItem::PositionIcon(bool show) {
    const HVEXAWND icon = Part(kIcon);
    // A hidden icon is not moved, so a caller that shows it has to place it afterwards, as
    // SetIconImage does.
    if (!IsShown(icon)) {
        return;
    }
    const TabButtonParts parts = TabButtonPartsFor(show, SkinColorUtils::IsDistinctTheme());
    const VEXARECTF button = RectOf(m_hVexaWnd);
    vexaSetWindowPos(icon, nullptr, button.left + parts.iconX, button.top + parts.iconY, 0, 0, kMove);
}

// With the label the badge is raised above the button's other parts.
void TabButtonItem::PositionBadge(bool show) {
    // The theme does not matter here, as only badgeY is taken, 3 with the label and 7 without; the
    // x is 34 until ApplyLabelLayout moves it.
    const TabButtonParts parts = TabButtonPartsFor(show, false);
    const VEXARECTF button = RectOf(m_hVexaWnd);
    vexaSetWindowPos(Part(kBadge), nullptr, button.left + kBadgeX, button.top + parts.badgeY, 0, 0,
                     show ? SWP_NOSIZE | SWP_NOACTIVATE : kMove);
}

void TabButtonItem::SetIconImage(std::shared_ptr<OQ::CImageT<1>> image) {
    // Attached once and then kept; after a failed attempt the flag stays false and the next call
    // tries again.
    if (!m_iconAttached) {
        m_iconAttached = m_icon.SubclassWindow(Part(kIcon)) != FALSE;
    }
    // Read before the move below, which leaves the pointer empty.
    const bool shown = image != nullptr;
    m_icon.SetBkPicPtr(std::move(image));
    ShowPart(Part(kIcon), shown);
    PositionIcon(m_labelShown);
}
