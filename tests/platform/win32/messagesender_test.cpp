/*
 * Checks which process GetCurrentMessageSenderProcessId names while a window handles a message.
 * The test sends or posts private messages to a window, either through the Win32 calls as this
 * process, 4200, or through win32::sim with a process id of its choice. The window's handler calls
 * Note, which stores what arrived together with the sender at that moment. Posted messages and
 * timers need pump or advance before they show up in m_senders.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "win32/process.h"
#include "win32/sim.h"
#include "windowtest.h"

namespace {

constexpr DWORD kOtherProcess = 6000;
constexpr UINT kProbe = WM_APP + 1;     // the window notes who sent it
constexpr UINT kRelay = WM_APP + 2;     // the window sends kProbe to the window in wParam, then notes
constexpr UINT kResize = WM_APP + 3;    // the window resizes itself
constexpr UINT kPostBack = WM_APP + 4;  // the window posts kProbe to itself

class MessageSenderTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        m_window = Create(WS_OVERLAPPEDWINDOW, {0, 0, 300, 200});
        m_other = Create(WS_OVERLAPPEDWINDOW, {0, 0, 300, 200});
        // Set after both windows exist, so the messages of their creation are not noted. The
        // handler serves both windows, which lets the nested probe to m_other land in the same
        // list.
        m_respond = [this](HWND window, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
            switch (message) {
                case kProbe:
                    Note("probe");
                    return 0;
                case kRelay:
                    // The nested send finishes before Note runs, so "relay" shows whether the
                    // outer sender was restored afterwards.
                    SendMessageW(reinterpret_cast<HWND>(wParam), kProbe, 0, 0);
                    Note("relay");
                    return 0;
                case kResize:
                    // The new size differs from the 300 by 200 the window was made with, so
                    // WM_SIZE is sent from within this call and noted before "resize".
                    SetWindowPos(window, nullptr, 0, 0, 400, 300, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
                    Note("resize");
                    return 0;
                case kPostBack:
                    PostMessageW(window, kProbe, 0, 0);
                    return 0;
                case WM_SIZE:
                    Note("size");
                    return 0;
                case WM_TIMER:
                    Note("timer");
                    return 0;
                default:
                    return std::nullopt;
            }
        };
    }

    // Must be called from inside the handler: the sender is known only while a message is being
    // handled.
    void Note(const char* what) {
        m_senders.push_back(std::string(what) + " " + std::to_string(GetCurrentMessageSenderProcessId()));
    }

    HWND m_window = nullptr;
    HWND m_other = nullptr;
    std::vector<std::string> m_senders;
};

struct SenderCase {
    const char* name;
    bool post;
    DWORD from;  // 0: through SendMessageW or PostMessageW
    std::vector<std::string> senders;
};

void PrintTo(const SenderCase& test, std::ostream* out) { *out << test.name; }

const SenderCase kSenderCases[] = {
    {"SendMessageFromThisProcess", false, 0, {"probe 4200"}},
    {"PostMessageFromThisProcess", true, 0, {"probe 4200"}},
    {"SentByAnotherProcess", false, kOtherProcess, {"probe 6000"}},
    {"PostedByAnotherProcess", true, kOtherProcess, {"probe 6000"}},
    {"SentByTheDesktop", false, 4200, {"probe 4200"}},
};

class MessageSenderCaseTest : public MessageSenderTest, public ::testing::WithParamInterface<SenderCase> {};

TEST_P(MessageSenderCaseTest, TheHandlerSeesTheProcessTheMessageCameFrom) {
    const SenderCase& test = GetParam();
    if (test.from == 0) {
        // The casts give both branches of the conditional the same type, as the two functions
        // return different ones, and drop the results.
        test.post ? static_cast<void>(PostMessageW(m_window, kProbe, 0, 0))
                  : static_cast<void>(SendMessageW(m_window, kProbe, 0, 0));
    } else {
        test.post ? static_cast<void>(win32::sim::postMessage(m_window, kProbe, 0, 0, test.from))
                  : static_cast<void>(win32::sim::sendMessage(m_window, kProbe, 0, 0, test.from));
    }
    // Delivers the posted cases. A sent message has already been handled when the call returns.
    win32::sim::pump();
    EXPECT_EQ(m_senders, test.senders);
}

INSTANTIATE_TEST_SUITE_P(Senders, MessageSenderCaseTest, ::testing::ValuesIn(kSenderCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// Two senders are in play at once: the relay comes from 6000, while the probe it sets off is sent
// by the handler's own code, so it comes from 4200. "probe" stands first because the nested
// message ends first.
TEST_F(MessageSenderTest, AMessageSentWhileHandlingAnotherHasItsOwnSenderAndTheOuterOneKeepsItsOwn) {
    win32::sim::sendMessage(m_window, kRelay, reinterpret_cast<WPARAM>(m_other), 0, kOtherProcess);
    EXPECT_EQ(m_senders, (std::vector<std::string>{"probe 4200", "relay 6000"}));
}

TEST_F(MessageSenderTest, WhatTheDesktopSendsDuringAnotherProcesssMessageComesFromThisProcess) {
    win32::sim::sendMessage(m_window, kResize, 0, 0, kOtherProcess);
    EXPECT_EQ(m_senders, (std::vector<std::string>{"size 4200", "resize 6000"}));
}

// The sender is the process that runs the handler, not the one whose message is being handled. By
// the time pump delivers the probe, the outer message is long finished.
TEST_F(MessageSenderTest, APostFromWithinAnotherProcesssMessageComesFromThisProcess) {
    win32::sim::sendMessage(m_window, kPostBack, 0, 0, kOtherProcess);
    win32::sim::pump();
    EXPECT_EQ(m_senders, std::vector<std::string>{"probe 4200"});
}

TEST_F(MessageSenderTest, TimerMessagesComeFromThisProcess) {
    SetTimer(m_window, 1, 100, nullptr);
    // Moves the clock by exactly one period, so the timer fires once.
    win32::sim::advance(100);
    EXPECT_EQ(m_senders, std::vector<std::string>{"timer 4200"});
}

TEST_F(MessageSenderTest, AMessagePostedFromAnotherThreadComesFromThisProcess) {
    DWORD workerThread = 0;
    std::thread worker([&] {
        workerThread = GetCurrentThreadId();
        PostMessageW(m_window, kProbe, 0, 0);
    });
    // Joining before the pump makes sure that the message is already in the queue. The probe is
    // still handled on this thread, which is the one that made the window.
    worker.join();
    win32::sim::pump();
    EXPECT_EQ(m_senders, std::vector<std::string>{"probe 4200"});
    EXPECT_NE(workerThread, GetCurrentThreadId());
    // Thread ids on Windows are multiples of four, and the simulated ones keep to that.
    EXPECT_EQ(workerThread % 4, 0u);
}

TEST_F(MessageSenderTest, NoSenderWhileNoMessageIsHandled) {
    EXPECT_EQ(GetCurrentMessageSenderProcessId(), 0u);
    win32::sim::sendMessage(m_window, kProbe, 0, 0, kOtherProcess);
    // The sender is cleared when the message ends, so 6000 must not linger after the call.
    EXPECT_EQ(GetCurrentMessageSenderProcessId(), 0u);
}

TEST_F(MessageSenderTest, ABroadcastReachesEveryTopLevelWindowWithItsSender) {
    // A child window gets no broadcast. The two probes expected below are for m_window and
    // m_other, and a third would mean that the child was reached.
    Create(WS_CHILD, {0, 0, 10, 10}, m_window);
    win32::sim::broadcastMessage(kProbe, 0, 0, kOtherProcess);
    EXPECT_EQ(m_senders, (std::vector<std::string>{"probe 6000", "probe 6000"}));
}

}  // namespace
