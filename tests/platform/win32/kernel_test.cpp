/*
 * Checks the simulated Win32 kernel calls for named events, modules and debugger output. The
 * functions under win32::sim play the world outside the program, such as another process that
 * makes an event or a library that is already loaded, and the plain Win32 calls play the program
 * itself. A result is read from the return value, then from GetLastError before another call can
 * change it, and then from the simulator's own records such as namedEvent and the journal. The
 * module tests use made-up modules as well as the real libraries of the running test program.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "support/simdesktoptest.h"
#include "win32/debugapi.h"
#include "win32/error.h"
#include "win32/event.h"
#include "win32/kernelsim.h"
#include "win32/module.h"
#include "win32/muldiv.h"
#include "win32/registry.h"
#include "win32/sim.h"

namespace {

constexpr const wchar_t* kEvent = L"QuelvoPrtTriggerEvent";

class NamedEventTest : public SimDesktopTest {};

// CreateEventW succeeds whether or not the name was taken, so the last error is the one sign that
// the event was opened rather than made. The event then has two holders, this handle and the other
// process, and closing the handle drops just one of them.
TEST_F(NamedEventTest, CreatingAnEventAnotherProcessMadeOpensIt) {
    win32::sim::createNamedEvent(kEvent);
    const HANDLE event = CreateEventW(nullptr, FALSE, FALSE, kEvent);
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
    EXPECT_EQ(SetEvent(event), TRUE);
    EXPECT_EQ(win32::sim::namedEvent(kEvent)->signals, 1u);
    EXPECT_EQ(CloseHandle(event), TRUE);
    EXPECT_TRUE(win32::sim::namedEvent(kEvent));  // the other process still holds it
}

TEST_F(NamedEventTest, AnEventCreatedHereGoesWithItsLastHandle) {
    const HANDLE event = CreateEventW(nullptr, FALSE, FALSE, kEvent);
    EXPECT_EQ(GetLastError(), 0u);
    EXPECT_TRUE(win32::sim::namedEvent(kEvent));
    EXPECT_EQ(CloseHandle(event), TRUE);
    EXPECT_FALSE(win32::sim::namedEvent(kEvent));
    // The handle value is dead after the first close, so closing it again must fail instead of
    // counting down twice.
    EXPECT_EQ(CloseHandle(event), FALSE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

// The event has to be absent for the first open and present for the later ones, so
// createNamedEvent comes between them. The lower-case name fails even though the event exists by
// then, which rules out a match that ignores case.
TEST_F(NamedEventTest, OpeningFindsOnlyAnExistingEventAndNamesKeepTheirCase) {
    EXPECT_EQ(OpenEventW(EVENT_MODIFY_STATE, FALSE, kEvent), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    EXPECT_FALSE(win32::sim::namedEvent(kEvent));  // nothing was made
    win32::sim::createNamedEvent(kEvent);
    EXPECT_EQ(OpenEventW(EVENT_MODIFY_STATE, FALSE, L"quelvoprttriggerevent"), nullptr);
    const HANDLE event = OpenEventW(EVENT_MODIFY_STATE, FALSE, kEvent);
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(SetEvent(event), TRUE);
    EXPECT_TRUE(win32::sim::namedEvent(kEvent)->signalled);
    CloseHandle(event);
    // With the handle already closed, the other process is the last holder, so giving up its hold
    // removes the event. The handle count of 0 also shows that the two failed opens left nothing
    // behind.
    EXPECT_TRUE(win32::sim::closeNamedEvent(kEvent));
    EXPECT_FALSE(win32::sim::namedEvent(kEvent));
    EXPECT_EQ(win32::sim::openEventHandles(), 0u);
}

TEST_F(NamedEventTest, SignallingNeedsTheModifyRight) {
    win32::sim::createNamedEvent(kEvent);
    // SYNCHRONIZE is enough to open the event but not to set it. The refusal therefore comes from
    // SetEvent, and the event must stay unsignalled.
    const HANDLE event = OpenEventW(SYNCHRONIZE, FALSE, kEvent);
    EXPECT_EQ(SetEvent(event), FALSE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    EXPECT_FALSE(win32::sim::namedEvent(kEvent)->signalled);
}

TEST_F(NamedEventTest, CallsAreRecorded) {
    // Clearing first keeps entries from the set-up out of the journal. The access mask is written
    // as a number, so EVENT_MODIFY_STATE shows as 0x2, and a null result is written as a word.
    win32::sim::clearJournal();
    EXPECT_EQ(OpenEventW(EVENT_MODIFY_STATE, FALSE, kEvent), nullptr);
    EXPECT_EQ(win32::sim::journalTexts().back(), "OpenEventW(0x2, \"QuelvoPrtTriggerEvent\") -> null");
}

// Serves as an exported function. Its result of 1 lets the test tell that the pointer from
// GetProcAddress really leads here.
LONG_PTR Flush() { return 1; }

struct ModuleCase {
    const char* name;
    const wchar_t* lookup;
    bool found;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ModuleCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const ModuleCase& test, std::ostream* out) { *out << test.name; }

class ModuleByNameTest : public SimDesktopTest, public ::testing::WithParamInterface<ModuleCase> {};

TEST_P(ModuleByNameTest, AModuleIsFoundByItsFileNameOrItsPath) {
    const HMODULE module = win32::sim::loadModule(L"C:\\Program Files\\Korvath\\Quelvo\\HeadsetPlugin.dll");
    const HMODULE found = GetModuleHandleW(GetParam().lookup);
    // Comparing with the loaded handle, not just with null, also catches a lookup that finds some
    // other module.
    EXPECT_EQ(found, GetParam().found ? module : nullptr);
    if (!GetParam().found) {
        EXPECT_EQ(GetLastError(), ERROR_MOD_NOT_FOUND);
    }
}

// A bare name is compared with the file name, with .dll added if it has no extension. A name with
// a folder must match the whole path, so the same file name under D:\Downloads is not found.
// "Headset.dll" shows that the start of a name is not enough.
INSTANTIATE_TEST_SUITE_P(
    Names, ModuleByNameTest,
    ::testing::Values(ModuleCase{"FileName", L"HeadsetPlugin.dll", true},
                      ModuleCase{"CaseIgnored", L"headsetplugin.DLL", true},
                      ModuleCase{"ExtensionAdded", L"HeadsetPlugin", true},
                      ModuleCase{"WholePath", L"C:\\Program Files\\Korvath\\Quelvo\\headsetplugin.dll", true},
                      ModuleCase{"OtherFolder", L"D:\\Downloads\\HeadsetPlugin.dll", false},
                      ModuleCase{"OtherName", L"Headset.dll", false}),
    [](const auto& test) { return std::string(test.param.name); });

class ModuleTest : public SimDesktopTest {};

TEST_F(ModuleTest, ExportsAreFoundByNameAndThePathIsTheModulesFileName) {
    const HMODULE module = win32::sim::loadModule(L"/opt/quelvo/headset.dll", {{"FlushSHPLog", &Flush}});
    const FARPROC flush = GetProcAddress(module, "FlushSHPLog");
    ASSERT_NE(flush, nullptr);
    EXPECT_EQ(flush(), 1);
    EXPECT_EQ(GetProcAddress(module, "flushshplog"), nullptr);  // export names keep their case
    EXPECT_EQ(GetLastError(), ERROR_PROC_NOT_FOUND);
    wchar_t path[64];
    // The length leaves out the terminating null: "/opt/quelvo/headset.dll" has 23 characters.
    EXPECT_EQ(GetModuleFileNameW(module, path, 64), 23u);
    EXPECT_EQ(std::wstring(path), L"/opt/quelvo/headset.dll");
    // After unloading, both ways in must be closed: the lookup by name and the old handle a caller
    // may still keep.
    EXPECT_TRUE(win32::sim::unloadModule(module));
    EXPECT_EQ(GetModuleHandleW(L"headset.dll"), nullptr);
    EXPECT_EQ(GetProcAddress(module, "FlushSHPLog"), nullptr);
}

// A library the C library loaded (the program itself here) is named by its path, cut to
// the buffer's room with the terminating null kept.
TEST_F(ModuleTest, TheProgramsOwnFileNameIsItsPathCutToTheBuffer) {
    char exe[PATH_MAX];
    // readlink writes no terminating null, so the string is built from the returned length. A
    // failure gives -1, which the next check stops. That check also asks for more than 4
    // characters, so that the five-character buffer below really has to cut the path.
    const ssize_t length = readlink("/proc/self/exe", exe, sizeof exe - 1);
    ASSERT_GT(length, 4);
    const std::wstring expected(exe, exe + length);
    // One element more than the path is an exact fit with the null. The fill of # means that the
    // null has to come from the call.
    std::vector<wchar_t> path(expected.size() + 1, L'#');
    EXPECT_EQ(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())), expected.size());
    EXPECT_EQ(std::wstring(path.data()), expected);
    wchar_t shortPath[5];
    EXPECT_EQ(GetModuleFileNameW(nullptr, shortPath, 5), 4u);
    EXPECT_EQ(std::wstring(shortPath), expected.substr(0, 4));
}

// A shared object loaded by path is known by its base address, counted per load, and
// gives its exports until its last load is given back.
TEST_F(ModuleTest, ALibraryLoadedByPathGivesItsExportsUntilItsLastLoadIsGivenBack) {
    HMODULE linked = nullptr;
    // With this flag the second argument is an address inside the module, not a name. The lookup
    // must not count as a load: below, two LoadLibraryW calls are matched by two FreeLibrary calls
    // and a third one fails.
    ASSERT_TRUE(GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, reinterpret_cast<LPCWSTR>(&MulDiv),
                                   &linked));
    wchar_t path[4096];
    ASSERT_GT(GetModuleFileNameW(linked, path, 4096), 0u);

    const HMODULE first = LoadLibraryW(path);
    EXPECT_EQ(first, linked);
    EXPECT_EQ(LoadLibraryW(path), first);
    EXPECT_EQ(reinterpret_cast<void*>(GetProcAddress(first, "MulDiv")), reinterpret_cast<void*>(&MulDiv));
    EXPECT_EQ(GetProcAddress(first, "NoSuchExport"), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_PROC_NOT_FOUND);
    EXPECT_EQ(FreeLibrary(first), TRUE);
    // One of the two loads is still held here, so the exports must still be there.
    EXPECT_NE(GetProcAddress(first, "MulDiv"), nullptr);
    EXPECT_EQ(FreeLibrary(first), TRUE);
    EXPECT_EQ(GetProcAddress(first, "MulDiv"), nullptr);
    EXPECT_EQ(FreeLibrary(first), FALSE);

    EXPECT_EQ(LoadLibraryW(L"/nonexistent/ebwebview2.so"), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_MOD_NOT_FOUND);
    const std::vector<std::string> journal = win32::sim::journalTexts();
    // The whole journal is searched, so entries from other calls around the failed load do not
    // matter.
    EXPECT_NE(
        std::find(journal.begin(), journal.end(), "LoadLibraryW(\"/nonexistent/ebwebview2.so\") -> null"),
        journal.end());
}

// The null text adds no entry, not even an empty one, and the line break at the end of the first
// text is kept. Each call gives its own entry, so texts are not joined.
TEST_F(ModuleTest, TheDebuggerOutputKeepsEachTextAsItWasGiven) {
    OutputDebugStringA("CHECK failure: browser_\n");
    OutputDebugStringA(nullptr);
    OutputDebugStringA("second");
    EXPECT_EQ(win32::sim::debugOutput(), (std::vector<std::string>{"CHECK failure: browser_\n", "second"}));
    win32::sim::clearDebugOutput();
    EXPECT_TRUE(win32::sim::debugOutput().empty());
}

}  // namespace
