/*
 * Provides the setting in which a life-cycle controller is driven and its effects are compared as
 * lists of text. Started makes a controller, adds the observer, runs Start, pumps the UI queue and
 * then empties both records, the journal and the framework's call list. A test then acts, pumps
 * where a framework notice is involved, and reads the journal with Take, which also empties it.
 * Tests that watch creation or Start itself use Make instead, and changes to the screen factory
 * have to come before either.
 */
#pragma once
// The life-cycle controller's test fixture: a controller over the simulated framework,
// the test screens of fakescreens.h and a recording observer, all writing into one
// journal; the requests of the framework come from a worker thread and reach the
// controller when the UI queue is pumped.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/bambi.h"
#include "common/pluginmodule.h"
#include "fakescreens.h"
#include "host/sim.h"
#include "lifecycle/ilifecyclecontrollerobserver.h"
#include "lifecycle/lifecyclecontroller.h"
#include "oq/sim.h"
#include "qarn/sim.h"
#include "signin/vexawindowhandle.h"
#include "support/recordingwindowclass.h"
#include "support/simdesktoptest.h"
#include "support/testmodule.h"
#include "text/lifecycleresourceloader.h"
#include "win32/sim.h"

namespace lifecycletest {

using QarnUnified::sim::SimError;

// An error of the list: code, secondary code, text, reason, reset recommended, category.
inline SimError E(int code, int secondary = 0, std::wstring text = L"", int reason = 0, bool reset = false,
                  int category = 0) {
    // The defaults keep the calls short: E(1001) sets only the code, while E(1, 0, L"failed", 0,
    // true) also gives a text and recommends a reset.
    SimError error;
    error.code = code;
    error.secondaryCode = secondary;
    error.text = std::move(text);
    error.reason = reason;
    error.resetRecommended = reset;
    error.category = category;
    return error;
}

class RecordingObserver final : public ILifecycleControllerObserver {
public:
    explicit RecordingObserver(Journal journal) : m_journal(std::move(journal)) {}
    void OnNetworkUnavailable() override { Add("OnNetworkUnavailable"); }
    void OnSystemStartFailed() override { Add("OnSystemStartFailed"); }
    void OnRestoreHubRequested() override { Add("OnRestoreHubRequested"); }
    void OnCredentialsPromptShown() override { Add("OnCredentialsPromptShown"); }
    void OnLoginSuccess() override { Add("OnLoginSuccess"); }
    void OnLoginAttempted() override { Add("OnLoginAttempted"); }
    void OnSystemLoginFailed() override { Add("OnSystemLoginFailed"); }
    void OnCredentialsRequired() override { Add("OnCredentialsRequired"); }
    void OnReadyForShutdown() override { Add("OnReadyForShutdown"); }
    void OnSingleSignOnBrowserDisplayed() override { Add("OnSingleSignOnBrowserDisplayed"); }
    void OnSingleSignOnBrowserHidden() override { Add("OnSingleSignOnBrowserHidden"); }

private:
    // The prefix tells the observer's reports from the screens' entries in the shared journal, as
    // in "observer.OnLoginSuccess" beside "spinner.SetBusy".
    void Add(const std::string& report) { m_journal->push_back("observer." + report); }
    Journal m_journal;
};

class LifecycleControllerTest : public SimDesktopTest {
protected:
    void SetUp() override {
        SimDesktopTest::SetUp();
        PluginModule::SetInstance(TestModule());
        m_frame = OQ::sim::createWindow(m_windows.Create(0, 0, 380, 635));
    }
    void TearDown() override {
        // The controller goes first, while the module instance and the simulated desktop it may
        // still use are in place. The rest is undone in the reverse order of SetUp.
        m_controller.reset();
        PluginModule::SetInstance(nullptr);
        SimDesktopTest::TearDown();
    }

    std::shared_ptr<LifecycleController> Make() {
        // The null argument is the optional hub window. The result is null when Create refuses an
        // input, so callers check it before use.
        return LifecycleController::Create(&m_host, std::make_shared<VexaWindowHandle>(m_frame), m_system,
                                           m_config, m_contact, m_loader, m_bambi, nullptr, m_screens);
    }
    // A controller observed by the recording observer and started; the journals cleared.
    void Started() {
        m_controller = Make();
        // A failed assertion leaves only this helper, which has to return void for it.
        ASSERT_NE(m_controller, nullptr);
        // Added before Start, so that no report made during Start is lost.
        AddObserverAs<ILifecycleControllerObserver>(*m_controller, m_observer);
        m_controller->Start();
        // Delivers whatever Start left in the queue, so that it cannot turn up later among a
        // test's own entries.
        win32::sim::pump();
        Take();
        m_system->clearCalls();
    }
    // Empties the shared vector in place, so the screens and the observer go on writing to the
    // same journal afterwards.
    std::vector<std::string> Take() { return std::exchange(*m_journal, {}); }
    QarnUnified::sim::SimLifeCycle& LifeCycle() { return *m_system->lifeCycle(); }
    // The screen must already have been built, by Start or by its getter, or the lookup fails.
    FakeController& Screen(const std::string& name) { return *m_screens->controllers.at(name); }
    std::size_t Count(const std::vector<std::string>& journal, const std::string& entry) {
        return static_cast<std::size_t>(std::count(journal.begin(), journal.end(), entry));
    }

    // Declared before the screen factory and the observer, whose initialisers copy this pointer.
    Journal m_journal = std::make_shared<std::vector<std::string>>();
    RecordingWindowClass m_windows{[](HWND, UINT, WPARAM, LPARAM) {
    }};
    HVEXAWND m_frame = nullptr;
    // Stands before the resource loader, which is given its address.
    host::sim::SimHost m_host;
    std::shared_ptr<QarnUnified::sim::SimSystemService> m_system =
        std::make_shared<QarnUnified::sim::SimSystemService>();
    std::shared_ptr<QarnUnified::sim::SimConfigService> m_config =
        std::make_shared<QarnUnified::sim::SimConfigService>();
    std::shared_ptr<QarnUnified::ContactService> m_contact = std::make_shared<QarnUnified::ContactService>();
    std::shared_ptr<Resource::IResourceLoader> m_loader =
        std::make_shared<LifecycleResourceLoader>(nullptr, &m_host);
    std::shared_ptr<IBambi> m_bambi = std::make_shared<Bambi>(nullptr, nullptr, nullptr);
    std::shared_ptr<FakeScreenFactory> m_screens = std::make_shared<FakeScreenFactory>(m_journal);
    std::shared_ptr<RecordingObserver> m_observer = std::make_shared<RecordingObserver>(m_journal);
    // Declared last, so even without the reset in TearDown it would be destroyed before the
    // services it was given.
    std::shared_ptr<LifecycleController> m_controller;
};

}  // namespace lifecycletest
