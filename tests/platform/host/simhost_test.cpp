/*
 * Exercises the simulated host, which stands in for the program that loads a plug-in. Calls made
 * on its interfaces are recorded as text in a journal, and the tests compare that text to check
 * both the call and how its arguments are written. Answers such as drop acceptance, icons, named
 * values and message box results are scripted through setters before the call that asks for them.
 * Local events take a longer path: the host queues them and hands them to the attached plug-in
 * only when the message queue is pumped.
 */
#include "host/sim.h"

#include <gtest/gtest.h>

#include "host/menuitemsstruct.h"
#include "host/quelvoplugin.h"
#include "support/simdesktoptest.h"
#include "win32/sim.h"

namespace {

// A plug-in that only records the local events the host passes back.
class EventRecorder final : public IQuelvoPlugin {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override {
        // Answers for its own interface and for IUnknown; for any other id the pointer is cleared,
        // as COM requires of a failed query.
        if (riid != IQuelvoPlugin::iid && riid != IID_IUnknown) {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        *object = static_cast<IQuelvoPlugin*>(this);
        return S_OK;
    }
    // The recorder is a member of the fixture and lives as long as the test, so references are not
    // counted and Release must not delete it.
    ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE initPlugin(IPluginRuntime*, IServiceFactoryProvider*) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE startPlugin() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE unloadPlugin(bool*) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE loggedOut() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE loggedIn() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE closeFteWindow(DWORD) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE onBroadcastMessageReceived(BSTR) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE processLocalEvent(BSTR name, LONG value1, LONG value2) override {
        // The name is copied into a string because the BSTR belongs to the caller. Name and values
        // are joined by slashes, so ("shutDownEventName", 1, 2) becomes "shutDownEventName/1/2".
        events.push_back(std::wstring(name) + L"/" + std::to_wstring(value1) + L"/" +
                         std::to_wstring(value2));
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE runUiAction(std::shared_ptr<QuelvoSelectionContextStruct>, BSTR,
                                          bool*) override {
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE resetTaskbarBadgeCount(DWORD) override { return S_OK; }

    std::vector<std::wstring> events;
};

class SimHostTest : public SimDesktopTest {
protected:
    host::sim::SimHost m_host;
    EventRecorder m_plugin;
};

TEST_F(SimHostTest, FiredEventsComeBackAfterTheCurrentMessage) {
    m_host.attachPlugin(&m_plugin);
    com::Bstr name(L"shutDownEventName");
    m_host.FireLocalEvent(name.Get(), 1, 2);
    // Nothing may arrive before the pump: a plug-in that fires an event is not called back while
    // it is still inside its own code.
    EXPECT_TRUE(m_plugin.events.empty());
    win32::sim::pump();
    EXPECT_EQ(m_plugin.events, (std::vector<std::wstring>{L"shutDownEventName/1/2"}));
    EXPECT_EQ(m_host.callTexts(),
              (std::vector<std::string>{"IPluginRuntime.FireLocalEvent(\"shutDownEventName\", 1, 2)"}));

    // The event is already queued when the plug-in is detached. Delivery has to look at the
    // plug-in attached at that moment, so the event is dropped and the count stays at 1.
    m_host.FireLocalEvent(name.Get(), 0, 0);
    m_host.detachPlugin();
    win32::sim::pump();
    EXPECT_EQ(m_plugin.events.size(), 1u);
}

TEST_F(SimHostTest, AnswersTheHostInterfacesWithCountedReferences) {
    void* boxes = nullptr;
    ASSERT_EQ(m_host.QueryInterface(IMessageBoxHost::iid, &boxes), S_OK);
    // The count starts at 0, and a successful query adds one reference that the caller must
    // release. The refused query for the plug-in's own interface below hands out none.
    EXPECT_EQ(m_host.referenceCount(), 1u);
    static_cast<IMessageBoxHost*>(boxes)->Release();
    EXPECT_EQ(m_host.referenceCount(), 0u);
    void* other = nullptr;
    EXPECT_EQ(m_host.QueryInterface(IQuelvoPlugin::iid, &other), E_NOINTERFACE);
}

TEST_F(SimHostTest, AHostInterfaceOfTheHubWindowCanBeRefusedAndOfferedAgain) {
    // Interfaces that can be withheld one by one, so that a plug-in can be tested against a host
    // lacking any of them.
    const IID ids[] = {IQuelvoShellMenu::iid,        IQuelvoShellMenuEvents::iid, IHubHost::iid,
                       IMenuDrawHost::iid,           IHubStatusAreaHost::iid,     IProximityHost::iid,
                       INotificationCenterHost::iid, IOptionsDialogHost::iid,     ICustomStatusHost::iid,
                       ISSOSessionHost::iid,         IDragDropHost::iid,          IHubViewHost::iid};
    for (const IID& id : ids) {
        void* object = nullptr;
        ASSERT_EQ(m_host.QueryInterface(id, &object), S_OK);
        // Both successful queries of a round are paired with a Release; one left out would show in
        // the final count of 0.
        static_cast<IUnknown*>(object)->Release();
        m_host.setInterfaceOffered(id, false);
        // object still holds the pointer from the first query, so the null check that follows
        // proves the refusal cleared it.
        EXPECT_EQ(m_host.QueryInterface(id, &object), E_NOINTERFACE);
        EXPECT_EQ(object, nullptr);
        m_host.setInterfaceOffered(id, true);
        ASSERT_EQ(m_host.QueryInterface(id, &object), S_OK);
        static_cast<IUnknown*>(object)->Release();
    }
    EXPECT_EQ(m_host.referenceCount(), 0u);
}

TEST_F(SimHostTest, RecordsTheCallsOfTheHubWindowsHostInterfaces) {
    const com::Bstr menu(L"HubWindowMenu");
    const com::Bstr name(L"HubWindowProximityStatusbar");
    static_cast<IQuelvoShellMenu&>(m_host).updateMenuItemState(3, 7, FALSE, TRUE);
    static_cast<IQuelvoShellMenuEvents&>(m_host).onMenuUnloaded(3);
    LRESULT result = 5;
    // Starts as TRUE, so the FALSE checked below must have been written by MenuChar. The character
    // 0x41 is recorded in decimal, as 65.
    BOOL handled = TRUE;
    m_host.MenuChar(0x41, 0, &result, &handled);
    m_host.AddProximityStatusBar(9, nullptr, name.Get());
    m_host.RemoveNotificationStatusBar(4);
    const com::Bstr tab(L"VideoTab");
    m_host.OpenOptionsDialog(tab.Get());
    m_host.OpenOptionsDialog(nullptr);
    m_host.AddCustomStatus();
    m_host.Notify();
    m_host.RegisterHubView(12, 0);
    m_host.OnStatusBarItemCreated(3, reinterpret_cast<HVEXAWND__*>(0x20));
    // The list is written inside the call's text as id, quoted label and two flags for each item.
    // The second item has no label, which appears as null without quotes and so differs from an
    // empty text.
    auto items = std::make_shared<MenuItemsStruct>();
    items->AddItem(40390, L"Top left", true, false);
    items->AddItem(40391, nullptr, false, true);
    const com::Bstr command(L"AlignDockCommand");
    static_cast<IQuelvoShellMenu&>(m_host).addMenuItems(3, menu.Get(), command.Get(), nullptr, FALSE, TRUE,
                                                        items, nullptr, nullptr, 0);
    EXPECT_FALSE(handled);
    EXPECT_EQ(
        m_host.callTexts(),
        (std::vector<std::string>{
            "IQuelvoShellMenu.updateMenuItemState(3, 7, false, true)",
            "IQuelvoShellMenuEvents.onMenuUnloaded(3)",
            "IMenuDrawHost.MenuChar(65)",
            "IProximityHost.AddProximityStatusBar(9, null, \"HubWindowProximityStatusbar\")",
            "INotificationCenterHost.RemoveNotificationStatusBar(4)",
            "IOptionsDialogHost.OpenOptionsDialog(\"VideoTab\")",
            "IOptionsDialogHost.OpenOptionsDialog(null)",
            "ICustomStatusHost.AddCustomStatus()",
            "ISSOSessionHost.Notify()",
            "IHubViewHost.RegisterHubView(12, 0)",
            "IHubViewHost.OnStatusBarItemCreated(3, 0x20)",
            "IQuelvoShellMenu.addMenuItems(3, \"HubWindowMenu\", \"AlignDockCommand\", null, false, true, "
            "[40390 \"Top left\" true false, 40391 null false true], null, null, 0)",
        }));
}

TEST_F(SimHostTest, TheDropHostAnswersAsScriptedAndRecordsEachRecord) {
    // Not the address of a real record: the host may pass on and print the pointer but must not
    // read through it.
    auto* record = reinterpret_cast<VEXADROPINFO*>(0x40);
    bool accept = false;
    // Drops are accepted unless scripted otherwise, and accept starts as false so that the answer
    // must have been written.
    m_host.CanAcceptDrop(record, &accept);
    EXPECT_TRUE(accept);
    m_host.setDropAccepted(false);
    m_host.CanAcceptDrop(record, &accept);
    EXPECT_FALSE(accept);
    // A null answer pointer is allowed, and the call is recorded all the same.
    m_host.CanAcceptDrop(record, nullptr);
    m_host.Drop(record);
    EXPECT_EQ(m_host.callTexts(), (std::vector<std::string>{
                                      "IDragDropHost.CanAcceptDrop(0x40)",
                                      "IDragDropHost.CanAcceptDrop(0x40)",
                                      "IDragDropHost.CanAcceptDrop(0x40)",
                                      "IDragDropHost.Drop(0x40)",
                                  }));
}

TEST_F(SimHostTest, RecordsNumbersInDecimalAndHandlesInHexadecimal) {
    const com::Bstr name(L"Hub");
    // The smallest int is written as a subtraction because 2147483648 does not fit an int before
    // the minus sign is applied.
    m_host.SetSearchBoxRect(2, -10, 0, 2147483647, -2147483647 - 1);
    // The largest 32-bit unsigned value; treated as signed it would be recorded as -1. The handle
    // comes out in lower case.
    m_host.RegisterHub(4294967295u, name.Get(), reinterpret_cast<HWND>(0xABCDEF12));
    m_host.PlaceContent(nullptr, 0, reinterpret_cast<HWND>(0x10));
    EXPECT_EQ(m_host.callTexts(), (std::vector<std::string>{
                                      "ISearchAreaHost.SetSearchBoxRect(2, -10, 0, 2147483647, -2147483648)",
                                      "IHubHost.RegisterHub(4294967295, \"Hub\", 0xabcdef12)",
                                      "IHubHost.PlaceContent(null, 0, 0x10)",
                                  }));
}

TEST_F(SimHostTest, AnswersTheProductModeItWasLastToldAndTheLanguageScripted) {
    // The returned BSTR belongs to the caller, so it is copied by its stored length and then
    // freed.
    const auto mode = [this] {
        BSTR text = m_host.GetProductMode();
        std::wstring copy(text, SysStringLen(text));
        SysFreeString(text);
        return copy;
    };
    EXPECT_EQ(mode(), L"default");
    const com::Bstr phone(L"phone_mode");
    m_host.SetProductMode(phone.Get());
    EXPECT_EQ(mode(), L"phone_mode");
    // The mode can also be set from the test's side, and its capitals are kept as given.
    m_host.setCurrentProductMode(L"Phone_Mode");
    EXPECT_EQ(mode(), L"Phone_Mode");
    EXPECT_EQ(m_host.GetUILanguage(), 0x0409);
    m_host.setUILanguage(0x040D);
    EXPECT_EQ(m_host.GetUILanguage(), 0x040D);
}

TEST_F(SimHostTest, AnswersTheIconsItWasGivenAndNoOthers) {
    const HINSTANCE module = reinterpret_cast<HINSTANCE>(0x5000);
    m_host.setHostIcon(L"MainIcon", module, 113);
    HINSTANCE found = nullptr;
    UINT id = 0;
    const com::Bstr main(L"MainIcon");
    EXPECT_EQ(m_host.GetHostIcon(main.Get(), &found, &id), S_OK);
    EXPECT_EQ(found, module);
    EXPECT_EQ(id, 113u);
    const com::Bstr other(L"StatusAwayIcon");
    // found and id still hold 0x5000 and 113 from the first query, so the checks below prove that
    // an unknown name clears both and a caller cannot go on with an old icon.
    EXPECT_EQ(m_host.GetHostIcon(other.Get(), &found, &id), E_FAIL);
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(id, 0u);
}

TEST_F(SimHostTest, AnswersTheNamedValuesItWasGivenAndNoOthers) {
    // The value needs all 64 bits: if it went through a 32-bit type, only 0x55667788 would come
    // back.
    m_host.setNamedValue(L"ApplicationLogoVertical", 0x1122334455667788);
    ULONGLONG value = 7;
    const com::Bstr logo(L"ApplicationLogoVertical");
    EXPECT_EQ(m_host.GetNamedValue(logo.Get(), &value), S_OK);
    EXPECT_EQ(value, 0x1122334455667788u);
    const com::Bstr other(L"ApplicationLogoHorizontal");
    // An unknown name sets the value to 0 and does not leave the earlier result behind.
    EXPECT_EQ(m_host.GetNamedValue(other.Get(), &value), E_FAIL);
    EXPECT_EQ(value, 0u);
}

TEST_F(SimHostTest, AWaitingBoxGetsTheScriptedAnswerAtOnce) {
    m_host.setWaitingAnswer(7);
    MESSAGE_RET_CODES answer = 0;
    MessageBoxDescriptor descriptor;
    descriptor.heading = com::Bstr(L"Quelvo encountered errors on startup.");
    // The answer is there when the call returns, with no pump and no user involved. The box is
    // still recorded, but as already closed.
    EXPECT_EQ(m_host.ShowMessageBox(0, nullptr, descriptor, false, &answer, 0), S_OK);
    EXPECT_EQ(answer, 7);
    ASSERT_EQ(m_host.messageBoxes().size(), 1u);
    EXPECT_FALSE(m_host.messageBoxes()[0].open);
    EXPECT_EQ(m_host.messageBoxes()[0].descriptor.heading.View(), L"Quelvo encountered errors on startup.");
}

TEST_F(SimHostTest, LogLinesAreReadable) {
    std::vector<std::string> printed;
    m_host.setLogSink([&](const std::string& line) { printed.push_back(line); });
    // The limit is inclusive: level 4 is still logged, level 5 is not.
    m_host.setMaxLogLevel(4);
    EXPECT_TRUE(m_host.IsLogLevelEnabled(4));
    EXPECT_FALSE(m_host.IsLogLevelEnabled(5));
    // The sink gets the level, the function and the text; the source file, the module and the line
    // number 12 are left out of the line.
    m_host.Log(4, "lanterra.cpp", L"liblanterra.so", 12, "CLanterra::initPlugin",
               L"Lanterra initializing...");
    EXPECT_EQ(printed, (std::vector<std::string>{"[4] CLanterra::initPlugin: Lanterra initializing..."}));
}

// The call sink hears each call as it is recorded, also once the journal was cleared.
TEST_F(SimHostTest, TheCallSinkHearsEveryCall) {
    std::vector<std::string> heard;
    m_host.setCallSink([&](const host::sim::HostCall& call) { heard.push_back(call.text()); });
    m_host.Relaunch();
    // Clearing the journal affects neither the sink nor the count of shutdown requests, so the
    // second call is still heard and counted.
    m_host.clearJournal();
    m_host.ShutdownClient(true);
    EXPECT_EQ(heard,
              (std::vector<std::string>{"IPluginRuntime.Relaunch()", "IPluginRuntime.ShutdownClient(true)"}));
    EXPECT_EQ(m_host.shutdownRequests(), 1u);
}

// A long session: the journals keep their last entries and count the others, and the hub
// registered at the start is still known when its call has left the journal.
TEST_F(SimHostTest, TheJournalsKeepTheirLastEntriesAndTheRegisteredHub) {
    EXPECT_EQ(m_host.registeredHubId(), 0u);
    const com::Bstr hub(L"MainQuelvoHub");
    m_host.RegisterHub(7, hub.Get(), nullptr);
    const com::Bstr text(L"a line");
    // RegisterHub and the NewId calls make kKeptEntries + 1 calls, so exactly one is dropped, the
    // oldest. With a limit of 3 there would be four calls, and the three NewId entries would
    // remain. Log lines go to a journal of their own, which is exactly full and has dropped
    // nothing.
    for (std::size_t i = 0; i < simjournal::kKeptEntries; ++i) {
        m_host.NewId();
        m_host.Log(4, "source.cpp", nullptr, 1, "Source::Run", text.Get());
    }
    EXPECT_EQ(m_host.calls().size(), simjournal::kKeptEntries);
    EXPECT_EQ(m_host.calls().dropped(), 1u);
    EXPECT_EQ(m_host.calls().front().operation, "NewId");
    EXPECT_EQ(m_host.logLines().size(), simjournal::kKeptEntries);
    EXPECT_EQ(m_host.logLines().dropped(), 0u);
    // The hub's id is held apart from the journal, so it survives both the loss of its entry and
    // the clearing below, which sets only the dropped count back to 0.
    EXPECT_EQ(m_host.registeredHubId(), 7u);
    m_host.clearJournal();
    EXPECT_EQ(m_host.calls().dropped(), 0u);
    EXPECT_EQ(m_host.registeredHubId(), 7u);
}

}  // namespace
