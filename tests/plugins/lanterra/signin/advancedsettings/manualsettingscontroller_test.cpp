// The advanced settings' controller: what it gives the dialog when it opens, and what
// Save and Cancel write into the framework.

#include "signin/advancedsettings/manualsettingscontroller.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/sim.h"
#include "plekcoreutils/stringutils.h"
#include "qarn/sim.h"
#include "qarn/simmanualconnectionsettings.h"
#include "signin/advancedsettings/imanualsettingscontrollerobserver.h"
#include "text/resourceobject.h"

namespace {

using QarnUnified::sim::SimManualAccount;
using QarnUnified::sim::SimManualConnectionSettings;
using QarnUnified::sim::SimManualServer;

// Writes the calls down as text in one list, so a test can check their order as well as their
// arguments.
class FakeView final : public IManualSettingsView, public ObservableObject {
public:
    // Left out of the list: the tests call OnViewInitialized themselves instead of showing a
    // window.
    void DisplayModal(std::shared_ptr<IVisualWindow>, bool) override {}
    void SetIcon(const ManualSettingsIcon& icon) override {
        calls.push_back("SetIcon(" + std::to_string(icon.resourceId) + ")");
    }
    void SetTitle(const std::wstring& title) override {
        calls.push_back("SetTitle(" + PlekCoreUtils::toString(title) + ")");
    }
    void Populate(std::shared_ptr<QarnUnified::ManualConnectionSettings::Accounts> accounts,
                  std::shared_ptr<QarnUnified::ManualAccount> current) override {
        // Records the number of accounts and the type of the current one. "none" stands for a null
        // account, which is what the dialog gets when no account is set.
        calls.push_back("Populate(" + std::to_string(accounts->size()) + ", " +
                        (current ? std::to_string(current->GetType()) : std::string("none")) + ")");
    }
    void SetIpMode(std::string ipMode) override { calls.push_back("SetIpMode(" + ipMode + ")"); }
    std::vector<std::string> calls;
};

class FakeLoader final : public Resource::IResourceLoader {
public:
    std::shared_ptr<Resource::IResourceObject> getImageResource(int) override { return nullptr; }
    std::shared_ptr<Resource::IResourceObject> getResource(UINT id,
                                                           const std::vector<std::wstring>&) override {
        // The text carries the id it was asked for, so "SetTitle(text 212)" shows which resource
        // the controller took for the title.
        return std::make_shared<Resource::ResourceObject>(nullptr, 0, L"text " + std::to_wstring(id));
    }
};

class Reports final : public IManualSettingsControllerObserver {
public:
    void OnManualConnectionSettingsApplied() override { reports.push_back("applied"); }
    void OnManualConnectionSettingsDismissed() override { reports.push_back("dismissed"); }
    // A vector rather than a flag, so that a report sent twice, or both kinds at once, would show.
    std::vector<std::string> reports;
};

class ManualSettingsControllerTest : public ::testing::Test {
public:
    // Also called by the Save test for each of its cases, which is why the work sits in Build and
    // not here.
    void SetUp() override { Build(); }
    // Fresh settings and a fresh controller: what a controller records stays for its life.
    void Build() {
        settings = std::make_shared<SimManualConnectionSettings>();
        reports = std::make_shared<Reports>();
        // The last argument is the account's own choice of default servers: true for SIP, false
        // for Chat. Save falls back on it when the user has not touched that choice, and several
        // expected journals depend on the difference.
        sip = settings->addAccount(2001, "SIP", true);
        sipServer = sip->addServer("Login server", "sip.example.com", true);
        chat = settings->addAccount(3001, "Chat", false);
        chatServer = chat->addServer("Chat server", "chat.example.com", true);
        system->setManualConnectionSettings(settings);
        // The module handle is a made-up value. The id 233 is what comes back in the expected
        // SetIcon call.
        host.setHostIcon(L"MainIcon", reinterpret_cast<HINSTANCE>(0x1000), 233);
        controller =
            ManualSettingsController::Create(&host, view, system, config, std::make_shared<FakeLoader>());
        // ASSERT_NE returns from Build alone, which keeps a null controller from being
        // dereferenced on the next line.
        ASSERT_NE(controller, nullptr);
        AddObserverAs<IManualSettingsControllerObserver>(*controller, reports);
    }
    // The dialog opens with the framework's state: the controller is told so first.
    void Open() {
        // Setting up accounts and the current account comes before this point, so the journal
        // afterwards holds just what the controller does from the opening on.
        settings->clearJournal();
        controller->OnViewInitialized();
    }

    // Passed to the controller as a plain pointer. Declared first and so destroyed last, it is
    // still there when the fixture lets go of the controller.
    host::sim::SimHost host;
    // Build does not replace the view, the system or the config, so recorded calls and config
    // values carry over from one Build to the next within a test.
    std::shared_ptr<FakeView> view = std::make_shared<FakeView>();
    std::shared_ptr<QarnUnified::sim::SimSystemService> system =
        std::make_shared<QarnUnified::sim::SimSystemService>();
    std::shared_ptr<QarnUnified::sim::SimConfigService> config =
        std::make_shared<QarnUnified::sim::SimConfigService>();
    std::shared_ptr<SimManualConnectionSettings> settings = std::make_shared<SimManualConnectionSettings>();
    std::shared_ptr<SimManualAccount> sip;
    std::shared_ptr<SimManualServer> sipServer;
    std::shared_ptr<SimManualAccount> chat;
    std::shared_ptr<SimManualServer> chatServer;
    std::shared_ptr<ManualSettingsController> controller;
    std::shared_ptr<Reports> reports = std::make_shared<Reports>();
};

TEST_F(ManualSettingsControllerTest, OpeningGivesTheDialogItsIconIpModeAccountsAndTitle) {
    settings->presetCurrentAccount(chat);
    Open();
    // No IP mode has been configured yet, so IPV4_ONLY is the controller's fallback. "Populate(2,
    // 3001)" stands for two accounts with Chat as the current one.
    EXPECT_EQ(view->calls, (std::vector<std::string>{"SetIcon(233)", "SetIpMode(IPV4_ONLY)",
                                                     "Populate(2, 3001)", "SetTitle(text 212)"}));
    // Clears the first opening's calls, so that positions 1 and 2 below belong to the second. The
    // same controller must read the IP mode and the current account afresh.
    view->calls.clear();
    config->setConfigValue(L"IP_MODE", L"IPV6_ONLY");
    settings->presetCurrentAccount(nullptr);
    Open();
    EXPECT_EQ(view->calls.at(1), "SetIpMode(IPV6_ONLY)");
    EXPECT_EQ(view->calls.at(2), "Populate(2, none)");
}

TEST_F(ManualSettingsControllerTest, WithoutTheIconTheDialogGetsNeitherIconNorIpMode) {
    // A host on which setHostIcon was not called. It is declared before the controller that gets
    // its address and so outlives it.
    host::sim::SimHost noIcon;
    const auto bare =
        ManualSettingsController::Create(&noIcon, view, system, config, std::make_shared<FakeLoader>());
    view->calls.clear();
    bare->OnViewInitialized();
    // A missing icon also keeps SetIpMode from being called, yet the accounts and the title still
    // arrive.
    EXPECT_EQ(view->calls, (std::vector<std::string>{"Populate(2, none)", "SetTitle(text 212)"}));
}

// What the user does between opening and Save, and what Save writes, in order.
TEST_F(ManualSettingsControllerTest, SaveWritesTheChoiceInOrder) {
    using Step = std::function<void(ManualSettingsControllerTest&)>;
    struct Case {
        const char* name;
        // A function taking the fixture, because Build creates new accounts for each case. An
        // account pointer stored in the table would refer to objects from an earlier Build. The
        // steps take the fixture for the same reason.
        std::shared_ptr<QarnUnified::ManualAccount> (*current)(ManualSettingsControllerTest&);
        std::vector<Step> steps;
        // The whole journal in order: first the account's choice of servers, then an edited
        // address, and the current account last.
        std::vector<std::string> written;
    };
    auto none = [](ManualSettingsControllerTest&) {
        return std::shared_ptr<QarnUnified::ManualAccount>();
    };
    auto sipCurrent = [](ManualSettingsControllerTest& t) {
        return std::shared_ptr<QarnUnified::ManualAccount>(t.sip);
    };
    const Case cases[] = {
        {"automatic", none, {}, {"ManualConnectionSettings.SetCurrentAccount((none))"}},
        {"automatic chosen over the current account",
         sipCurrent,
         {[](auto& t) {
             // SIP was current but gets no SetUseDefaultServers entry: with "Automatic" the
             // account's own settings stay as they are.
             t.controller->OnAutomaticSelected(true);
         }},
         {"ManualConnectionSettings.SetCurrentAccount((none))"}},
        {"the current account untouched",
         sipCurrent,
         {},
         {"ManualAccount.SetUseDefaultServers(2001, true)",
          "ManualConnectionSettings.SetCurrentAccount(2001)"}},
        {"listed servers with an edited address",
         none,
         {[](auto& t) { t.controller->OnAutomaticSelected(false); },
          [](auto& t) { t.controller->OnAccountSelected(t.sip); },
          [](auto& t) { t.controller->OnDefaultServersSelected(t.sip, false); },
          [](auto& t) {
              // Written because SIP is the chosen type and its recorded choice is the listed
              // servers.
              t.controller->OnServerAddressChanged(t.sip, t.sipServer, L"sip.example.org");
          }},
         {"ManualAccount.SetUseDefaultServers(2001, false)",
          "ManualServer.SetAddress(\"Login server\", \"sip.example.org\")",
          "ManualConnectionSettings.SetCurrentAccount(2001)"}},
        {"an address for another type ignored",
         none,
         {[](auto& t) { t.controller->OnAutomaticSelected(false); },
          [](auto& t) { t.controller->OnAccountSelected(t.sip); },
          [](auto& t) { t.controller->OnDefaultServersSelected(t.sip, false); },
          [](auto& t) { t.controller->OnDefaultServersSelected(t.chat, true); },
          [](auto& t) {
              // SIP is still the chosen type, so both Chat calls have no effect. The true given
              // for Chat must not replace the false recorded for SIP either.
              t.controller->OnServerAddressChanged(t.chat, t.chatServer, L"chat.example.org");
          }},
         {"ManualAccount.SetUseDefaultServers(2001, false)",
          "ManualConnectionSettings.SetCurrentAccount(2001)"}},
        {"an address typed before another type is chosen",
         none,
         {[](auto& t) { t.controller->OnAutomaticSelected(false); },
          [](auto& t) { t.controller->OnAccountSelected(t.chat); },
          [](auto& t) { t.controller->OnServerAddressChanged(t.chat, t.chatServer, L"chat.example.org"); },
          [](auto& t) {
              // Choosing SIP drops the address typed for Chat. No server choice was recorded for
              // SIP, so its own value, true, is written.
              t.controller->OnAccountSelected(t.sip);
          }},
         {"ManualAccount.SetUseDefaultServers(2001, true)",
          "ManualConnectionSettings.SetCurrentAccount(2001)"}},
        // No recorded choice: the account's own listed servers, which the dialog showed,
        // so the typed address is written.
        {"no recorded choice",
         none,
         {[](auto& t) { t.controller->OnAutomaticSelected(false); },
          [](auto& t) { t.controller->OnAccountSelected(t.chat); },
          [](auto& t) {
              // Chat was built with false, so its listed servers apply even though
              // OnDefaultServersSelected was not called.
              t.controller->OnServerAddressChanged(t.chat, t.chatServer, L"chat.example.org");
          }},
         {"ManualAccount.SetUseDefaultServers(3001, false)",
          "ManualServer.SetAddress(\"Chat server\", \"chat.example.org\")",
          "ManualConnectionSettings.SetCurrentAccount(3001)"}},
        {"manual without an account",
         none,
         {[](auto& t) {
             // Manual mode without a chosen account gives Save nothing to write, not even a
             // current account. The observer is still told "applied".
             t.controller->OnAutomaticSelected(false);
         }},
         {}},
    };
    for (const Case& c : cases) {
        // Adds the case name to the failures below, including those inside Build and Open.
        SCOPED_TRACE(c.name);
        // Without a new controller the choices recorded in one case would still be there in the
        // next, and the reports would add up.
        Build();
        // Has to come before Open, since the controller takes over the current account when the
        // view is initialised.
        settings->presetCurrentAccount(c.current(*this));
        Open();
        for (const Step& step : c.steps) {
            step(*this);
        }
        controller->OnSaved();
        // Comparing the complete journal also catches extra writes and a wrong order, not just
        // missing entries.
        EXPECT_EQ(settings->journal(), c.written);
        EXPECT_EQ(reports->reports, std::vector<std::string>{"applied"});
    }
}

TEST_F(ManualSettingsControllerTest, CancelWritesNothingAndTheNextOpeningShowsTheFramework) {
    settings->presetCurrentAccount(sip);
    Open();
    // Both the chosen account and the typed address are pending at this point, so Cancel has two
    // things to discard.
    controller->OnAccountSelected(chat);
    controller->OnServerAddressChanged(chat, chatServer, L"chat.example.org");
    controller->OnCancelled();
    EXPECT_TRUE(settings->journal().empty());
    EXPECT_EQ(reports->reports, std::vector<std::string>{"dismissed"});
    view->calls.clear();
    Open();
    // The type is 2001 again, read from the settings. The Chat account picked before Cancel does
    // not come back.
    EXPECT_EQ(view->calls.at(2), "Populate(2, 2001)");
}

// Opening shows a fallback mode when none is configured. Saving must not turn that display value
// into a stored one, so the entry stays undefined until the user changes the mode.
TEST_F(ManualSettingsControllerTest, TheIpModeIsWrittenOnlyAfterAChange) {
    Open();
    controller->OnSaved();
    EXPECT_FALSE(config->getConfigValue(L"IP_MODE")->isDefined());
    controller->OnIpModeChanged("IPV6_PREFERRED");
    // A second Save on the same controller works, and the mode is written although no account was
    // chosen.
    controller->OnSaved();
    EXPECT_EQ(config->getConfigValue(L"IP_MODE")->getValue(), L"IPV6_PREFERRED");
}

// One argument at a time is null while the others are valid, so each of the five is shown to be
// required. Callers learn of it by a null result and have to check for it.
TEST_F(ManualSettingsControllerTest, AMissingInputGivesNoController) {
    const auto loader = std::make_shared<FakeLoader>();
    EXPECT_EQ(ManualSettingsController::Create(nullptr, view, system, config, loader), nullptr);
    EXPECT_EQ(ManualSettingsController::Create(&host, nullptr, system, config, loader), nullptr);
    EXPECT_EQ(ManualSettingsController::Create(&host, view, nullptr, config, loader), nullptr);
    EXPECT_EQ(ManualSettingsController::Create(&host, view, system, nullptr, loader), nullptr);
    EXPECT_EQ(ManualSettingsController::Create(&host, view, system, config, nullptr), nullptr);
}

}  // namespace
