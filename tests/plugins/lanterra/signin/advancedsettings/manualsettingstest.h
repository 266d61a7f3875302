/*
 * Keeps one dialog and its recorded reports in a fixture, so that a test opens the dialog, acts on
 * it and compares strings. SetUp fills the settings and the inputs; Open makes the screen on first
 * use, shows the dialog and finds its window; the lookup helpers read the controls through that
 * window. A test therefore changes the settings before Open and uses the helpers only after it.
 * Clicks and typing pass through the view to Reports, which turns the callbacks into text in the
 * order they arrive.
 */
#pragma once
// The advanced server settings dialog's tests: the dialog made by its screen factory
// function with its controller over the simulated framework's manual connection
// settings (SIP with one required server and its listed servers, Chat with a required
// and an optional server and its default servers), the hub window's sign-in frame as
// its parent (over the prompts' fixture), and what the dialog reports.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "host/sim.h"
#include "oq/sim.h"
#include "oq/vexaapi.h"
#include "oq/vexabuttont.h"
#include "plekcoreutils/stringutils.h"
#include "plugins/lanterra/signin/prompttest.h"
#include "pluginutils/sim.h"
#include "qarn/sim.h"
#include "qarn/simmanualconnectionsettings.h"
#include "signin/advancedsettings/imanualsettingsviewobserver.h"
#include "signin/advancedsettings/manualsettingsscreen.h"
#include "signin/advancedsettings/manualsettingsview.h"
#include "signin/screeninputs.h"
#include "signin/vexawindowhandle.h"
#include "support/testmodule.h"
#include "text/lifecycleresourceloader.h"
#include "win32/activation.h"
#include "win32/input.h"
#include "win32/keystatesim.h"
#include "win32/messages.h"
#include "win32/monitor.h"
#include "win32/muldiv.h"
#include "win32/sim.h"
#include "win32/window.h"

namespace manualsettingstest {

using QarnUnified::sim::SimManualAccount;
using QarnUnified::sim::SimManualConnectionSettings;

constexpr UINT kDialog = 20280;
constexpr UINT kAutomatic = 20556;
constexpr UINT kAccountContainer = 20557;
constexpr UINT kLoginServerGroup = 20562;
constexpr UINT kServersContainer = 20563;
constexpr UINT kSave = 20308;
constexpr UINT kCancel = 20309;
// The ids from here on repeat on every server screen, so they are looked up under one screen, as
// Shown does, and not under the dialog. The address edit repeats once more in each row.
constexpr UINT kDefaultServers = 20691;
constexpr UINT kListedServers = 20692;
constexpr UINT kRowsContainer = 20566;
constexpr UINT kAddressEdit = 20568;

// What the dialog tells its observers, beside the controller; whether the parent was
// enabled again when the dialog reported its end.
class Reports final : public IManualSettingsViewObserver {
public:
    explicit Reports(HWND parent) : m_parent(parent) {}
    void OnViewInitialized() override { reports.push_back("initialized"); }
    void OnSettingsReset() override { reports.push_back("reset"); }
    void OnAutomaticSelected(bool checked) override {
        reports.push_back(std::string("automatic ") + (checked ? "true" : "false"));
    }
    void OnAccountSelected(std::shared_ptr<QarnUnified::ManualAccount> account) override {
        reports.push_back("account " + account->GetName());
    }
    void OnDefaultServersSelected(std::shared_ptr<QarnUnified::ManualAccount> account,
                                  bool useDefault) override {
        reports.push_back("default servers " + account->GetName() + (useDefault ? " true" : " false"));
    }
    void OnServerAddressChanged(std::shared_ptr<QarnUnified::ManualAccount> account,
                                std::shared_ptr<QarnUnified::ManualServer> server,
                                const std::wstring& address) override {
        reports.push_back("address " + account->GetName() + " " + server->GetLabel() + " " +
                          PlekCoreUtils::toString(address));
    }
    void OnSaved() override { reports.push_back(Ended("saved")); }
    void OnCancelled() override { reports.push_back(Ended("cancelled")); }
    void OnIpModeChanged(std::string) override { reports.push_back("ip mode"); }
    std::vector<std::string> reports;

private:
    // The parent's state is read during the callback itself, so the text records the order of
    // enabling and reporting, which a check after the event could not tell.
    std::string Ended(const std::string& report) const {
        return report + (IsWindowEnabled(m_parent) ? " (parent enabled)" : " (parent disabled)");
    }
    HWND m_parent;
};

class ManualSettingsDialogTest : public prompttest::PromptTest {
protected:
    // The base set-up comes first because it provides the frame window that becomes the parent.
    // The last argument of addAccount is whether the account starts on its default servers, and
    // that of addServer whether the address is required. SIP thus starts on listed servers with an
    // empty required address, which blocks Save, while Chat starts on its default servers.
    void SetUp() override {
        PromptTest::SetUp();
        parent = frameWindow;
        reports = std::make_shared<Reports>(parent);
        sip = settings->addAccount(2001, "SIP", false);
        sip->addServer("Login server", "", true);
        chat = settings->addAccount(3001, "Chat", true);
        chat->addServer("Chat server", "chat.example.com", true);
        chat->addServer("Backup server", "", false);
        system->setManualConnectionSettings(settings);
        inputs.resourceLoader = std::make_shared<LifecycleResourceLoader>(TestModule(), &host);
    }
    // The screen goes before the base fixture takes down what it stands on, which also closes a
    // dialog that a test left open.
    void TearDown() override {
        screen.reset();
        PromptTest::TearDown();
    }

    // May be called again after the dialog has closed: the screen is kept and its observer is
    // added just once, so one event gives one report. A failed ASSERT leaves only this method, not
    // the calling test.
    void Open(bool centre = true) {
        if (!screen) {
            screen = MakeManualSettingsScreen(inputs);
            ASSERT_NE(screen, nullptr);
            AddObserverAs<IManualSettingsViewObserver>(View(), reports);
        }
        View().DisplayModal(frame, centre);
        // DisplayModal returns while the dialog is still up, so its window can be looked up at
        // once.
        dialog = OQ::sim::findDialog(kDialog);
        ASSERT_NE(dialog, nullptr);
        // Drops what opening itself reported, so a test compares only what came after it.
        reports->reports.clear();
    }
    // The cast to a reference throws std::bad_cast if the view is of another type, so no null
    // check is needed.
    ManualSettingsView& View() { return dynamic_cast<ManualSettingsView&>(*screen->GetView()); }
    HVEXAWND Item(UINT id) const { return vexaGetDlgItem(dialog, id); }
    // Lists direct children only, in sibling order. Tests index into the result, so that order is
    // part of what they check.
    static std::vector<HVEXAWND> Children(HVEXAWND window) {
        std::vector<HVEXAWND> children;
        for (HVEXAWND child = vexaGetWindow(window, VEXAGW_CHILD); child != nullptr;
             child = vexaGetWindow(child, VEXAGW_HWNDNEXT)) {
            children.push_back(child);
        }
        return children;
    }
    // The radio buttons of the account list, "Automatic" first.
    std::vector<HVEXAWND> Radios() const { return Children(Item(kAccountContainer)); }
    std::vector<std::wstring> RadioTexts() const {
        std::vector<std::wstring> texts;
        for (HVEXAWND radio : Radios()) {
            texts.push_back(vexaGetWindowText(radio));
        }
        return texts;
    }
    std::vector<HVEXAWND> Screens() const { return Children(Item(kServersContainer)); }
    // Gives null when no screen is shown. A second visible screen fails the test without stopping
    // it, and the last one found is returned.
    HVEXAWND ShownScreen() const {
        HVEXAWND shown = nullptr;
        for (HVEXAWND screenWindow : Screens()) {
            if ((vexaGetStyle(screenWindow) & WS_VISIBLE) != 0) {
                EXPECT_EQ(shown, nullptr) << "two server screens shown";
                shown = screenWindow;
            }
        }
        return shown;
    }
    HVEXAWND Shown(UINT id) const { return vexaGetDlgItem(ShownScreen(), id); }
    // Reads the window's own style bit. A disabled container does not show here for its children,
    // so tests ask about the group and its controls separately.
    static bool Enabled(HVEXAWND window) { return (vexaGetStyle(window) & WS_DISABLED) == 0; }
    static bool Checked(HVEXAWND window) { return OQ::CVexaButtonT(window).GetCheck() == BST_CHECKED; }
    void Click(HVEXAWND window) const { ASSERT_TRUE(OQ::sim::click(window)); }
    HVEXAWND Focus() const { return OQ::CVexaApp::GetCurrentSession()->GetFocus(); }
    // WM_KEYDOWN for Tab does not carry the Shift state, so it is set in the simulated keyboard
    // around the message and released again for later keys. The result is nonzero when the dialog
    // handled the key itself.
    LRESULT Tab(bool shift) const {
        win32::sim::setKeyDown(VK_SHIFT, shift);
        const LRESULT handled = SendMessageW(vexaGetHWND(dialog), WM_KEYDOWN, VK_TAB, 0);
        win32::sim::setKeyDown(VK_SHIFT, false);
        return handled;
    }
    // Returns everything announced so far, not only the latest; a caller that wants one step's
    // texts notes the size beforehand.
    std::vector<std::wstring> Announced() const {
        std::vector<std::wstring> texts;
        for (const OQ::sim::Announcement& announcement : OQ::sim::announcements()) {
            texts.push_back(announcement.text);
        }
        return texts;
    }

    // Exists before SetUp runs and is shared with the simulated system, so accounts that a test
    // adds before Open reach the dialog.
    std::shared_ptr<SimManualConnectionSettings> settings = std::make_shared<SimManualConnectionSettings>();
    std::shared_ptr<SimManualAccount> sip;
    std::shared_ptr<SimManualAccount> chat;
    HWND parent = nullptr;
    std::shared_ptr<Reports> reports;
    std::shared_ptr<IManualSettingsController> screen;
    // Set by Open and not cleared when the dialog closes, so it is stale from then until the next
    // Open.
    HVEXAWND dialog = nullptr;
};

}  // namespace manualsettingstest
