// CHubWindow: the first-run tour of the hub screen. The coach-mark windows, their order
// and buttons are the coach-mark manager's; the window describes the coach marks, binds
// them to the hub screen's controls, gives their rectangles and starts the tour once.

#include "common/globalconstants.h"
#include "hubwindow/firstruntour.h"
#include "hubwindow/hubwindow.h"
#include "pluginutils/ftemanager.h"
#include "quelvoutils/configutils.h"
#include "quelvoutils/spellcheck.h"
#include "quelvoutils/stringutils.h"

namespace {

// Describes the coach marks to the process-wide FTEManager, binds them to controls of the hub
// screen and starts the tour if it has not been shown. The descriptions must be registered first,
// because SetUpFte fetches each one by name to attach its target. A target reaches back to
// GetFteTargetRect through a weak reference to the window. ForgetFteMetaData later empties the
// manager, guarded by m_fteDescribed.
constexpr int kUnscaledDpi = 96;

}  // namespace

// The tour is recorded as shown as soon as it starts, whether or not the user finishes it.
void CHubWindow::ShowFirstRunTour() {
    if (!FteEnabled()) {
        return;
    }
    // The descriptions are registered before the check below, so the manager has them even when
    // the tour was shown earlier and does not start now.
    InitFteMetaData();
    if (!m_configService) {
        return;
    }
    const std::shared_ptr<QarnUnified::ConfigValue> shown =
        m_configService->getConfigValue(ConfigKeys::MainFTEShown);
    // The tour runs when the value is undefined or equals FALSEStr. Any other defined value counts
    // as shown.
    if (shown->isDefined() && !shown->equals(quelvoutils::ConfigUtils::FALSEStr)) {
        return;
    }
    SetUpFte();
    m_configService->setConfigValue(ConfigKeys::MainFTEShown, quelvoutils::ConfigUtils::TRUEStr);
}

// The tour is on by default: only automation mode or a defined EnableFTE equal to False turns it
// off. An undefined value or a missing configuration service leaves it on.
bool CHubWindow::FteEnabled() const {
    if (m_runtime != nullptr && m_runtime->IsAutomationMode()) {
        HostLog({m_runtime, LogLevel::Trace, "CHubWindow::FteEnabled"}, L"Test Mode, do not show FTE.");
        return false;
    }
    if (m_configService) {
        const std::shared_ptr<QarnUnified::ConfigValue> enabled =
            m_configService->getConfigValue(ConfigKeys::EnableFTE);
        if (enabled->isDefined() && enabled->equals(SettingValues::False)) {
            HostLog({m_runtime, LogLevel::Trace, "CHubWindow::FteEnabled"},
                    L"EnableFTE = false, do not show FTE.");
            return false;
        }
    }
    return true;
}

void CHubWindow::InitFteMetaData() {
    std::vector<std::shared_ptr<pluginutils::FTEMetaData>> marks;
    for (const FirstRunCoachMark& mark : kFirstRunCoachMarks) {
        auto record = std::make_shared<pluginutils::FTEMetaData>();
        record->name = mark.name;
        record->id = mark.id;
        record->text = LocalizedText(mark.textStringId);
        record->placement = mark.placement;
        record->option = 1;
        marks.push_back(std::move(record));
    }
    // Without a runtime the UI language is unknown and the layout falls back to left to right.
    const bool rightToLeft =
        m_runtime != nullptr && quelvoutils::SpellCheck::isRtlLanguage(m_runtime->GetUILanguage());
    pluginutils::FTEManager::Instance()->Init(std::move(marks), LocalizedText(kFteNextString),
                                              LocalizedText(kFteGotItString), LocalizedText(kFteSkipString),
                                              rightToLeft);
    // Records that the manager now holds data from this window; without this flag
    // ForgetFteMetaData would return without clearing it.
    m_fteDescribed = true;
}

// The manager lives as long as the process: it keeps nothing of this window, whose code
// may be unloaded before the process ends.
void CHubWindow::ForgetFteMetaData() {
    if (!m_fteDescribed) {
        return;
    }
    pluginutils::FTEManager* manager = pluginutils::FTEManager::Instance();
    // The tour is emptied before the descriptions it was built from are replaced by an empty set.
    manager->SetUp({});
    manager->Init({}, std::wstring(), std::wstring(), std::wstring(), false);
    m_fteDescribed = false;
}

// Without a runtime the mode is empty, which does not match Phone_Mode, so the tour for the other
// modes is used.
void CHubWindow::SetUpFte() {
    const std::wstring mode =
        m_runtime != nullptr ? com::Bstr::Adopt(m_runtime->GetProductMode()).Str() : std::wstring();
    std::vector<std::shared_ptr<pluginutils::FTEMetaData>> tour;
    for (const FirstRunCoachMark& mark :
         FirstRunTour(quelvoutils::caseInsensitiveStringEquals(mode, L"Phone_Mode"))) {
        // A mark whose description the manager does not know is left out; the remaining marks keep
        // their order.
        if (std::shared_ptr<pluginutils::FTEMetaData> bound = BindFteTarget(mark.name, mark.targetId)) {
            tour.push_back(std::move(bound));
        }
    }
    pluginutils::FTEManager* manager = pluginutils::FTEManager::Instance();
    manager->SetUp(std::move(tour));
    manager->ShowNextFteWindow();
}

// The process-wide manager may outlive the window: the target asks the window only while
// it exists.
std::shared_ptr<pluginutils::FTEMetaData> CHubWindow::BindFteTarget(const std::wstring& name, UINT targetId) {
    std::shared_ptr<pluginutils::FTEMetaData> record = pluginutils::FTEManager::Instance()->GetFteMeta(name);
    if (!record) {
        return nullptr;
    }
    const HVEXAWND hubScreen = m_hubScreen ? m_hubScreen->GetVexaWindow() : nullptr;
    // A missing control does not drop the mark. Its target is bound to a null handle, for which
    // GetFteTargetRect returns no rectangle.
    const HVEXAWND control =
        hubScreen != nullptr ? vexaGetDlgItem(hubScreen, static_cast<int>(targetId)) : nullptr;
    record->target = std::make_shared<pluginutils::TargetRectCalculator>(
        OQ::CVexaWindow(control),
        [window = weak_from_this()](OQ::CVexaWindow target) -> std::shared_ptr<RECT> {
            const std::shared_ptr<CHubWindow> alive = window.lock();
            return alive ? alive->GetFteTargetRect(target) : nullptr;
        });
    return record;
}

// Gives the control's rectangle in screen coordinates, or null when there is nothing to point at:
// no control, no rectangle, no visible first child, or an empty area.
std::shared_ptr<RECT> CHubWindow::GetFteTargetRect(OQ::CVexaWindow target) const {
    const HVEXAWND control = target.GetHandle();
    VEXARECTF place;
    if (control == nullptr || vexaGetWindowRect(control, &place) == FALSE) {
        return nullptr;
    }
    const HVEXAWND firstChild = vexaGetWindow(control, VEXAGW_CHILD);
    // Visibility is read from the first child's own style, not from the control, so a control that
    // is present but has no content or hidden content gets no rectangle.
    if (firstChild == nullptr || (vexaGetStyle(firstChild) & WS_VISIBLE) == 0) {
        return nullptr;
    }
    const int screenDpi = m_hubScreen ? vexaGetDPI(m_hubScreen->GetVexaWindow()) : 0;
    // A DPI of 0, from a missing hub screen or from the call itself, is replaced by 96 so that the
    // scaling below has a usable value.
    const int dpi = screenDpi != 0 ? screenDpi : kUnscaledDpi;
    POINT topLeft{ScaleFteCoordinate(static_cast<int>(place.left), dpi),
                  ScaleFteCoordinate(static_cast<int>(place.top), dpi)};
    POINT bottomRight{ScaleFteCoordinate(static_cast<int>(place.right), dpi),
                      ScaleFteCoordinate(static_cast<int>(place.bottom), dpi)};
    if (::ClientToScreen(m_hWnd, &topLeft) != FALSE) {
        ::ClientToScreen(m_hWnd, &bottomRight);
    }
    // Checked after scaling, on the final points: a control with left and right both at 120 has no
    // width and gives null, whatever its height.
    if (topLeft.x == bottomRight.x || topLeft.y == bottomRight.y) {
        return nullptr;
    }
    return std::make_shared<RECT>(RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y});
}
