// ATL::CWindowImpl: the class registered on the first creation, the object's message map
// first and the default procedure after it, and the object let go of its window.

#include "atl/windowimpl.h"

#include <gtest/gtest.h>

#include "support/simdesktoptest.h"
#include "win32/window.h"

namespace {

class TestWindow final
    : public ATL::CWindowImpl<TestWindow, ATL::CWindow, ATL::CWinTraits<WS_POPUP | WS_CAPTION, 0>> {
public:
    DECLARE_WND_CLASS_EX(L"AtlTestWindowClass", CS_HREDRAW | CS_VREDRAW, COLOR_WINDOW + 1)

    BOOL ProcessWindowMessage(HWND, UINT message, WPARAM, LPARAM, LRESULT& result, DWORD) override {
        seen.push_back(message);
        if (message == WM_CLOSE) {
            result = 0;
            return TRUE;  // kept: the default close would destroy the window
        }
        return FALSE;
    }
    void OnFinalMessage(HWND) override { ++finals; }

    std::vector<UINT> seen;
    int finals = 0;
};

class AtlWindowImplTest : public SimDesktopTest {};

TEST_F(AtlWindowImplTest, TheClassIsRegisteredAndTheMapComesBeforeTheDefaultProcessing) {
    TestWindow window;
    ASSERT_NE(window.Create(nullptr, nullptr, L"title"), nullptr);
    WNDCLASSEXW registration;
    ASSERT_TRUE(GetClassInfoExW(nullptr, L"AtlTestWindowClass", &registration));
    EXPECT_EQ(registration.style, CS_HREDRAW | CS_VREDRAW);
    EXPECT_EQ(GetWindowLongPtrW(window.m_hWnd, GWL_STYLE) & (WS_POPUP | WS_CAPTION), WS_POPUP | WS_CAPTION);
    RECT rect;
    GetWindowRect(window.m_hWnd, &rect);
    EXPECT_EQ(rect.left, CW_DEFAULT_LEFT);
    SendMessageW(window.m_hWnd, WM_CLOSE, 0, 0);
    EXPECT_TRUE(IsWindow(window.m_hWnd));
    SendMessageW(window.m_hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"new"));
    wchar_t text[8] = {};
    GetWindowTextW(window.m_hWnd, text, 8);
    EXPECT_EQ(std::wstring(text), L"new");
    const HWND handle = window.m_hWnd;
    EXPECT_TRUE(window.DestroyWindow());
    EXPECT_EQ(window.m_hWnd, nullptr);
    EXPECT_FALSE(IsWindow(handle));
    EXPECT_EQ(window.finals, 1);
    EXPECT_FALSE(window.DestroyWindow());
}

// An object that goes first lets its window go: no message reaches it afterwards.
TEST_F(AtlWindowImplTest, AWindowOutlivingItsObjectGetsTheDefaultProcessing) {
    HWND handle = nullptr;
    {
        TestWindow window;
        handle = window.Create(nullptr, nullptr, L"title");
    }
    ASSERT_TRUE(IsWindow(handle));
    SendMessageW(handle, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(handle));
}

}  // namespace
