#pragma once
// The plug-in object as the host makes and drives it, in this process: created through
// the library's class factory with fakes of the later subsystems, initialised with the
// simulated host runtime and the simulated framework (configuration, system, presence
// and telephony services), its windows made from the library's layout resource (built
// into the test executable). A test acts as the host, the framework or the user and
// reads what reached the outside world: the host's journal and log, windows, the
// registry, the framework's records and the fakes' calls.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/pluginmodule.h"
#include "fakepluginobjects.h"
#include "host/quelvohub.h"
#include "host/quelvoplugin.h"
#include "host/sim.h"
#include "module/pluginfactory.h"
#include "pluginutils/sim.h"
#include "qarn/sim.h"
#include "support/hostjournal.h"
#include "support/simdesktoptest.h"
#include "support/testmodule.h"
#include "win32/sim.h"

namespace plugintest {

class PluginTest : public SimDesktopTest {
protected:
    void SetUp() override {
        SimDesktopTest::SetUp();
        QarnUnified::sim::clearSubscriptionJournal();
        m_previousModule = PluginModule::Instance();
        PluginModule::SetInstance(TestModule());
        m_framework.setService(QarnUnified::SystemService::TypeName, m_system);
        m_framework.setService(QarnUnified::PresenceService::TypeName, m_presence);
        m_framework.setService(QarnUnified::TelephonyService::TypeName, m_telephony);
        m_framework.setService(QarnUnified::ContactService::TypeName, m_contact);
        Create();
    }

    void TearDown() override {
        if (m_plugin != nullptr) {
            if (m_initialised && !m_unloaded) {
                bool unloaded = false;
                m_plugin->unloadPlugin(&unloaded);
            }
            win32::sim::pump();
            Release();
        }
        win32::sim::pump();
        PluginModule::SetInstance(m_previousModule);
        SimDesktopTest::TearDown();
    }

    // A new plug-in object through a class factory, as the host makes it.
    void Create() {
        auto* factory = new CPluginFactory(m_objects);
        factory->AddRef();
        void* object = nullptr;
        ASSERT_EQ(factory->CreateInstance(nullptr, IQuelvoPlugin::iid, &object), S_OK);
        factory->Release();
        m_plugin = static_cast<IQuelvoPlugin*>(object);
        m_host.attachPlugin(m_plugin);
    }

    void Release() {
        m_host.detachPlugin();
        EXPECT_EQ(m_plugin->Release(), 0u);
        m_plugin = nullptr;
    }

    void Init() {
        ASSERT_EQ(m_plugin->initPlugin(&m_host, &m_provider), S_OK);
        m_initialised = true;
        win32::sim::pump();
    }

    void Start() {
        ASSERT_EQ(m_plugin->startPlugin(), S_OK);
        win32::sim::pump();
    }

    // The life cycle reports to its adapter, as the controller does.
    void Report(void (ILifecycleControllerObserver::*report)()) {
        ASSERT_TRUE(m_objects->controller);
        m_objects->controller->Report(report);
        win32::sim::pump();
    }
    void LoginSuccess() { Report(&ILifecycleControllerObserver::OnLoginSuccess); }

    // Initialised, started and signed in through the life cycle.
    void SignIn() {
        Init();
        Start();
        LoginSuccess();
    }

    void Unload() {
        bool unloaded = false;
        ASSERT_EQ(m_plugin->unloadPlugin(&unloaded), S_OK);
        EXPECT_TRUE(unloaded);
        m_unloaded = true;
        win32::sim::pump();
    }

    // An interface of the plug-in object; the reference goes with the returned pointer.
    template <class Interface>
    com::ComPtr<Interface> As() {
        com::ComPtr<Interface> result;
        EXPECT_EQ(m_plugin->QueryInterface(Interface::iid, result.ReleaseAndGetVoidAddressOf()), S_OK);
        return result;
    }

    HWND HubWindow() const { return m_objects->hubWindow ? m_objects->hubWindow->m_hWnd : nullptr; }

    void ClearJournals() {
        m_calls->clear();
        m_host.clearJournal();
        ClearStandInJournals();
    }

    // The host calls whose text starts with the prefix, in order.
    std::vector<std::string> HostCalls(const std::string& prefix) const {
        return HostCallsStartingWith(m_host, prefix);
    }

    // The fakes' calls that start with the prefix, in order.
    std::vector<std::string> Calls(const std::string& prefix) const {
        return LinesStartingWith(*m_calls, prefix);
    }

    bool Logged(const std::wstring& text) const { return HostLogged(m_host, text); }

    // The log lines that start with the prefix.
    std::vector<std::wstring> LogLines(const std::wstring& prefix) const {
        std::vector<std::wstring> lines;
        for (const host::sim::LogLine& line : m_host.logLines()) {
            if (line.text.starts_with(prefix)) {
                lines.push_back(line.text);
            }
        }
        return lines;
    }

    host::sim::SimHost m_host;
    QarnUnified::sim::SimServiceFactory m_framework;
    host::sim::SimProvider m_provider{&m_framework};
    std::shared_ptr<QarnUnified::sim::SimSystemService> m_system =
        std::make_shared<QarnUnified::sim::SimSystemService>();
    std::shared_ptr<QarnUnified::sim::SimPresenceService> m_presence =
        std::make_shared<QarnUnified::sim::SimPresenceService>();
    std::shared_ptr<QarnUnified::sim::SimTelephonyService> m_telephony =
        std::make_shared<QarnUnified::sim::SimTelephonyService>();
    std::shared_ptr<QarnUnified::ContactService> m_contact = std::make_shared<QarnUnified::ContactService>();
    hubwindowtest::CallList m_calls = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<hubwindowtest::FakeHubWindowFactory> m_hubWindowFactory =
        std::make_shared<hubwindowtest::FakeHubWindowFactory>(m_calls);
    std::shared_ptr<FakePluginObjectFactory> m_objects =
        std::make_shared<FakePluginObjectFactory>(m_calls, m_hubWindowFactory);
    IQuelvoPlugin* m_plugin = nullptr;
    bool m_initialised = false;
    bool m_unloaded = false;

private:
    HINSTANCE m_previousModule = nullptr;
};

}  // namespace plugintest
