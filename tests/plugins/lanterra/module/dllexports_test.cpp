// The COM server exports and the class factory, against the built library.

#include <gtest/gtest.h>

#include <memory>

#include "host/pluginlibrary.h"
#include "host/quelvohub.h"
#include "host/quelvomessageboxevents.h"
#include "host/quelvoplugin.h"

namespace {

// The library is loaded on the first call and shared by the tests of this process. An object
// leaked by one test would therefore still hold the module in the next, which is why the fixture
// checks before and after each test.
const host::sim::PluginLibrary& Plugin() {
    static const host::sim::PluginLibrary plugin(LANTERRA_PLUGIN_PATH);
    return plugin;
}

// A marker that is neither null nor a real object, and is not to be dereferenced. It tells an
// output pointer that was left alone from one that was set to null.
void* const kUntouched = reinterpret_cast<void*>(0x5151);

class DllExportsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Plugin().loaded()) << Plugin().error();
        ASSERT_EQ(Plugin().DllCanUnloadNow(), S_OK) << "an earlier test left an object alive";
    }
    void TearDown() override { EXPECT_EQ(Plugin().DllCanUnloadNow(), S_OK); }
};

TEST_F(DllExportsTest, OtherClassIdIsNotAvailableAndTouchesNothing) {
    // An interface id is among them: an id the plug-in knows as an interface is still refused as a
    // class.
    const CLSID others[] = {CLSID{}, MakeGuid("A73DAFCF-0BB9-4DDB-8791-F43AA7498E41"), IQuelvoPlugin::iid};
    for (const CLSID& clsid : others) {
        void* object = kUntouched;
        EXPECT_EQ(Plugin().DllGetClassObject(clsid, IID_IClassFactory, &object), CLASS_E_CLASSNOTAVAILABLE);
        EXPECT_EQ(object, kUntouched);
        EXPECT_EQ(Plugin().DllCanUnloadNow(), S_OK);
    }
}

TEST_F(DllExportsTest, ClassObjectAnswersOnlyTheFactoryInterfaces) {
    struct Case {
        IID iid;
        HRESULT expected;
    };
    const Case cases[] = {
        {IID_IUnknown, S_OK},
        {IID_IClassFactory, S_OK},
        {IQuelvoPlugin::iid, E_NOINTERFACE},
        {MakeGuid("00000002-0000-0000-C000-000000000046"), E_NOINTERFACE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(GuidToString(c.iid));
        void* object = kUntouched;
        ASSERT_EQ(Plugin().DllGetClassObject(host::sim::LanterraClassId, c.iid, &object), c.expected);
        // With the right class but an unanswered interface the output is set to null, whereas a
        // refused class id leaves it as it was. The factory made on the way must be gone too, so
        // the module can unload.
        if (FAILED(c.expected)) {
            EXPECT_EQ(object, nullptr);
            EXPECT_EQ(Plugin().DllCanUnloadNow(), S_OK);
            continue;
        }
        // S_FALSE means that the live factory holds the module. The Release that follows returns
        // 0, so the call handed out exactly one reference.
        EXPECT_EQ(Plugin().DllCanUnloadNow(), S_FALSE);
        EXPECT_EQ(static_cast<IUnknown*>(object)->Release(), 0u);
    }
}

TEST_F(DllExportsTest, EachCallMakesANewFactoryThatHoldsTheModule) {
    IClassFactory* first = Plugin().factory();
    IClassFactory* second = Plugin().factory();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->Release(), 0u);
    // The first factory is gone, yet the second still holds the module; each one counts for
    // itself.
    EXPECT_EQ(Plugin().DllCanUnloadNow(), S_FALSE);
    EXPECT_EQ(second->Release(), 0u);
    EXPECT_EQ(Plugin().DllCanUnloadNow(), S_OK);
}

TEST_F(DllExportsTest, FactoryQueryInterfaceKeepsItsIdentity) {
    IClassFactory* factory = Plugin().factory();
    ASSERT_NE(factory, nullptr);
    void* unknown = nullptr;
    ASSERT_EQ(factory->QueryInterface(IID_IUnknown, &unknown), S_OK);
    // COM requires the same IUnknown pointer for one object however it is asked for, so the
    // addresses can be compared directly.
    EXPECT_EQ(unknown, factory);
    void* other = kUntouched;
    EXPECT_EQ(factory->QueryInterface(IQuelvoHub::iid, &other), E_NOINTERFACE);
    EXPECT_EQ(other, nullptr);
    // The successful query added a reference to the one from creation, and the failed query added
    // none: 2 references give 1, then 0.
    EXPECT_EQ(factory->Release(), 1u);
    EXPECT_EQ(factory->Release(), 0u);
}

TEST_F(DllExportsTest, LockServerIsNotImplementedAndHoldsNothing) {
    IClassFactory* factory = Plugin().factory();
    ASSERT_NE(factory, nullptr);
    // A caller cannot keep the module loaded by LockServer(TRUE). Once the factory is released the
    // module may unload, with no lock count left over.
    EXPECT_EQ(factory->LockServer(TRUE), E_NOTIMPL);
    EXPECT_EQ(factory->LockServer(FALSE), E_NOTIMPL);
    factory->Release();
    EXPECT_EQ(Plugin().DllCanUnloadNow(), S_OK);
}

TEST_F(DllExportsTest, CreateInstanceRefusesAggregation) {
    IClassFactory* factory = Plugin().factory();
    ASSERT_NE(factory, nullptr);
    void* object = kUntouched;
    // The factory serves merely as a non-null outer object. Aggregation is refused without writing
    // the output, unlike the unanswered interface, which sets it to null.
    EXPECT_EQ(factory->CreateInstance(factory, IQuelvoPlugin::iid, &object), CLASS_E_NOAGGREGATION);
    EXPECT_EQ(object, kUntouched);
    factory->Release();
}

TEST_F(DllExportsTest, CreateInstanceForAnUnansweredInterfaceLeavesNoObject) {
    IClassFactory* factory = Plugin().factory();
    ASSERT_NE(factory, nullptr);
    // IClassFactory is answered by the factory but not by the object it makes.
    const IID unanswered[] = {IID_IClassFactory, IQuelvoMessageBoxEvents::iid,
                              MakeGuid("11111111-2222-3333-4444-555555555555")};
    for (const IID& iid : unanswered) {
        void* object = kUntouched;
        EXPECT_EQ(factory->CreateInstance(nullptr, iid, &object), E_NOINTERFACE);
        EXPECT_EQ(object, nullptr);
    }
    factory->Release();
    // A failed query must also destroy the object just made; a leaked one would keep this at
    // S_FALSE.
    EXPECT_EQ(Plugin().DllCanUnloadNow(), S_OK);
}

TEST_F(DllExportsTest, ALiveObjectKeepsTheModuleLoaded) {
    IClassFactory* factory = Plugin().factory();
    ASSERT_NE(factory, nullptr);
    void* object = nullptr;
    ASSERT_EQ(factory->CreateInstance(nullptr, IQuelvoPlugin::iid, &object), S_OK);
    // Releasing the factory first leaves the plug-in object as the one thing that can hold the
    // module in the next check.
    factory->Release();
    EXPECT_EQ(Plugin().DllCanUnloadNow(), S_FALSE);

    auto* plugin = static_cast<IQuelvoPlugin*>(object);
    void* hub = nullptr;
    ASSERT_EQ(plugin->QueryInterface(IQuelvoHub::iid, &hub), S_OK);
    // CreateInstance gave one reference and QueryInterface a second, so this release leaves 1,
    // held through the hub interface.
    EXPECT_EQ(plugin->Release(), 1u);
    EXPECT_EQ(Plugin().DllCanUnloadNow(), S_FALSE);
    // The last release through any interface destroys the object.
    EXPECT_EQ(static_cast<IQuelvoHub*>(hub)->Release(), 0u);
    EXPECT_EQ(Plugin().DllCanUnloadNow(), S_OK);
}

TEST_F(DllExportsTest, RegistrationExportsRegisterNothing) {
    // S_FALSE is a success code: a caller testing with SUCCEEDED sees no failure although nothing
    // was registered.
    EXPECT_EQ(Plugin().DllRegisterServer(), S_FALSE);
    EXPECT_EQ(Plugin().DllUnregisterServer(), S_FALSE);
}

}  // namespace
