#pragma once
// A hub window made as the plug-in's start-up makes it: in shared ownership, initialised
// with the simulated host runtime and framework, named "HubWindow" for the window
// manager and created from layout template 20001 of the library's layout resource
// (built into the test executable), with fakes of its later subsystems. The test drives
// it as the desktop and the user would and reads what reached the outside world.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/pluginmodule.h"
#include "fakehubwindowfactory.h"
#include "host/sim.h"
#include "hubwindow/hubwindow.h"
#include "oq/sim.h"
#include "oq/vexaapp.h"
#include "pluginutils/sim.h"
#include "qarn/sim.h"
#include "qarn/simsystemservice.h"
#include "support/hostjournal.h"
#include "support/simdesktoptest.h"
#include "support/testmodule.h"
#include "win32/sim.h"
#include "win32/window.h"

namespace hubwindowtest {

class HubWindowTest : public SimDesktopTest {
protected:
    void SetUp() override {
        SimDesktopTest::SetUp();
        QarnUnified::sim::clearSubscriptionJournal();
        m_previousModule = PluginModule::Instance();
        PluginModule::SetInstance(TestModule());
        ASSERT_EQ(OQ::CVexaApp::GetCurrentSession()->LoadVexaResource(TestModule(), L"VEXARES.XML", 0), TRUE);
        ASSERT_EQ(OQ::CVexaApp::GetCurrentSession()->LoadVexaResource(TestModule(), L"TESTHUBSCREEN.XML", 0),
                  TRUE);
    }

    void TearDown() override {
        if (m_window && m_window->IsWindow() != FALSE) {
            DestroyWindow(m_window->m_hWnd);
        }
        m_window.reset();
        win32::sim::pump();
        PluginModule::SetInstance(m_previousModule);
        SimDesktopTest::TearDown();
    }

    // The window object, initialised, before its window exists.
    CHubWindow& MakeObject(IPluginRuntime* runtime) {
        m_window = std::make_shared<CHubWindow>(m_factory);
        m_window->Init(runtime, nullptr, m_plugin, &m_framework, kHubId);
        m_window->setZizurWindowName(L"HubWindow");
        return *m_window;
    }

    // The window, created from template 20001; the queue is pumped once it exists.
    HWND Create() {
        if (!m_window) {
            MakeObject(&m_host);
        }
        const HVEXAWND dialog =
            OQ::CVexaApp::GetCurrentSession()->CreateVexaDialog(TestModule(), 20001, nullptr, m_window.get());
        EXPECT_NE(dialog, nullptr);
        win32::sim::pump();
        return m_window->m_hWnd;
    }

    HWND Window() const { return m_window->m_hWnd; }

    // A message sent as the desktop (this process) or another process sends it.
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0,
                 DWORD fromProcess = GetCurrentProcessId()) {
        return win32::sim::sendMessage(Window(), message, wParam, lParam, fromProcess);
    }

    void ClearJournals() {
        m_calls->clear();
        m_host.clearJournal();
        m_system->clearCalls();
        ClearStandInJournals();
    }

    // The host calls whose text starts with the prefix, in order.
    std::vector<std::string> HostCalls(const std::string& prefix) const {
        return HostCallsStartingWith(m_host, prefix);
    }

    // The desktop's journal lines that start with the prefix, in order.
    static std::vector<std::string> DesktopCalls(const std::string& prefix) {
        return LinesStartingWith(win32::sim::journalTexts(), prefix);
    }

    // The fakes' calls that start with the prefix, in order.
    std::vector<std::string> Calls(const std::string& prefix) const {
        return LinesStartingWith(*m_calls, prefix);
    }

    bool Logged(const std::wstring& text) const { return HostLogged(m_host, text); }

    // The framework's system service, which records the sign-outs asked of it.
    void ProvideSystemService() { m_framework.setService(QarnUnified::SystemService::TypeName, m_system); }

    std::optional<pluginutils::sim::WindowPlacement> Saved() const {
        return pluginutils::sim::savedWindowInfo(L"HubWindow");
    }

    static constexpr DWORD kHubId = 7;

    host::sim::SimHost m_host;
    QarnUnified::sim::SimServiceFactory m_framework;
    std::shared_ptr<QarnUnified::sim::SimSystemService> m_system =
        std::make_shared<QarnUnified::sim::SimSystemService>();
    CallList m_calls = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<FakeHubWindowFactory> m_factory = std::make_shared<FakeHubWindowFactory>(m_calls);
    // The plug-in object the window is given; none unless a test sets one before the
    // window object is made.
    IHubWindowPlugin* m_plugin = nullptr;
    std::shared_ptr<CHubWindow> m_window;

private:
    HINSTANCE m_previousModule = nullptr;
};

}  // namespace hubwindowtest
