#pragma once
// The docked window as the plug-in object makes it: in shared ownership, with a handler
// of its clicks that records them, the simulated host runtime and framework, and a hub
// window on the desktop's monitors; its window from template 20423 of the library's
// layout. The test drives it as the host, the other plug-ins and the user would (the
// mouse, the keys, the clock) and reads what reached the desktop.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/pluginmodule.h"
#include "host/sim.h"
#include "hubscreen/dock/dockwindow.h"
#include "oq/sim.h"
#include "oq/vexaapp.h"
#include "pluginutils/sim.h"
#include "qarn/sim.h"
#include "support/hostjournal.h"
#include "support/recordingwindowclass.h"
#include "support/simdesktoptest.h"
#include "support/testmodule.h"
#include "win32/hotkey.h"
#include "win32/input.h"
#include "win32/inputsim.h"
#include "win32/messages.h"
#include "win32/sim.h"
#include "win32/window.h"

namespace docktest {

class RecordingToolbarHandler final : public IDockToolbarHandler {
public:
    void OnDockButtonPressed(INT tabId) override { presses.push_back(tabId); }
    void OnDockRestoreHub() override { ++restores; }

    std::vector<INT> presses;
    int restores = 0;
};

// The dock's elements.
inline constexpr int kSearchArea = 20526;
inline constexpr int kSearchOverlay = 20522;
inline constexpr int kBackground = 20509;
inline constexpr int kBackgroundArea = 20501;
inline constexpr int kHubButton = 20503;
inline constexpr int kStartConversation = 22311;
inline constexpr UINT kTopEdgePicture = 22307;
inline constexpr UINT kRightEdgePicture = 22332;
inline constexpr UINT kSlashKey = 0xBF;

inline std::string Text(const RECT& rect) {
    return std::to_string(rect.left) + "," + std::to_string(rect.top) + "," + std::to_string(rect.right) +
           "," + std::to_string(rect.bottom);
}

class DockWindowTest : public SimDesktopTest {
protected:
    void SetUp() override {
        SimDesktopTest::SetUp();
        m_previousModule = PluginModule::Instance();
        PluginModule::SetInstance(TestModule());
        ASSERT_TRUE(OQ::CVexaApp::GetCurrentSession()->LoadVexaResource(TestModule(), L"VEXARES.XML", 0));
    }

    void TearDown() override {
        if (m_dock && IsWindow(m_dock->GetWindow()) != FALSE) {
            DestroyWindow(m_dock->GetWindow());
        }
        m_dock.reset();
        if (m_hub != nullptr) {
            DestroyWindow(m_hub);
        }
        win32::sim::pump();
        PluginModule::SetInstance(m_previousModule);
        SimDesktopTest::TearDown();
    }

    // The hub window at (x, y), then the dock made and created.
    DockWindow& Make(int hubX = 100, int hubY = 100) {
        m_hub = m_hubClass.Create(hubX, hubY, 800, 600);
        m_dock = std::make_shared<DockWindow>(&m_handler, &m_host, &m_framework, m_hub);
        m_dock->Create(L"DockWindow", 20423);
        return *m_dock;
    }
    // Made and displayed, as the hub window does when the user keeps the dock on.
    DockWindow& Displayed() {
        Make();
        m_dock->DisplayWindow();
        return *m_dock;
    }
    void Configure(const wchar_t* key, const wchar_t* value) { m_framework.config()->set(key, value); }

    HWND Window() const { return m_dock->GetWindow(); }
    RECT Rect() const {
        RECT rect;
        GetWindowRect(Window(), &rect);
        return rect;
    }
    LONG Width() const { return Rect().right - Rect().left; }
    bool Visible() const { return IsWindowVisible(Window()) != FALSE; }
    HVEXAWND Item(int id) const { return vexaGetDlgItem(m_dock->GetVexaWindow(), id); }
    OQ::sim::ElementSnapshot Element(int id) const { return OQ::sim::elements(Item(id)).at(0); }
    bool Shown(int id) const { return Element(id).visible; }
    UINT EdgePicture() const { return Element(kBackground).picture; }
    HVEXAWND LibraryFocus() const { return OQ::CVexaApp::GetCurrentSession()->GetFocus(); }

    // The pointer rests on the dock's middle, or goes far away from it.
    void PointAtTheDock() const {
        const RECT rect = Rect();
        win32::sim::moveMouse({(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
    }
    static void PointAway() { win32::sim::moveMouse({900, 900}); }
    // Until the pointer watch has seen the pointer away and the slide in has ended.
    static void LetItSlideIn() { win32::sim::advance(1200); }

    // A press on the background area at (x, y) of its client area, then the pointer's
    // moves (screen points) while the button is held.
    void Drag(POINT press, const std::vector<POINT>& moves) const {
        OQ::sim::mouse(Item(kBackgroundArea), WM_LBUTTONDOWN, press, MK_LBUTTON);
        for (const POINT point : moves) {
            win32::sim::moveMouse(point);
        }
    }
    static void Release() { win32::sim::mouseButton(WM_LBUTTONUP); }

    std::optional<RECT> Saved() const {
        const auto saved = pluginutils::sim::savedWindowInfo(L"DockWindow");
        return saved ? std::optional<RECT>(saved->rect) : std::nullopt;
    }
    std::wstring Setting(const wchar_t* key) { return m_framework.config()->getConfigValue(key)->getValue(); }
    bool Logged(const std::wstring& text) const { return HostLogged(m_host, text); }

    RecordingWindowClass m_hubClass{nullptr};
    RecordingToolbarHandler m_handler;
    host::sim::SimHost m_host;
    QarnUnified::sim::SimServiceFactory m_framework;
    HWND m_hub = nullptr;
    std::shared_ptr<DockWindow> m_dock;

private:
    HINSTANCE m_previousModule = nullptr;
};

}  // namespace docktest
