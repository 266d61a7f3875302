// The loader of the back-end modules over the back-end stand-in's variants, loaded as
// the library loads them: by identifier, the first of a key kept, the class object from
// the first key that serves it.

#include "objlocatorimpl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/simdesktoptest.h"
#include "webviewbackend/sim.h"
#include "webviewcontract/classobject.h"
#include "webviewcontract/exports.h"
#include "win32/sim.h"

namespace {

// Adjacent literals are joined, and the L prefix makes the result wide even where the macro holds
// a narrow one.
const std::wstring kBackEnds = L"" WEBVIEW_TEST_BACKENDS;

class ObjLocatorTest : public SimDesktopTest {
protected:
    // The tests compare module counters with absolute numbers, so the simulator is reset before
    // each of them.
    void SetUp() override {
        SimDesktopTest::SetUp();
        webviewbackend::sim::reset();
    }
    // Gives the arguments of the journal's entries for one function, in journal order.
    static std::vector<std::string> CallsOf(const std::string& function) {
        std::vector<std::string> calls;
        for (const win32::sim::JournalEntry& entry : win32::sim::journal()) {
            if (entry.function == function) {
                calls.push_back(entry.arguments);
            }
        }
        return calls;
    }
    // Returns a copy of the state at the time of the call, so a test asks again after each step. A
    // label that matches no module gives a value-initialised state, not a failure.
    static webviewbackend::sim::ModuleState Module(const std::string& label) {
        for (const auto& module : webviewbackend::sim::modules()) {
            if (module.label == label) {
                return module;
            }
        }
        return {};
    }
};

TEST_F(ObjLocatorTest, OfTwoModulesOfOneIdentifierTheFirstIsKeptAndTheSecondUnloaded) {
    base::ObjLocatorImpl locator;
    locator.Load(kBackEnds + L"/sameid", L"first.so");
    locator.Load(kBackEnds + L"/sameid", L"second.so");
    EXPECT_EQ(locator.ModuleCount(), 1u);
    EXPECT_TRUE(Module("webview_test_sameid_first").loaded);
    EXPECT_FALSE(Module("webview_test_sameid_second").loaded);
    void* object = nullptr;
    EXPECT_EQ(locator.GetClassObject(wv2::kBrowserClassId, wv2::kBrowserInterfaceId, &object), 1);
    EXPECT_EQ(Module("webview_test_sameid_first").classObjectRequests, 1u);
    // A count of 0 shows that the second module is out of the search, not merely asked later.
    EXPECT_EQ(Module("webview_test_sameid_second").classObjectRequests, 0u);
}

TEST_F(ObjLocatorTest, TheClassObjectComesFromTheFirstKeyThatServesIt) {
    base::ObjLocatorImpl locator;
    // Key 3 is loaded first so that loading order and key order differ. The search still asks key
    // 1, which refuses, then key 2, which serves, and stops before key 3.
    for (const wchar_t* name : {L"key3.so", L"key1.so", L"key2.so"}) {
        locator.Load(kBackEnds + L"/keys", name);
    }
    void* object = nullptr;
    EXPECT_EQ(locator.GetClassObject(wv2::kBrowserClassId, wv2::kBrowserInterfaceId, &object), 1);
    EXPECT_NE(object, nullptr);
    EXPECT_EQ(Module("webview_test_key1_refuses").classObjectRequests, 1u);
    EXPECT_EQ(Module("webview_test_key2").classObjectRequests, 1u);
    EXPECT_EQ(Module("webview_test_key3").classObjectRequests, 0u);
    void* other = nullptr;
    // The class identifier stands in the interface's place; no module serves that pair, so the
    // result is 0 and the pointer stays null.
    EXPECT_EQ(locator.GetClassObject(wv2::kBrowserClassId, wv2::kBrowserClassId, &other), 0);
    EXPECT_EQ(other, nullptr);
}

TEST_F(ObjLocatorTest, AModuleWithoutAnIdentifierIsUnloadedAndOneWithoutAClassObjectIsPassedOver) {
    base::ObjLocatorImpl locator;
    locator.Load(kBackEnds + L"/partial", L"withoutid.so");
    locator.Load(kBackEnds + L"/partial", L"withoutclass.so");
    // An identifier is needed for a module to be kept, a class object is not: its absence only
    // matters when one is requested, and the request then gives 0.
    EXPECT_EQ(locator.ModuleCount(), 1u);
    EXPECT_FALSE(Module("webview_test_without_id").loaded);
    void* object = nullptr;
    EXPECT_EQ(locator.GetClassObject(wv2::kBrowserClassId, wv2::kBrowserInterfaceId, &object), 0);
    EXPECT_EQ(object, nullptr);
}

TEST_F(ObjLocatorTest, TheSameFolderAndNameInAnotherCaseLoadOnceAndOnlyAbsolutePathsLoad) {
    base::ObjLocatorImpl locator;
    locator.Load(kBackEnds + L"/keys", L"key2.so");
    std::wstring upperFolder = kBackEnds + L"/keys";
    std::transform(upperFolder.begin(), upperFolder.end(), upperFolder.begin(), towupper);
    // Both parts are in upper case, so this call matches the loaded module only if the comparison
    // ignores case.
    locator.Load(upperFolder, L"KEY2.SO");
    locator.Load(L"", L"key2.so");
    locator.Load(L"backends/keys", L"key2.so");
    EXPECT_EQ(locator.ModuleCount(), 1u);
    // Of the four Load calls only the first reaches LoadLibraryW; the repeated, empty and relative
    // folders are turned away before it.
    const std::vector<std::string> loads = CallsOf("LoadLibraryW");
    ASSERT_EQ(loads.size(), 1u);
    // The journal puts the path in quotes: the quote is at index 0, so index 1 is the path's first
    // character, a slash for an absolute path.
    EXPECT_EQ(loads[0].find('"'), 0u);
    EXPECT_EQ(loads[0][1], '/');
}

TEST_F(ObjLocatorTest, UnloadingAsksTheModuleFirstAndTheLocatorsEndUnloadsTheRestWithoutAsking) {
    {
        // The inner scope ends the locator while key 2 is still loaded, so the checks after it see
        // what its destruction does.
        base::ObjLocatorImpl locator;
        locator.Load(kBackEnds + L"/keys", L"key1.so");
        locator.Load(kBackEnds + L"/keys", L"key2.so");
        locator.Unload(kBackEnds + L"/KEYS", L"Key1.so");
        EXPECT_FALSE(Module("webview_test_key1_refuses").loaded);
        EXPECT_EQ(Module("webview_test_key1_refuses").canUnloadNowCalls, 1u);
        EXPECT_EQ(locator.ModuleCount(), 1u);
    }
    EXPECT_FALSE(Module("webview_test_key2").loaded);
    // Key 1 was asked once by the explicit Unload; destruction unloads key 2 with no such
    // question, so its count stays 0.
    EXPECT_EQ(Module("webview_test_key2").canUnloadNowCalls, 0u);
}

}  // namespace
