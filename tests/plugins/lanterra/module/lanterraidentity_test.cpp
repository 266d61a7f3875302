// The plug-in object's interfaces, identity, reference count and stub slots, against
// the built library.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "host/hubhost.h"
#include "host/messageboxhost.h"
#include "host/pluginlibrary.h"
#include "host/quelvohub.h"
#include "host/quelvologin.h"
#include "host/quelvomessageboxevents.h"
#include "host/quelvoplugin.h"
#include "host/quelvoresetevent.h"
#include "host/quelvosearchareaevents.h"
#include "host/quelvoselectioncontextstruct.h"
#include "host/quelvoshellmenu.h"
#include "host/quelvoshellmenuevents.h"
#include "host/quelvostatusbar.h"
#include "host/quelvotoolbar.h"

namespace {

// The library is loaded on the first call and then shared by each test in the process, because the
// local static is built once. State that one test leaves in the module is therefore still there
// for the next.
const host::sim::PluginLibrary& Plugin() {
    static const host::sim::PluginLibrary plugin(LANTERRA_PLUGIN_PATH);
    return plugin;
}

// The plug-in object must answer each of these while it is not yet started.
// IQuelvoMessageBoxEvents is absent because a fresh object refuses it, as the refusal test checks.
const IID kAnswered[] = {IID_IUnknown,
                         IQuelvoPlugin::iid,
                         IQuelvoHub::iid,
                         IQuelvoShellMenu::iid,
                         IQuelvoShellMenuEvents::iid,
                         IQuelvoStatusbar::iid,
                         IQuelvoSearchAreaEvents::iid,
                         IQuelvoToolbar::iid,
                         IQuelvoLogin::iid,
                         IQuelvoResetEvent::iid};

// Each test gets a fresh object on which the fixture holds one reference. A test must give back
// every reference it takes, or the final Release in TearDown does not reach zero.
class LanterraObjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Plugin().loaded()) << Plugin().error();
        IClassFactory* factory = Plugin().factory();
        ASSERT_NE(factory, nullptr);
        void* object = nullptr;
        ASSERT_EQ(factory->CreateInstance(nullptr, IQuelvoPlugin::iid, &object), S_OK);
        factory->Release();
        // The cast from void* adjusts nothing, so it has to name the same interface as the IID
        // passed to CreateInstance.
        m_plugin = static_cast<IQuelvoPlugin*>(object);
    }
    void TearDown() override {
        // GoogleTest runs TearDown even after a fatal failure in SetUp, so there may be no object
        // to release.
        if (m_plugin != nullptr) {
            EXPECT_EQ(m_plugin->Release(), 0u);
        }
        EXPECT_EQ(Plugin().DllCanUnloadNow(), S_OK);
    }

    // The caller owns the returned reference and must release it. The check is an EXPECT because
    // an ASSERT cannot be used in a function that returns a value.
    template <class Interface>
    Interface* As() {
        void* object = nullptr;
        EXPECT_EQ(m_plugin->QueryInterface(Interface::iid, &object), S_OK);
        return static_cast<Interface*>(object);
    }

    // The object's count, read through an AddRef/Release pair.
    ULONG Count() {
        // Release returns the count after its decrement, so the pair leaves the count as it was:
        // with one reference held, AddRef makes it 2 and Release returns 1.
        m_plugin->AddRef();
        return m_plugin->Release();
    }

    IQuelvoPlugin* m_plugin = nullptr;
};

TEST_F(LanterraObjectTest, EachInterfaceIsAnsweredWithOneMoreReferenceAndOneIdentity) {
    void* identity = nullptr;
    ASSERT_EQ(m_plugin->QueryInterface(IID_IUnknown, &identity), S_OK);
    EXPECT_EQ(identity, static_cast<IUnknown*>(m_plugin));
    // From here on identity is only an address to compare with; m_plugin keeps the object alive.
    static_cast<IUnknown*>(identity)->Release();

    for (const IID& iid : kAnswered) {
        SCOPED_TRACE(GuidToString(iid));
        const ULONG before = Count();
        void* object = nullptr;
        ASSERT_EQ(m_plugin->QueryInterface(iid, &object), S_OK);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(Count(), before + 1);
        // This pointer may differ from identity, since an object can have a separate base for each
        // interface. Reading it as IUnknown works because COM interfaces begin with the three
        // IUnknown slots.
        auto* unknown = static_cast<IUnknown*>(object);
        void* back = nullptr;
        ASSERT_EQ(unknown->QueryInterface(IID_IUnknown, &back), S_OK);
        EXPECT_EQ(back, identity);
        static_cast<IUnknown*>(back)->Release();
        // Both references taken in this round are now returned. Starting from 1, the count goes to
        // 2 with object, 3 with back, then down to 2 and 1.
        unknown->Release();
        EXPECT_EQ(Count(), before);
    }
}

TEST_F(LanterraObjectTest, OtherInterfacesAreRefusedWithANullPointer) {
    // Before start-up there is no message-box broker, so its event interface is refused too.
    const IID refused[] = {IQuelvoMessageBoxEvents::iid, IID_IClassFactory, IMessageBoxHost::iid,
                           IHubHost::iid, MakeGuid("00000000-0000-0000-0000-000000000001")};
    const ULONG before = Count();
    for (const IID& iid : refused) {
        SCOPED_TRACE(GuidToString(iid));
        // A non-null start value shows that the refusal itself writes null; a pointer that began
        // as null would pass even if it were left untouched.
        void* object = reinterpret_cast<void*>(0x5151);
        EXPECT_EQ(m_plugin->QueryInterface(iid, &object), E_NOINTERFACE);
        EXPECT_EQ(object, nullptr);
    }
    EXPECT_EQ(Count(), before);
}

// Each stub slot that receives a shared reference owns it: once the call returns, only
// the caller's own reference is left, and the record goes when the caller lets go.
TEST_F(LanterraObjectTest, StubsReleaseTheSharedReferencesTheyReceive) {
    using Call = std::function<HRESULT(std::shared_ptr<QuelvoSelectionContextStruct>)>;
    // The lambdas below capture these pointers by reference, so the three interfaces stay held
    // until the last case has run.
    auto* events = As<IQuelvoShellMenuEvents>();
    auto* search = As<IQuelvoSearchAreaEvents>();
    auto* toolbar = As<IQuelvoToolbar>();
    struct Case {
        const char* slot;
        Call call;
        HRESULT expected;
    };
    const Case cases[] = {
        {"IQuelvoShellMenuEvents 4", [&](auto p) { return events->onMenuOpening(1, nullptr, p); }, S_OK},
        {"IQuelvoSearchAreaEvents 3", [&](auto p) { return search->SearchAreaReserved3(1, p); }, S_OK},
        {"IQuelvoSearchAreaEvents 9", [&](auto p) { return search->SearchAreaReserved9(1, p); }, S_OK},
        {"IQuelvoSearchAreaEvents 10", [&](auto p) { return search->SearchAreaReserved10(1, p); }, S_OK},
        {"IQuelvoSearchAreaEvents 13", [&](auto p) { return search->SearchAreaReserved13(1, 2, p); }, S_OK},
        {"IQuelvoSearchAreaEvents 14", [&](auto p) { return search->SearchAreaReserved14(1, p); }, S_OK},
        {"IQuelvoToolbar 4", [&](auto p) { return toolbar->ToolbarReserved4(1, 2, 3, 4, 5, 6, 7, 8, 9, p); },
         E_NOTIMPL},
        {"IQuelvoToolbar 3",
         [&](auto p) {
             // Both strings are created in the argument list and the test keeps no pointer to
             // them, so freeing them is left to the slot.
             return toolbar->addToolbarItem(1, 2, 3, 4, 5, SysAllocString(L"first"), 7, 8, 9, 10,
                                            SysAllocString(L"second"), 12, 13, p, 16, 17);
         },
         S_OK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        auto context = std::make_shared<QuelvoSelectionContextStruct>();
        // A weak_ptr observes the record without adding to use_count, so the check for 1 below
        // still counts owners only.
        const std::weak_ptr<QuelvoSelectionContextStruct> watch = context;
        // The context is copied into the call, which raises its count to at least 2 meanwhile. The
        // copies end with this statement, so a slot that kept one would leave 2 instead of 1.
        EXPECT_EQ(c.call(context), c.expected);
        EXPECT_EQ(context.use_count(), 1);
        context.reset();
        EXPECT_TRUE(watch.expired());
    }
    // As added three references to the fixture's one, making 4. Without these releases, TearDown
    // would see 3 instead of 0.
    events->Release();
    search->Release();
    toolbar->Release();
}

TEST_F(LanterraObjectTest, StubsWithoutSharedReferencesGiveTheirFixedResults) {
    auto* hub = As<IQuelvoHub>();
    auto* menu = As<IQuelvoShellMenu>();
    auto* events = As<IQuelvoShellMenuEvents>();
    auto* search = As<IQuelvoSearchAreaEvents>();
    auto* toolbar = As<IQuelvoToolbar>();
    struct Case {
        const char* slot;
        std::function<HRESULT()> call;
        HRESULT expected;
    };
    // The numbers passed are mere placeholders; what is checked is the result fixed for each slot,
    // which is S_OK for some and E_NOTIMPL for others, even within one interface.
    const Case cases[] = {
        {"IQuelvoHub 5", [&] { return hub->HubReserved5(1, 2, 3); }, E_NOTIMPL},
        {"IQuelvoShellMenu 6", [&] { return menu->ShellMenuReserved6(1, 2, 3); }, S_OK},
        {"IQuelvoShellMenuEvents 5", [&] { return events->onMenuClosed(1); }, S_OK},
        {"IQuelvoShellMenuEvents 6", [&] { return events->onMenuUnloaded(1); }, S_OK},
        {"IQuelvoSearchAreaEvents 7", [&] { return search->SearchAreaReserved7(1); }, S_OK},
        {"IQuelvoSearchAreaEvents 8", [&] { return search->SearchAreaReserved8(1, 2); }, S_OK},
        {"IQuelvoSearchAreaEvents 11", [&] { return search->SearchAreaReserved11(1, 2, 3); }, S_OK},
        {"IQuelvoSearchAreaEvents 12", [&] { return search->SearchAreaReserved12(1); }, S_OK},
        {"IQuelvoSearchAreaEvents 19", [&] { return search->SearchAreaReserved19(1, 2, 3); }, S_OK},
        {"IQuelvoToolbar 5", [&] { return toolbar->ToolbarReserved5(1, 2, 3, 4); }, E_NOTIMPL},
        {"IQuelvoToolbar 6", [&] { return toolbar->ToolbarReserved6(1, 2, 3, 4, 5, 6); }, E_NOTIMPL},
        {"IQuelvoToolbar 7", [&] { return toolbar->ToolbarReserved7(1, 2, 3, 4); }, E_NOTIMPL},
        {"IQuelvoToolbar 8", [&] { return toolbar->ToolbarReserved8(1, 2); }, S_OK},
        {"IQuelvoToolbar 9", [&] { return toolbar->ToolbarReserved9(1, 2, 3); }, E_NOTIMPL},
        {"IQuelvoToolbar 10", [&] { return toolbar->ToolbarReserved10(1, 2, 3); }, S_OK},
        {"IQuelvoToolbar 11", [&] { return toolbar->ToolbarReserved11(1, 2, 3, 4, 5); }, E_NOTIMPL},
        {"IQuelvoToolbar 12", [&] { return toolbar->ToolbarReserved12(1, 2); }, E_NOTIMPL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        EXPECT_EQ(c.call(), c.expected);
    }
    // The list type is spelled out because the five pointers have different types and a plain
    // braced list could not deduce one. Each converts to its IUnknown base, and the loop takes the
    // count from 6 back to 1.
    for (IUnknown* unknown : std::initializer_list<IUnknown*>{hub, menu, events, search, toolbar}) {
        unknown->Release();
    }
}

}  // namespace
