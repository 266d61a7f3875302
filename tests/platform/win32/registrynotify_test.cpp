// Registry change notifications and waits: one signal per request for the kinds asked
// for, in the key or below it; a wait blocked on another thread wakes for it, and a
// timed wait follows the manual clock.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "support/simdesktoptest.h"
#include "win32/event.h"
#include "win32/kernelsim.h"
#include "win32/registry.h"
#include "win32/registrysim.h"
#include "win32/sim.h"
#include "win32/wait.h"
#include "win32/waitsim.h"

namespace {

using namespace std::chrono_literals;

class RegistryNotifyTest : public SimDesktopTest {
protected:
    void SetUp() override {
        SimDesktopTest::SetUp();
        // Makes A as well as B, so it has to come before A is opened.
        win32::sim::setRegistryValue(L"A\\B", L"v", L"1");
        ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"A", 0, KEY_READ, &m_key), ERROR_SUCCESS);
        // The second argument makes it an auto-reset event: a wait that succeeds takes the signal,
        // and the next one finds none.
        m_event = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    }
    void TearDown() override {
        RegCloseKey(m_key);
        CloseHandle(m_event);
        SimDesktopTest::TearDown();
    }
    // Asks without blocking, but it is not a mere look: a true answer uses up the signal.
    bool Signalled() { return WaitForSingleObject(m_event, 0) == WAIT_OBJECT_0; }

    HKEY m_key = nullptr;
    HANDLE m_event = nullptr;
};

TEST_F(RegistryNotifyTest, WhatSignalsARequest) {
    struct Case {
        const char* name;
        BOOL subtree;
        DWORD filter;
        void (*change)();
        bool signalled;
    };
    // The rows run in order on one tree. Value w is there to be removed because earlier steps set
    // it, and A\\C counts as a new sub-key only because no row before it made one.
    const Case cases[] = {
        {"value in the key", FALSE, REG_NOTIFY_CHANGE_LAST_SET,
         [] { win32::sim::setRegistryValue(L"A", L"w", L"2"); }, true},
        {"value below, no sub-tree", FALSE, REG_NOTIFY_CHANGE_LAST_SET,
         [] { win32::sim::setRegistryValue(L"A\\B", L"v", L"2"); }, false},
        {"value below, sub-tree", TRUE, REG_NOTIFY_CHANGE_LAST_SET,
         [] { win32::sim::setRegistryValue(L"A\\B", L"v", L"2"); }, true},
        {"new sub-key, names watched", FALSE, REG_NOTIFY_CHANGE_NAME,
         [] { win32::sim::setRegistryValue(L"A\\C", L"v", L"1"); }, true},
        {"value, only names watched", FALSE, REG_NOTIFY_CHANGE_NAME,
         [] { win32::sim::setRegistryValue(L"A", L"w", L"3"); }, false},
        {"value removed", FALSE, REG_NOTIFY_CHANGE_LAST_SET,
         [] { win32::sim::deleteRegistryValue(L"A", L"w"); }, true},
        {"other tree", TRUE, 15, [] { win32::sim::setRegistryValue(L"Z", L"v", L"1"); }, false},
    };
    win32::sim::setRegistryValue(L"A", L"w", L"0");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears a signal that a failed row may have left, so it is not counted for this one.
        ResetEvent(m_event);
        ASSERT_EQ(RegNotifyChangeKeyValue(m_key, c.subtree, c.filter, m_event, TRUE), ERROR_SUCCESS);
        c.change();
        EXPECT_EQ(Signalled(), c.signalled);
        // A signal uses the request up; without one it goes on waiting and would catch the change
        // of the next row.
        EXPECT_EQ(win32::sim::pendingRegistryNotifications(), c.signalled ? 0U : 1U);
        RegCloseKey(m_key);
        EXPECT_EQ(win32::sim::pendingRegistryNotifications(), 0U) << "closing the key ends the request";
        // The next row and TearDown both use m_key, so it has to be a valid handle again.
        ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"A", 0, KEY_READ, &m_key), ERROR_SUCCESS);
    }
}

TEST_F(RegistryNotifyTest, OneShotAndRefusals) {
    ASSERT_EQ(RegNotifyChangeKeyValue(m_key, FALSE, 15, m_event, TRUE), ERROR_SUCCESS);
    win32::sim::setRegistryValue(L"A", L"w", L"1");
    // The first change has already used up the request, so this one has nothing to signal.
    win32::sim::setRegistryValue(L"A", L"w", L"2");
    EXPECT_TRUE(Signalled());
    EXPECT_FALSE(Signalled()) << "one signal, taken by the wait";

    HKEY queryOnly = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"A", 0, KEY_QUERY_VALUE, &queryOnly), ERROR_SUCCESS);
    // The handle can read values but lacks KEY_NOTIFY.
    EXPECT_EQ(RegNotifyChangeKeyValue(queryOnly, FALSE, 15, m_event, TRUE), ERROR_ACCESS_DENIED);
    // FALSE as the last argument asks the call itself to block until a change, which is refused
    // here.
    EXPECT_EQ(RegNotifyChangeKeyValue(m_key, FALSE, 15, m_event, FALSE), ERROR_INVALID_PARAMETER);
    RegCloseKey(queryOnly);
}

TEST_F(RegistryNotifyTest, ABinaryValueIsKeptWhole) {
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"A", 0, KEY_SET_VALUE | KEY_QUERY_VALUE, &key),
              ERROR_SUCCESS);
    // The zeros inside matter: stored like a text, the value would end after its first byte, and
    // the size asked for below would not be 6.
    const BYTE bytes[] = {1, 0, 2, 0, 0, 3};
    ASSERT_EQ(RegSetValueExW(key, L"bin", 0, REG_BINARY, bytes, sizeof bytes), ERROR_SUCCESS);
    DWORD type = 0;
    DWORD size = 0;
    ASSERT_EQ(RegQueryValueExW(key, L"bin", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_BINARY);
    EXPECT_EQ(size, sizeof bytes);
    RegCloseKey(key);
}

TEST_F(RegistryNotifyTest, AWaitOnAnotherThreadWakesForTheChange) {
    ASSERT_EQ(RegNotifyChangeKeyValue(m_key, TRUE, 15, m_event, TRUE), ERROR_SUCCESS);
    // Stays unsignalled; it takes index 0, so that the result has to name the second handle.
    HANDLE stop = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    DWORD result = 0;
    std::thread waiter([&] {
        const HANDLE handles[] = {stop, m_event};
        result = WaitForMultipleObjects(2, handles, FALSE, INFINITE);
    });
    // The change must come after the thread has blocked, or the wait would find the event already
    // signalled and no wake-up would be tested. The 10 seconds are a limit for a thread that does
    // not get there.
    ASSERT_TRUE(win32::sim::awaitThreadBlockedInWait(1, 10s));
    win32::sim::setRegistryValue(L"A\\B", L"v", L"9");
    // Only after the join may result be read, as the other thread writes it.
    waiter.join();
    EXPECT_EQ(result, WAIT_OBJECT_0 + 1);
    CloseHandle(stop);
}

TEST_F(RegistryNotifyTest, ATimedWaitEndsWhenTheClockPassesItAndAFailureIsAskedFor) {
    DWORD timed = 0;
    std::thread waiter([&] { timed = WaitForSingleObject(m_event, 1000); });
    ASSERT_TRUE(win32::sim::awaitThreadBlockedInWait(1, 10s));
    // One millisecond short of the timeout of 1000, so the wait must still be going on.
    win32::sim::advance(999);
    // Still 1: moving the clock does not make the waiting thread start its wait anew.
    EXPECT_EQ(win32::sim::kernelWaitsBegun(), 1U);
    // Reaches exactly 1000, which ends the wait; otherwise the join would hang.
    win32::sim::advance(1);
    waiter.join();
    EXPECT_EQ(timed, WAIT_TIMEOUT);

    DWORD failed = 0;
    std::thread failing([&] { failed = WaitForMultipleObjects(1, &m_event, FALSE, INFINITE); });
    // 2 although the first waiter has ended, so waits are counted from the start of the test and
    // not by threads blocked now.
    ASSERT_TRUE(win32::sim::awaitThreadBlockedInWait(2, 10s));
    // Nothing signals the event and the wait has no timeout, so this request is what ends it.
    win32::sim::failMultipleObjectWaits(1);
    failing.join();
    EXPECT_EQ(failed, WAIT_FAILED);
    EXPECT_EQ(WaitForMultipleObjects(1, &m_event, TRUE, 0), WAIT_FAILED) << "waiting for all is not kept";
}

}  // namespace
