#pragma once
// A test of a sign-in screen's windows inside the hub window's sign-in frame: the hub
// window's dialog made from the library's layout, with the frame that the screens are
// made in, on a fresh simulated desktop.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "oq/sim.h"
#include "oq/vexaapp.h"
#include "oq/wndmsgmap.h"
#include "pluginutils/sim.h"
#include "support/simdesktoptest.h"
#include "support/testmodule.h"
#include "win32/window.h"

class SignInScreenTest : public SimDesktopTest {
protected:
    static constexpr UINT kHubTemplate = 20001;
    static constexpr UINT kSignInFrame = 20104;

    void SetUp() override {
        SimDesktopTest::SetUp();
        pluginutils::sim::reset();
        OQ::CVexaApp* app = OQ::CVexaApp::GetCurrentSession();
        ASSERT_EQ(app->LoadVexaResource(TestModule(), L"VEXARES.XML", 0), TRUE);
        m_hub = app->CreateVexaDialog(TestModule(), kHubTemplate, nullptr, &m_hubHandler);
        m_frame = vexaGetDlgItem(m_hub, kSignInFrame);
        ASSERT_NE(m_frame, nullptr);
        // The hub window is made hidden; its code shows it.
        ShowWindow(vexaGetHWND(m_hub), SW_SHOW);
    }
    void TearDown() override {
        pluginutils::sim::reset();
        SimDesktopTest::TearDown();
    }

    // The snapshot of the first window below `top` (itself included) with the id (or
    // number); nothing when there is none.
    static std::optional<OQ::sim::ElementSnapshot> Element(HVEXAWND top, UINT id) {
        for (const OQ::sim::ElementSnapshot& element : OQ::sim::elements(top)) {
            if (element.id == id || (element.id == 0 && element.number == id)) {
                return element;
            }
        }
        return std::nullopt;
    }
    static std::size_t CountNumbered(HVEXAWND top, UINT number) {
        const auto elements = OQ::sim::elements(top);
        return static_cast<std::size_t>(
            std::count_if(elements.begin(), elements.end(),
                          [number](const auto& element) { return element.number == number; }));
    }

    class NoHandler final : public OQ::CWndMsgMap {
    public:
        BOOL ProcessWindowMessage(HWND, UINT, WPARAM, LPARAM, LRESULT&, DWORD) override { return FALSE; }
        void Attach(HVEXAWND) override {}
    };

    NoHandler m_hubHandler;
    HVEXAWND m_hub = nullptr;
    HVEXAWND m_frame = nullptr;
};
