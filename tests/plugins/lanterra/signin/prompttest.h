/*
 * Gives a prompt test everything a prompt is made from and reads back what the prompt did to the
 * host. A test makes a prompt from `inputs`, displays it in `frame`, then asks the helpers for the
 * open boxes, the closes and the log. The boxes name `frameWindow`, the hub's own window, as their
 * parent.
 */
#pragma once
// The prompts' tests: the simulated host with the message-box broker answering through
// it, the library's strings, and the hub window's sign-in frame as the prompts' parent.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/bambi.h"
#include "common/pluginmodule.h"
#include "host/sim.h"
#include "oq/vexaapi.h"
#include "oq/vexaapp.h"
#include "oq/wndmsgmap.h"
#include "qarn/sim.h"
#include "signin/screeninputs.h"
#include "signin/vexawindowhandle.h"
#include "support/simdesktoptest.h"
#include "support/testmodule.h"

namespace prompttest {

// Handles no message: the hub dialog is made with a handler, but the prompts need nothing from it.
class NoHandler final : public OQ::CWndMsgMap {
public:
    BOOL ProcessWindowMessage(HWND, UINT, WPARAM, LPARAM, LRESULT&, DWORD) override { return FALSE; }
    void Attach(HVEXAWND) override {}
};

class PromptTest : public SimDesktopTest {
protected:
    void SetUp() override {
        SimDesktopTest::SetUp();
        // The module instance is shared by the whole process, so the one before is kept for
        // TearDown to put back.
        m_previousModule = PluginModule::Instance();
        PluginModule::SetInstance(TestModule());
        OQ::CVexaApp* app = OQ::CVexaApp::GetCurrentSession();
        ASSERT_EQ(app->LoadVexaResource(TestModule(), L"VEXARES.XML", 0), TRUE);
        const HVEXAWND hub = app->CreateVexaDialog(TestModule(), 20001, nullptr, &m_handler);
        ASSERT_NE(hub, nullptr);
        frame = std::make_shared<VexaWindowHandle>(vexaGetDlgItem(hub, 20104));
        frameWindow = vexaGetHWND(hub);
        host.setProductDisplayName(L"Korvath Quelvo");
        bambi = std::make_shared<Bambi>(&host, nullptr, &host);
        // The host gets a plain pointer, which keeps nothing alive; hence TearDown detaches before
        // it lets go of `bambi`.
        host.attachPlugin(bambi.get());
        inputs.runtime = &host;
        inputs.system = system;
        inputs.config = config;
        inputs.bambi = bambi;
    }
    void TearDown() override {
        host.detachPlugin();
        // `inputs` holds the broker too, so it is emptied first for the reset below to drop the
        // fixture's last reference.
        inputs = ScreenInputs();
        bambi.reset();
        PluginModule::SetInstance(m_previousModule);
        SimDesktopTest::TearDown();
    }

    std::vector<host::sim::MessageBox> OpenBoxes() const { return host.openMessageBoxes(); }
    // The host's calls to close a box, as "CloseMessageBox(ID, CODE)".
    std::vector<std::string> Closes() const {
        std::vector<std::string> closes;
        for (const std::string& call : host.callTexts()) {
            if (call.find("CloseMessageBox") != std::string::npos) {
                closes.push_back(call);
            }
        }
        return closes;
    }
    // Looks for this exact text at this exact level anywhere in the log, so a match may stem from
    // an earlier display.
    bool Logged(const std::wstring& text, int level) const {
        for (const host::sim::LogLine& line : host.logLines()) {
            if (line.text == text && line.level == level) {
                return true;
            }
        }
        return false;
    }

    host::sim::SimHost host;
    std::shared_ptr<Bambi> bambi;
    std::shared_ptr<QarnUnified::sim::SimSystemService> system =
        std::make_shared<QarnUnified::sim::SimSystemService>();
    std::shared_ptr<QarnUnified::sim::SimConfigService> config =
        std::make_shared<QarnUnified::sim::SimConfigService>();
    ScreenInputs inputs;
    std::shared_ptr<VexaWindowHandle> frame;
    HWND frameWindow = nullptr;

private:
    NoHandler m_handler;
    HINSTANCE m_previousModule = nullptr;
};

}  // namespace prompttest
