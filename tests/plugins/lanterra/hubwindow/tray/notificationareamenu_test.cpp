// The notification-area presence menu against the simulated framework's presence,
// system and configuration services and the owner-drawn menus of the plug-in utility
// library, with a hand-written owner in place of the hub window.

#include "hubwindow/tray/notificationareamenu.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/pluginmodule.h"
#include "host/customstatushost.h"
#include "host/sim.h"
#include "oq/vexaapp.h"
#include "plugins/lanterra/hubwindow/fakehubwindowfactory.h"
#include "pluginutils/menusim.h"
#include "qarn/sim.h"
#include "support/hostjournal.h"
#include "support/simdesktoptest.h"
#include "support/testmodule.h"
#include "win32/menusim.h"

namespace {

using QarnUnified::sim::SimPresenceService;

// The menu that the owner window hands its owner-drawn menu messages, as the hub window
// does.
INotificationAreaMenu* g_ownerDrawnMenu = nullptr;

// Windows sends measure and draw requests for owner-drawn items to the window that owns the popup,
// so they arrive here while Show() runs. Both go to g_ownerDrawnMenu, and TRUE tells Windows that
// the message was processed. While the pointer is null, they fall through to the default handling
// like other messages.
LRESULT OwnerWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (g_ownerDrawnMenu != nullptr && message == WM_MEASUREITEM) {
        g_ownerDrawnMenu->MeasureItem(wParam, lParam);
        return TRUE;
    }
    if (g_ownerDrawnMenu != nullptr && message == WM_DRAWITEM) {
        g_ownerDrawnMenu->DrawItem(wParam, lParam);
        return TRUE;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

HWND CreateOwnerWindow() {
    WNDCLASSEXW windowClass;
    windowClass.lpfnWndProc = OwnerWindowProc;
    windowClass.lpszClassName = L"PresenceMenuOwner";
    RegisterClassExW(&windowClass);  // once per process; later calls find it there
    return CreateWindowExW(0, windowClass.lpszClassName, L"Hub", WS_OVERLAPPEDWINDOW, 0, 0, 300, 600, nullptr,
                           nullptr, nullptr, nullptr);
}

// Stands in for the hub window. Tests flip signedIn between calls to change what the next menu or
// command sees, and read exits to learn whether the exit command came through.
class FakeOwner final : public INotificationAreaMenuOwner {
public:
    FakeOwner(IPluginRuntime* runtime, QarnUnified::ServiceFactory* factory)
        : m_runtime(runtime), m_factory(factory) {}

    IPluginRuntime* GetPluginRuntime() override { return m_runtime; }
    QarnUnified::ServiceFactory* GetServiceFactory() const override { return m_factory; }
    bool IsSignedIn() const override { return signedIn; }
    void ExitApplication() override { ++exits; }

    bool signedIn = true;
    int exits = 0;

private:
    // Both pointers are borrowed. The fixture declares its host and framework before the owner, so
    // they are destroyed after it.
    IPluginRuntime* m_runtime;
    QarnUnified::ServiceFactory* m_factory;
};

// Builds a fresh menu, owner and set of simulated services for each test. Tests change the
// services or the owner, then call Open() for the whole path through the popup or Command() for a
// WM_COMMAND alone, and check the journals of the presence service and the host.
class NotificationAreaMenuTest : public SimDesktopTest {
protected:
    void SetUp() override {
        SimDesktopTest::SetUp();
        // The plug-in module is process-wide state, so the earlier one is kept here and put back
        // in TearDown; otherwise later tests in the same process would run with this one's module.
        m_previousModule = PluginModule::Instance();
        PluginModule::SetInstance(TestModule());
        ASSERT_EQ(OQ::CVexaApp::GetCurrentSession()->LoadVexaResource(TestModule(), L"VEXARES.XML", 0), TRUE);
        m_framework.setService(QarnUnified::PresenceService::TypeName, m_presence);
        m_framework.setService(QarnUnified::SystemService::TypeName, m_system);
        m_window = CreateOwnerWindow();
        m_menu = std::make_shared<NotificationAreaMenu>(m_window, 96, m_owner);
        // Set only once the menu exists. Without it the owner window would leave the measure and
        // draw messages to the default handling.
        g_ownerDrawnMenu = m_menu.get();
    }

    void TearDown() override {
        // Cleared before the menu is released: the pointer does not own the menu, and
        // DestroyWindow below still sends messages through OwnerWindowProc. GoogleTest also runs
        // this after a failed assertion in SetUp, when the menu and window may still be null.
        g_ownerDrawnMenu = nullptr;
        m_menu.reset();
        DestroyWindow(m_window);
        PluginModule::SetInstance(m_previousModule);
        SimDesktopTest::TearDown();
    }

    // The standard options and two custom statuses, away "Lunch" and do not disturb "Focus".
    void AddCustomStatuses() {
        // The first argument is the state that decides the group: 4 puts "Lunch" under Away, 2
        // puts "Focus" under Do Not Disturb. Tests rely on the two getting the command ids 11025
        // and 11026.
        m_presence->addCustomStatus(4, "Lunch");
        m_presence->addCustomStatus(2, "Focus");
    }

    // Opens the menu with the simulated user's choice; the menu as it was shown, one line
    // an item: "---" for a separator, else the id, the text, the picture and "custom".
    std::vector<std::string> Open(win32::sim::PopupMenuScript choice = {}) {
        // The choice has to be scripted before Show(), which takes it while the popup is open. The
        // default, an empty script, dismisses the menu without choosing anything.
        win32::sim::scriptPopupMenu(std::move(choice));
        m_menu->Show();
        const std::vector<pluginutils::sim::OwnerDrawnMenu> shown = pluginutils::sim::shownOwnerDrawnMenus();
        std::vector<std::string> lines;
        if (shown.empty()) {
            return lines;
        }
        // A test may open several menus, so the last one recorded is read. A custom status comes
        // out as "11025 Lunch #21998 custom", and an item without a picture ends in "#0".
        for (const pluginutils::sim::OwnerDrawnMenuItem& item : shown.back().items) {
            if (item.separator) {
                lines.push_back("---");
                continue;
            }
            lines.push_back(std::to_string(item.commandId) + " " + hubwindowtest::Narrow(item.text) + " #" +
                            std::to_string(item.pictureId) + (item.custom ? " custom" : ""));
        }
        return lines;
    }

    // Scripts a plain choice, by keyboard unless byMouse is set. A click on a delete image needs
    // pluginutils::sim::deleteImageClick instead.
    static win32::sim::PopupMenuScript Choose(UINT commandId, bool byMouse = false) {
        win32::sim::PopupMenuScript script;
        script.commandId = commandId;
        script.byMouse = byMouse;
        return script;
    }

    // Keeps just the calls that set a presence or delete a status, matched by prefix, so that
    // reads by the menu don't disturb the comparison. Clearing the host's journal does not touch
    // these calls; they add up over a test.
    std::vector<std::string> PresenceCalls() const {
        std::vector<std::string> calls;
        for (const std::string& call : m_presence->calls()) {
            if (call.rfind("setPresence", 0) == 0 || call.rfind("deleteCustomStatus", 0) == 0) {
                calls.push_back(call);
            }
        }
        return calls;
    }

    std::vector<std::string> Analytics() const {
        return HostCallsStartingWith(m_host, "IPluginRuntime.SendAnalyticsEvent");
    }

    // A WM_COMMAND reaching the menu: the handled flag it leaves.
    BOOL Command(WPARAM wParam) {
        // Starts as TRUE so that a FALSE afterwards proves that OnCommand wrote the flag itself.
        BOOL handled = TRUE;
        EXPECT_EQ(m_menu->OnCommand(wParam, handled), 0);
        return handled;
    }

    // The separator above the exit stays even when nothing stands before it.
    static inline const std::vector<std::string> kExitOnly = {"---", "40523 Exit Korvath Quelvo #22009"};

    host::sim::SimHost m_host;
    QarnUnified::sim::SimServiceFactory m_framework;
    std::shared_ptr<SimPresenceService> m_presence = std::make_shared<SimPresenceService>();
    std::shared_ptr<QarnUnified::sim::SimSystemService> m_system =
        std::make_shared<QarnUnified::sim::SimSystemService>();
    // The fixture's reference is what keeps the owner alive; the test of a vanished owner relies
    // on resetting it.
    std::shared_ptr<FakeOwner> m_owner = std::make_shared<FakeOwner>(&m_host, &m_framework);
    HWND m_window = nullptr;
    std::shared_ptr<NotificationAreaMenu> m_menu;

private:
    HINSTANCE m_previousModule = nullptr;
};

TEST_F(NotificationAreaMenuTest, SignedInItOffersThePresencesGroupedWithTheCurrentOneTicked) {
    AddCustomStatuses();
    EXPECT_EQ(Open(), (std::vector<std::string>{
                          "40534 Available #21997", "---", "40535 Away #21998", "11025 Lunch #21998 custom",
                          "---", "40536 Do Not Disturb #22000", "11026 Focus #22000 custom", "---",
                          "40524 Add Custom Status... #0", "---", "40523 Exit Korvath Quelvo #22009"}));
    // Both settings are changed on a menu object that has already been shown, so the second Open()
    // also proves that they are read again for each showing.
    m_presence->setOwnPresence(4, "Lunch");
    m_framework.config()->set(L"EnableAccessiblePresence", L"true");
    const std::vector<std::string> accessible = Open();
    EXPECT_EQ(accessible.at(0), "40534 Available #22002");
    // Separators count as lines: Available is 0, the separator 1, Away 2 and Lunch 3.
    EXPECT_EQ(accessible.at(3), "11025 Lunch #22006 custom");
}

TEST_F(NotificationAreaMenuTest, WithoutPresenceOnlyTheExitIsOffered) {
    struct Case {
        const char* name;
        bool signedIn;
        const char* productMode;
        bool teamMessaging;
        std::int32_t ownState;
    };
    const Case cases[] = {
        {"signed out", false, "", false, 0},
        {"phone mode", true, "Phone_Mode", false, 0},
        {"phone mode in capitals", true, "PHONE_MODE", false, 0},
        {"no presence in this client", true, "", true, 0},
        {"presence blocked (3)", true, "", false, 3},
        {"presence blocked (6)", true, "", false, 6},
    };
    // With custom statuses present, a menu reduced to the exit cannot be explained by a lack of
    // entries.
    AddCustomStatuses();
    for (const Case& c : cases) {
        // Every row sets all four conditions, so nothing carries over from the row before. The two
        // phone mode rows differ only in case, which shows that the mode is compared without
        // regard to it.
        m_owner->signedIn = c.signedIn;
        m_system->setProductMode(c.productMode);
        m_system->setTeamMessagingMode(c.teamMessaging);
        m_presence->setOwnPresence(c.ownState);
        EXPECT_EQ(Open(), kExitOnly) << c.name;
    }
}

TEST_F(NotificationAreaMenuTest, DoNotDisturbIsOfferedUnlessEnableDndIsSetToAnotherText) {
    struct Case {
        const wchar_t* value;  // null: unset
        bool offered;
    };
    const Case cases[] = {
        {nullptr, true}, {L"True", true}, {L"tRUE", true}, {L"false", false}, {L"no", false}};
    AddCustomStatuses();
    for (const Case& c : cases) {
        // A value set here stays for the following rows, so the unset row works only as the first
        // one.
        if (c.value != nullptr) {
            m_framework.config()->set(L"EnableDND", c.value);
        }
        const std::vector<std::string> offered = {"40534 Available #21997", "---", "40535 Away #21998",
                                                  "11025 Lunch #21998 custom"};
        std::vector<std::string> expected = offered;
        if (c.offered) {
            // The separator belongs to the group: when Do Not Disturb is hidden, its separator and
            // the custom "Focus" go with it, and no two separators meet.
            expected.insert(expected.end(),
                            {"---", "40536 Do Not Disturb #22000", "11026 Focus #22000 custom"});
        }
        expected.insert(expected.end(),
                        {"---", "40524 Add Custom Status... #0", "---", "40523 Exit Korvath Quelvo #22009"});
        EXPECT_EQ(Open(), expected) << (c.value != nullptr ? hubwindowtest::Narrow(c.value) : "unset");
    }
}

// A custom status goes only when the menu reports the click on its delete image; where
// the mouse rests when the menu closes decides nothing.
TEST_F(NotificationAreaMenuTest, AChoiceSetsThePresenceOrDeletesOnlyOnTheDeleteImage) {
    struct Case {
        const char* name;
        win32::sim::PopupMenuScript choice;
        std::vector<std::string> presenceCalls;
        std::vector<std::string> analytics;
    };
    // The last analytics argument is "5" for either five-letter custom text and "0" for a standard
    // presence, whose text is empty; the text itself is not sent. A deletion sends no event. The
    // delete-image click on a standard entry sets the presence, since only custom entries can be
    // deleted.
    const Case cases[] = {
        {"standard by keyboard",
         Choose(40535),
         {"setPresence(4, \"\")"},
         {"IPluginRuntime.SendAnalyticsEvent(\"PRESENCE\", \"SET_PRESENCE\", \"false\", \"0\")"}},
        {"custom by keyboard",
         Choose(11025),
         {"setPresence(4, \"Lunch\")"},
         {"IPluginRuntime.SendAnalyticsEvent(\"PRESENCE\", \"SET_PRESENCE\", \"true\", \"5\")"}},
        {"custom clicked on its text",
         Choose(11026, true),
         {"setPresence(2, \"Focus\")"},
         {"IPluginRuntime.SendAnalyticsEvent(\"PRESENCE\", \"SET_PRESENCE\", \"true\", \"5\")"}},
        {"custom clicked on its delete image",
         pluginutils::sim::deleteImageClick(11025),
         {"deleteCustomStatus(4, \"Lunch\")"},
         {}},
        {"standard clicked where a delete image would be",
         pluginutils::sim::deleteImageClick(40534),
         {"setPresence(0, \"\")"},
         {"IPluginRuntime.SendAnalyticsEvent(\"PRESENCE\", \"SET_PRESENCE\", \"false\", \"0\")"}},
        {"dismissed", {}, {}, {}},
    };
    for (const Case& c : cases) {
        // Replaces the whole option list, so a status deleted or added by the previous row is gone
        // before the custom ones are added again. Otherwise duplicates could shift the ids 11025
        // and 11026.
        m_presence->setPresenceOptions({{0, "", false}, {4, "", false}, {2, "", false}});
        AddCustomStatuses();
        m_presence->setOwnPresence(0);
        // The presence journal keeps growing over the rows, so its length is noted and only what
        // comes after it is compared. The host's journal is simply cleared.
        const std::size_t callsBefore = PresenceCalls().size();
        m_host.clearJournal();
        Open(c.choice);
        const std::vector<std::string> calls = PresenceCalls();
        EXPECT_EQ(
            std::vector<std::string>(calls.begin() + static_cast<std::ptrdiff_t>(callsBefore), calls.end()),
            c.presenceCalls)
            << c.name;
        EXPECT_EQ(Analytics(), c.analytics) << c.name;
    }
}

TEST_F(NotificationAreaMenuTest, TheExitEndsTheMenuInEveryStateAndAddCustomStatusAsksTheHost) {
    // State 3 blocks the presence section, leaving the exit as the only entry, and the exit must
    // still work.
    m_presence->setOwnPresence(3);
    Open(Choose(40523));
    EXPECT_EQ(m_owner->exits, 1);

    // Back to an unblocked state, because the entry for adding a custom status is not offered in a
    // blocked one.
    m_presence->setOwnPresence(0);
    Open(Choose(40524));
    EXPECT_EQ(HostCallsStartingWith(m_host, "ICustomStatusHost."),
              std::vector<std::string>{"ICustomStatusHost.AddCustomStatus()"});
    m_host.setInterfaceOffered(ICustomStatusHost::iid, false);
    Open(Choose(40524));
    // Still the one call from the choice before: with the interface withdrawn, the second choice
    // adds only the log line.
    EXPECT_EQ(HostCallsStartingWith(m_host, "ICustomStatusHost.").size(), 1u);
    EXPECT_TRUE(HostLogged(m_host, L"The host offers no custom statuses; skipped."));
    EXPECT_TRUE(PresenceCalls().empty());
}

// Only an entry of the menu shown last, while signed in, sets a presence; a blocked
// presence swallows every command.
TEST_F(NotificationAreaMenuTest, ACommandSetsOnlyAnEntryOfTheMenuShownLast) {
    AddCustomStatuses();
    EXPECT_EQ(Command(40535), FALSE);  // no menu shown yet
    Open();
    // The flag is FALSE here although the presence is set, just as for the ignored commands around
    // it. Only the journal checked below tells them apart.
    EXPECT_EQ(Command(11025), FALSE);
    EXPECT_EQ(Command(22328), FALSE);
    // The low 32 bits equal the valid id 40535, so a menu that cut the value down to an id would
    // wrongly set Away.
    EXPECT_EQ(Command(WPARAM{0x100000000} + 40535), FALSE);  // more than an id
    m_owner->signedIn = false;
    EXPECT_EQ(Command(40535), FALSE);
    // One call and one event for all the commands so far: just 11025 took effect.
    EXPECT_EQ(PresenceCalls(), std::vector<std::string>{"setPresence(4, \"Lunch\")"});
    EXPECT_EQ(Analytics().size(), 1u);

    m_owner->signedIn = true;
    m_presence->setOwnPresence(6);
    // 40534 was an entry of the last menu, yet the blocked state wins: the command is reported as
    // handled and sets nothing, as the count at the end confirms.
    EXPECT_EQ(Command(40534), TRUE);
    m_presence->setOwnPresence(0);
    Open();  // shown without the presence section: its entries are no choice any more
    m_owner->signedIn = false;
    // This signed-out menu replaces the full one shown just before, so 40534 stops being a choice
    // even after signing in again.
    Open();
    m_owner->signedIn = true;
    EXPECT_EQ(Command(40534), FALSE);
    EXPECT_EQ(PresenceCalls().size(), 1u);
}

TEST_F(NotificationAreaMenuTest, MissingServicesSkipThePresenceWithALogLine) {
    // Services are swapped after the menu was built, which works because it looks them up when it
    // is used.
    m_framework.setService(QarnUnified::PresenceService::TypeName, nullptr);
    EXPECT_EQ(Open(), kExitOnly);
    EXPECT_TRUE(HostLogged(m_host, L"No presence service: the menu offers no presence."));
    EXPECT_EQ(Command(40534), FALSE);
    EXPECT_TRUE(HostLogged(m_host, L"No presence service: the command is no presence choice."));

    // The presence service returns before the system service is taken away below, so that each log
    // line can be traced to one missing service.
    m_framework.setService(QarnUnified::PresenceService::TypeName, m_presence);
    m_presence->setPresenceOptions({{0, "", false}});
    // A missing standard option costs only its own group: Away and Do Not Disturb vanish with
    // their separators, and the rest of the menu stays.
    EXPECT_EQ(Open(),
              (std::vector<std::string>{"40534 Available #21997", "---", "40524 Add Custom Status... #0",
                                        "---", "40523 Exit Korvath Quelvo #22009"}));
    EXPECT_TRUE(HostLogged(m_host, L"Standard presence option 3 is missing; its entry is left out."));

    m_framework.setService(QarnUnified::SystemService::TypeName, nullptr);
    EXPECT_EQ(Open(), kExitOnly);
    EXPECT_TRUE(HostLogged(m_host, L"No system service: the menu offers no presence."));
}

TEST_F(NotificationAreaMenuTest, TheMenuDoesNothingOnceItsOwnerIsGone) {
    // Drops the last reference to the owner; the menu must not keep it alive, and has to cope with
    // both a showing and a command afterwards.
    m_owner.reset();
    m_menu->Show();
    EXPECT_TRUE(pluginutils::sim::shownOwnerDrawnMenus().empty());
    BOOL handled = TRUE;
    m_menu->OnCommand(40534, handled);
    EXPECT_EQ(handled, FALSE);
}

}  // namespace
