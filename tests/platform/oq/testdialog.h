#pragma once
// A dialog of the window class library for tests: it records every message that its
// message map sees, with the handles attached at that moment, and handles a message only
// when the test says so. A fixture on a fresh simulated desktop with the test layout
// (resources/layout_test.xml) loaded for the test executable.

#include <algorithm>
#include <functional>
#include <iterator>
#include <vector>

#include "oq/sim.h"
#include "oq/vexaapp.h"
#include "oq/vexadialogimpl.h"
#include "support/simdesktoptest.h"
#include "support/testmodule.h"

inline constexpr UINT kInitDialog = 0x0110;  // WM_INITDIALOG
inline constexpr UINT kLeftButtonDown = 0x0201;
inline constexpr UINT kLeftButtonUp = 0x0202;
inline constexpr UINT kTestDialogTemplate = 30001;
inline constexpr UINT kHiddenDialogTemplate = 30002;

class TestDialog : public OQ::CVexaDialogImpl<TestDialog> {
public:
    struct Seen {
        HWND window = nullptr;
        UINT message = 0;
        WPARAM wParam = 0;
        LPARAM lParam = 0;
        HWND attachedNative = nullptr;
        HVEXAWND attachedWindow = nullptr;
    };
    // Answers whether the message is handled, with its result.
    using Handler = std::function<BOOL(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)>;

    BOOL ProcessWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD /*msgMapId*/) override {
        seen.push_back(Seen{window, message, wParam, lParam, m_hWnd, m_hVexaWnd});
        return handler ? handler(message, wParam, lParam, result) : FALSE;
    }

    HVEXAWND Create(UINT templateId = kTestDialogTemplate, HWND parent = nullptr) {
        return OQ::CVexaApp::GetCurrentSession()->CreateVexaDialog(TestModule(), templateId, parent, this);
    }

    std::vector<Seen> Of(UINT message) const {
        std::vector<Seen> matching;
        std::copy_if(seen.begin(), seen.end(), std::back_inserter(matching),
                     [message](const Seen& entry) { return entry.message == message; });
        return matching;
    }

    std::vector<Seen> seen;
    Handler handler;
};

class OqDialogTest : public SimDesktopTest {
protected:
    void SetUp() override {
        SimDesktopTest::SetUp();
        ASSERT_TRUE(OQ::CVexaApp::GetCurrentSession()->LoadVexaResource(TestModule(), L"LAYOUT_TEST.XML", 0));
    }
};
