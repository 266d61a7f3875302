#include "oq/vexaapi.h"

#include <gtest/gtest.h>

#include <vector>

#include "oq/sim.h"
#include "support/simdesktoptest.h"
#include "win32/window.h"

namespace {

std::vector<UINT>* g_messages = nullptr;

LRESULT RecordingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_USER && g_messages != nullptr) {
        g_messages->push_back(static_cast<UINT>(wParam));
        return 42;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

class VexaWindowTest : public SimDesktopTest {
protected:
    void SetUp() override {
        SimDesktopTest::SetUp();
        OQ::sim::reset();
        g_messages = &m_messages;
        WNDCLASSEXW windowClass;
        windowClass.lpfnWndProc = RecordingProcedure;
        windowClass.lpszClassName = L"VexaHostWindow";
        RegisterClassExW(&windowClass);
        m_native =
            CreateWindowExW(0, L"VexaHostWindow", L"", 0, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
    }
    void TearDown() override {
        g_messages = nullptr;
        OQ::sim::reset();
        SimDesktopTest::TearDown();
    }

    HWND m_native = nullptr;
    std::vector<UINT> m_messages;
};

TEST_F(VexaWindowTest, AWindowReportsItsHostAndDpiAndPassesMessagesToTheHost) {
    const HVEXAWND window = OQ::sim::createWindow(m_native, 120);
    EXPECT_EQ(vexaGetHWND(window), m_native);
    EXPECT_EQ(vexaGetDPI(window), 120);
    EXPECT_EQ(vexaSendMessage(window, WM_USER, 7, 0), 42);
    EXPECT_EQ(m_messages, (std::vector<UINT>{7}));
    EXPECT_TRUE(OQ::sim::setDpi(window, 0));
    EXPECT_EQ(vexaGetDPI(window), 0);
}

TEST_F(VexaWindowTest, NullAndForgottenHandlesAnswerNothing) {
    const HVEXAWND forgotten = OQ::sim::createWindow(m_native, 144);
    OQ::sim::reset();
    const HVEXAWND handles[] = {nullptr, forgotten};
    for (const HVEXAWND handle : handles) {
        EXPECT_EQ(vexaGetDPI(handle), 0);
        EXPECT_EQ(vexaGetHWND(handle), nullptr);
        EXPECT_EQ(vexaSendMessage(handle, WM_USER, 1, 0), 0);
        EXPECT_FALSE(OQ::sim::setDpi(handle, 96));
    }
    EXPECT_TRUE(m_messages.empty());
    EXPECT_NE(OQ::sim::createWindow(m_native), forgotten);
}

}  // namespace
