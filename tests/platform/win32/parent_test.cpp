// Moving a window under another parent, its first child, the default place and size,
// and what a class keeps of its registration.

#include "windowtest.h"

namespace {

class ParentTest : public WindowTest {};

TEST_F(ParentTest, SetParentMovesAChildAndGetWindowFindsTheFirstChild) {
    const HWND first = Create(WS_VISIBLE, RECT{0, 0, 300, 300});
    const HWND second = Create(WS_VISIBLE, RECT{400, 0, 700, 300});
    const HWND child = Create(WS_CHILD | WS_VISIBLE, RECT{10, 10, 50, 50}, first);
    // Without WS_CHILD the last argument names an owner, not a parent, so GW_CHILD of second must
    // not find this window.
    const HWND owned = Create(0, RECT{0, 0, 10, 10}, second);
    EXPECT_EQ(GetWindow(first, GW_CHILD), child);
    EXPECT_EQ(GetWindow(second, GW_CHILD), nullptr) << "an owned window is no child";
    // SetParent returns the former parent. The move then has to show from both ends: in GetParent
    // of the child and in GW_CHILD of the old and the new parent.
    EXPECT_EQ(SetParent(child, second), first);
    EXPECT_EQ(GetParent(child), second);
    EXPECT_EQ(GetWindow(first, GW_CHILD), nullptr);
    EXPECT_EQ(GetWindow(second, GW_CHILD), child);
    RECT rect;
    GetWindowRect(child, &rect);
    // The child was made with left 10 under a parent at 0 and now lies under one at 400; left is
    // still 10, so the move does not shift the stored rectangle.
    EXPECT_EQ(rect.left, 10) << "the rectangle is kept as it is kept";
    EXPECT_TRUE(IsWindowVisible(child));
    // The child already lies in second, so this move would close a loop of parents.
    EXPECT_EQ(SetParent(second, child), nullptr) << "a window cannot lie in itself";
    EXPECT_EQ(SetParent(nullptr, first), nullptr);
    EXPECT_EQ(GetWindow(owned, GW_OWNER), second);
}

TEST_F(ParentTest, TheSystemChoosesThePlaceAndSizeOfATopLevelWindow) {
    // CW_USEDEFAULT as x and as width hands over the whole pair, so the zeros for y and height do
    // not count.
    const HWND window = CreateWindowExW(0, kClassName, L"", WS_POPUP, CW_USEDEFAULT, 0, CW_USEDEFAULT, 0,
                                        nullptr, nullptr, nullptr, nullptr);
    RECT rect;
    GetWindowRect(window, &rect);
    EXPECT_EQ(rect.left, CW_DEFAULT_LEFT);
    EXPECT_EQ(rect.top, CW_DEFAULT_TOP);
    EXPECT_EQ(rect.right - rect.left, CW_DEFAULT_WIDTH);
    EXPECT_EQ(rect.bottom - rect.top, CW_DEFAULT_HEIGHT);
}

TEST_F(ParentTest, AClassKeepsItsRegistration) {
    WNDCLASSEXW registration;
    registration.style = CS_HREDRAW | CS_DBLCLKS;
    registration.lpfnWndProc = &DefWindowProcW;
    registration.hbrBackground = reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(COLOR_WINDOW + 1));
    registration.lpszClassName = L"KeptClass";
    RegisterClassExW(&registration);
    WNDCLASSEXW found;
    // Class names are found regardless of case, but the name given back keeps the capitals it was
    // registered with.
    ASSERT_TRUE(GetClassInfoExW(nullptr, L"keptclass", &found));
    EXPECT_EQ(found.style, CS_HREDRAW | CS_DBLCLKS);
    EXPECT_EQ(found.hbrBackground, registration.hbrBackground);
    EXPECT_EQ(std::wstring(found.lpszClassName), L"KeptClass");
    EXPECT_FALSE(GetClassInfoExW(nullptr, L"NoSuchClass", &found));
}

}  // namespace
