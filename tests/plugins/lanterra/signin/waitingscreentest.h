#pragma once
// The waiting screens' tests: the library's layout and strings, the hub window's
// sign-in frame as the views' parent, and the simulated host and services as the
// screen factory functions take them.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "host/sim.h"
#include "lifecycle/screeninputs.h"
#include "module/pluginmodule.h"
#include "oq/sim.h"
#include "oq/vexaapi.h"
#include "oq/vexaapp.h"
#include "oq/wndmsgmap.h"
#include "qarn/sim.h"
#include "qarn/simcontactservice.h"
#include "qarn/simsystemservice.h"
#include "signin/vexawindowhandle.h"
#include "support/simdesktoptest.h"
#include "support/testmodule.h"
#include "text/lifecycleresourceloader.h"
#include "win32/window.h"

namespace waitingscreentest {

class NoHandler final : public OQ::CWndMsgMap {
public:
    BOOL ProcessWindowMessage(HWND, UINT, WPARAM, LPARAM, LRESULT&, DWORD) override { return FALSE; }
    void Attach(HVEXAWND) override {}
};

class WaitingScreenTest : public SimDesktopTest {
protected:
    void SetUp() override {
        SimDesktopTest::SetUp();
        m_previousModule = PluginModule::Instance();
        PluginModule::SetInstance(TestModule());
        OQ::CVexaApp* app = OQ::CVexaApp::GetCurrentSession();
        ASSERT_EQ(app->LoadVexaResource(TestModule(), L"VEXARES.XML", 0), TRUE);
        const HVEXAWND hub = app->CreateVexaDialog(TestModule(), 20001, nullptr, &m_handler);
        ASSERT_NE(hub, nullptr);
        ::ShowWindow(vexaGetHWND(hub), SW_SHOW);  // the user sees it and can click on it
        frame = std::make_shared<VexaWindowHandle>(vexaGetDlgItem(hub, 20104));
        inputs.runtime = &host;
        inputs.system = system;
        inputs.config = config;
        inputs.contact = contact;
        inputs.resourceLoader = std::make_shared<LifecycleResourceLoader>(TestModule(), &host);
    }
    void TearDown() override {
        inputs = ScreenInputs();
        PluginModule::SetInstance(m_previousModule);
        SimDesktopTest::TearDown();
    }

    // The element of that number in the window `root` or below it, as the library
    // shows it; a failure when there is none.
    static OQ::sim::ElementSnapshot Element(HVEXAWND root, UINT number) {
        for (const OQ::sim::ElementSnapshot& element : OQ::sim::elements(root)) {
            if (element.number == number) {
                return element;
            }
        }
        ADD_FAILURE() << "no element " << number;
        return {};
    }
    bool Logged(const std::string& method, const std::wstring& text, int level) const {
        for (const host::sim::LogLine& line : host.logLines()) {
            if (line.method == method && line.text == text && line.level == level) {
                return true;
            }
        }
        return false;
    }

    host::sim::SimHost host;
    std::shared_ptr<QarnUnified::sim::SimSystemService> system =
        std::make_shared<QarnUnified::sim::SimSystemService>();
    std::shared_ptr<QarnUnified::sim::SimConfigService> config =
        std::make_shared<QarnUnified::sim::SimConfigService>();
    std::shared_ptr<QarnUnified::sim::SimContactService> contact =
        std::make_shared<QarnUnified::sim::SimContactService>();
    ScreenInputs inputs;
    std::shared_ptr<VexaWindowHandle> frame;

private:
    NoHandler m_handler;
    HINSTANCE m_previousModule = nullptr;
};

}  // namespace waitingscreentest
