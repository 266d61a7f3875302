#pragma once
// The dialogs' tests: a simulated desktop with the library's layout, strings and legal
// pages (the test executable's resources, as the plug-in's module), a host runtime, and
// the simulated framework with its system service.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/pluginmodule.h"
#include "host/sim.h"
#include "oq/sim.h"
#include "oq/vexaapi.h"
#include "oq/vexaapp.h"
#include "qarn/sim.h"
#include "qarn/simsystemservice.h"
#include "secure/securebuffer.h"
#include "secure/securestring.h"
#include "support/simdesktoptest.h"
#include "support/testmodule.h"
#include "win32/sim.h"
#include "win32/window.h"

namespace dialogtest {

// The clear text of a secure string.
inline std::string Clear(const qarn::SecureString& secure) {
    qarn::SecureBuffer buffer;
    secure.get(buffer);
    return buffer.c_str();
}

inline OQ::sim::ElementSnapshot Element(HVEXAWND dialog, int id) {
    const HVEXAWND item = vexaGetDlgItem(dialog, id);
    const std::vector<OQ::sim::ElementSnapshot> elements = OQ::sim::elements(item);
    return elements.empty() ? OQ::sim::ElementSnapshot{} : elements.front();
}

class DialogTest : public SimDesktopTest {
protected:
    void SetUp() override {
        SimDesktopTest::SetUp();
        m_previousModule = PluginModule::Instance();
        PluginModule::SetInstance(TestModule());
        ASSERT_EQ(OQ::CVexaApp::GetCurrentSession()->LoadVexaResource(TestModule(), L"VEXARES.XML", 0), TRUE);
        m_framework.setService(QarnUnified::SystemService::TypeName, m_system);
    }

    void TearDown() override {
        win32::sim::pump();
        PluginModule::SetInstance(m_previousModule);
        SimDesktopTest::TearDown();
    }

    // The host's log lines that hold the text.
    std::vector<std::string> LogLinesHolding(const std::wstring& text) const {
        std::vector<std::string> lines;
        for (const host::sim::LogLine& line : m_host.logLines()) {
            if (line.text.find(text) != std::wstring::npos) {
                lines.push_back(line.readable());
            }
        }
        return lines;
    }

    host::sim::SimHost m_host;
    QarnUnified::sim::SimServiceFactory m_framework;
    std::shared_ptr<QarnUnified::sim::SimSystemService> m_system =
        std::make_shared<QarnUnified::sim::SimSystemService>();

private:
    HINSTANCE m_previousModule = nullptr;
};

}  // namespace dialogtest
