#pragma once
// DockWindow, the docked window: a strip of 400 by 68 (at 96 dpi) made from template
// 20423 that stays at the top or the right edge of the screen while the user works in
// other programs. It carries the hub button (which brings the hub window back), the
// dock's own search area, which the host fills with a search box, a start-conversation
// button and a stack of up to two tab buttons that mirror hub tabs. Away from the
// pointer it slides in to the square of its hub button; it slides out when the pointer
// rests on it or at its hot key (Ctrl+Shift and the configured key). It is dragged
// along its edge and round the corner between the two edges, and hides while another
// window announces that it occupies the full screen.
//
// The plug-in object makes it (PluginObjectFactory), creates its window, forwards the
// host's tab, badge, search-area and broadcast calls to it, shows and hides it on the
// local events, and destroys its window before it lets go of it.
//
// The class is defined over several files, one per concern:
//   dockwindow.cpp            construction, the window and its message map, showing and
//                             hiding, the hot key, the hover timers, the focus and the
//                             buttons' commands
//   dockwindow_position.cpp   the placement on the joined work areas, the saved
//                             position, the position handler, dragging, the slide, the
//                             display, DPI and power changes and the full-screen rule
//   dockwindow_buttons.cpp    the tab buttons and their badges, the search area and
//                             overlay, and content dropped on the dock
//
// Threads: everything runs on the UI thread. The "DockedWindowPosition" subscription
// reaches the dock through the UI-thread dispatch and holds it weakly.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "com/comptr.h"
#include "common/subscription.h"
#include "host/dragdrophost.h"
#include "host/pluginruntime.h"
#include "hubscreen/dock/backgroundareawindow.h"
#include "hubscreen/dock/dockplacement.h"
#include "hubscreen/dock/dockstackpanel.h"
#include "hubscreen/dock/dockwindowbutton.h"
#include "hubscreen/idocktoolbarhandler.h"
#include "hubscreen/idockwindow.h"
#include "oq/vexadialogimpl.h"
#include "oq/vexadragdrop.h"
#include "pluginutils/simpleintegeranimation.h"
#include "pluginutils/zizurmanagewindow.h"
#include "qarn/configvalue.h"
#include "qarn/servicefactory.h"

class DockWindow final : public OQ::CVexaDialogImpl<DockWindow, ATL::CWindow>,
                         public IAnimationHost,
                         public std::enable_shared_from_this<DockWindow>,
                         public pluginutils::ZizurManageWindow<DockWindow>,
                         public IDockWindow {
public:
    // The handler of the dock's clicks and the runtime are not owned; the service
    // factory gives the configuration; the hub window's monitor decides the first place.
    DockWindow(IDockToolbarHandler* toolbarHandler, IPluginRuntime* runtime,
               QarnUnified::ServiceFactory* serviceFactory, HWND hubWindow);
    ~DockWindow() override;
    DockWindow(const DockWindow&) = delete;
    DockWindow& operator=(const DockWindow&) = delete;

    BOOL ProcessWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD msgMapId) override;

    // --- IDockWindow ----------------------------------------------------------------------
    void Create(const wchar_t* placementName, UINT templateId) override;
    HWND GetWindow() const override { return m_hWnd; }
    HWND GetSearchAreaWindow() const override;
    bool IsShown() const override { return mShown; }
    void Hide() override;
    void Show() override;
    void DisplayWindow() override;
    void OnFullScreenBroadcast(const std::wstring& message) override;
    HVEXAWND GetVexaWindow() const override { return m_hVexaWnd; }
    void AddDockButton(INT tabId, const wchar_t* name, UINT pictureId, HINSTANCE pictureModule,
                       INT order) override;
    void SetDockButtonBadge(INT tabId, INT count) override;
    std::vector<DockButton> GetDockButtons() const override;
    void DeleteDockButton(HVEXAWND button) override;
    RECT GetSearchBoxRect() const override;
    void SetSearchBoxFocus(bool focused) override;
    void OnSearchboxOverlayDisplayed(bool displayed) override;

    // --- IAnimationHost: a step of the slide (dockwindow_position.cpp) ------------------
    void OnAnimationStep(int first, int width) override;

    // A press on the dock (slid in) or its background area, in client coordinates:
    // the pointer takes the dock along.
    void BeginDrag(int x, int y);

private:
    // dockwindow.cpp
    LRESULT OnInitDialog();
    void OnDestroy();
    void ChangeDockWindowDisplayMode();
    void LogDockedWindowState() const;
    void RegisterDockHotKey();
    void OnHotKey();
    void FocusSearchBox();
    BOOL OnSetFocus(HWND lostFocus);
    bool HasButtonFocus() const;
    void StartHoverTimer();
    void OnMouseActivity();
    void OnTimer(UINT_PTR id);
    void SlideOut();
    void SlideIn();
    void SetDockState(const std::wstring& name, bool set);
    BOOL OnCommand(WORD id);
    void ShowElement(HVEXAWND element, bool shown) const;
    bool IsElementShown(HVEXAWND element) const;

    // dockwindow_position.cpp
    void InitPosition();
    void InitAnimation();
    void OnPositionSettingChanged();
    void UpdatePosition(bool fromDockRect);
    void UpdateMonitorRect();
    RECT GetDockRect(bool slidOut);
    POINT GetWindowPostionFromConfig();
    POINT DefaultPosition();
    void SetWindowPositionToConfig();
    bool GetManualPositionFromConfig(RECT& rect) const;
    void SetDockBackground(bool top);
    void MoveTo(const RECT& rect);
    LRESULT OnWindowPosChanging(WINDOWPOS& position);
    void DragStep();
    void OnSlidOutWithFocusPending();
    void EndDrag();
    void OnDisplayChanged();
    void OnDpiChanged(WPARAM wParam, const RECT* suggested);
    void OnPowerChanged(WPARAM wParam, LPARAM lParam);
    void OnFullScreenWindowOccupied(const RECT& rect);
    void OnFullScreenWindowReleased();
    bool CoversTheDock(const RECT& rect);
    DockSizes Sizes() const;
    DockEdge Edge() const { return mTopEdge ? DockEdge::Top : DockEdge::Right; }
    SIZE ClientSize() const;
    RECT WindowRect() const;

    // dockwindow_buttons.cpp
    LRESULT OnDragEnter(VEXADROPINFO* drop);
    LRESULT OnDragOver(VEXADROPINFO* drop);
    LRESULT OnDragDrop(VEXADROPINFO* drop);
    DWORD GetDragResult(const VEXADROPINFO* drop) const;

    UINT mHotKeyVirtualKey = 0;
    IDockToolbarHandler* mToolbarHandler;          // not owned
    QarnUnified::ServiceFactory* mServiceFactory;  // not owned
    IPluginRuntime* mRuntime;                      // not owned
    HWND mHubWindow;
    com::ComPtr<IDragDropHost> mDragDropHost;
    bool mHoverTimerRunning = false;
    bool mSettingFocus = false;
    bool mFocusPending = false;
    bool mShown = false;
    bool mFullScreenMode = false;
    bool mCollapsed = false;
    HVEXAWND mSearchOverlay = nullptr;  // 20522
    SimpleIntegerAnimation mAnimation;
    int mCollapsedWidth = 0;
    int mExpandedWidth = 0;
    int mHotKeyId = 0;
    std::map<std::wstring, RECT> mFullScreenWindows;
    POINT mPosition;
    POINT mGrabOffset;
    std::set<std::wstring> mHoldOpenStates;
    bool mMouseCaptured = false;
    bool mDropAccepted = false;
    bool mDragged = false;
    HVEXAWND mSearchArea = nullptr;               // 20526
    std::unique_ptr<DockStackPanel> mStackPanel;  // on 20430, from the dialog's start to WM_DESTROY
    BackgroundAreaWindow mBackgroundArea;
    HVEXAWND mBackground = nullptr;  // 20509
    RECT mSpan;
    SubscriptionHolder mPositionSubscription;
    std::shared_ptr<QarnUnified::ConfigValue> mPositionSetting;
    bool mMovingRight = false;
    bool mTopEdge = true;
    POINT mLastCursor;
    RECT mSavedRect;
};
