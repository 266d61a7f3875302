#pragma once
// The certificate prompts' tests: a simulated desktop with the library's layout and
// strings, a host runtime, a parent window for the prompts, the user's "Trust" store in
// a private folder, certificates made by the test, and what reached the configuration.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "crypt32/sim.h"
#include "host/sim.h"
#include "oq/sim.h"
#include "oq/vexaapi.h"
#include "oq/vexaapp.h"
#include "qarn/sim.h"
#include "support/recordingconfigservice.h"
#include "support/recordingwindowclass.h"
#include "support/simdesktoptest.h"
#include "support/testcertificates.h"
#include "support/testmodule.h"
#include "win32/messages.h"
#include "win32/sim.h"
#include "win32/window.h"

namespace certificatetest {

inline constexpr UINT kPromptTemplate = 20636;
inline constexpr UINT kBody = 20670;
inline constexpr UINT kTitle = 20684;
inline constexpr UINT kIcon = 20686;
inline constexpr UINT kAccept = 20652;
inline constexpr UINT kDecline = 20654;
inline constexpr UINT kShowCertificate = 20653;
inline constexpr UINT kErrorPicture = 20687;
inline constexpr UINT kWarningPicture = 20679;

// What a prompt window shows.
struct PromptLook {
    std::wstring title;
    std::wstring body;
    std::wstring decline;
    std::wstring accept;
    bool acceptShown = false;
    UINT picture = 0;
    UINT focus = 0;
};

class CertificateTest : public SimDesktopTest {
protected:
    void SetUp() override {
        SimDesktopTest::SetUp();
        ASSERT_EQ(OQ::CVexaApp::GetCurrentSession()->LoadVexaResource(TestModule(), L"VEXARES.XML", 0), TRUE);
        ASSERT_TRUE(crypt32::sim::useStoreFolder(m_stores.path()));
        parent = m_windowClass.Create(100, 100, 380, 635);
        host.setProductDisplayName(L"Korvath Quelvo");
    }
    void TearDown() override {
        DestroyWindow(parent);
        SimDesktopTest::TearDown();
    }

    // The prompt window on screen; null when none.
    static HVEXAWND Prompt() { return OQ::sim::findDialog(kPromptTemplate); }
    static HVEXAWND Item(UINT id) { return vexaGetDlgItem(Prompt(), id); }
    static bool Click(UINT id) { return OQ::sim::click(Item(id)); }
    // The close box of the prompt's frame.
    static void CloseBox() { win32::sim::sendMessage(vexaGetHWND(Prompt()), WM_CLOSE, 0, 0); }

    static PromptLook Look() {
        PromptLook look;
        for (const OQ::sim::ElementSnapshot& element : OQ::sim::elements(Prompt())) {
            if (element.id == kTitle) {
                look.title = element.text;
            } else if (element.id == kBody) {
                look.body = element.text;
            } else if (element.id == kDecline) {
                look.decline = element.text;
            } else if (element.id == kAccept) {
                look.accept = element.text;
                look.acceptShown = element.visible;
            } else if (element.id == kIcon) {
                look.picture = element.picture;
            }
        }
        const HVEXAWND focus = OQ::CVexaApp::GetCurrentSession()->GetFocus();
        look.focus = focus != nullptr ? vexaGetDlgCtrlID(focus) : 0;
        return look;
    }

    // The lines the host logged at that level, as "method: text".
    std::vector<std::wstring> Logged(int level) const {
        std::vector<std::wstring> lines;
        for (const host::sim::LogLine& line : host.logLines()) {
            if (line.level == level) {
                lines.push_back(std::wstring(line.method.begin(), line.method.end()) + L": " + line.text);
            }
        }
        return lines;
    }

    host::sim::SimHost host;
    HWND parent = nullptr;

private:
    RecordingWindowClass m_windowClass{nullptr};
    TestStoreFolder m_stores;
};

}  // namespace certificatetest
