// The prompt window: its three looks, what its buttons and its close box answer, the
// store on accept, the viewer, and its name with the window manager.

#include "certificatewindow/mvc/windowview.h"

#include <gtest/gtest.h>

#include "certificatewindow/invalidcertificatehandler/invalidcertificatehandler.h"
#include "plugins/lanterra/certificatewindow/certificatetest.h"
#include "pluginutils/quelvologger.h"
#include "pluginutils/sim.h"
#include "qarn/simcertificaterequest.h"

namespace {

using CertificateWindow::InvalidCertificateHandler;
using namespace certificatetest;
using QarnUnified::sim::SimInvalidCertificateResponse;

// Drives the prompt window from end to end: a request enters through the handler's OnInvalidCert,
// pumping messages opens the window, simulated clicks press its buttons, and the answer arrives at
// the response object. The helpers that ask and click also pump, so the window has reacted by the
// time they return. One handler with one queue serves a whole test, so a test that asks again must
// first advance the clock by the 700 ms gap after the last answer. The two constants are what a
// recording response holds after a single accept or reject.
const std::vector<std::string> kAccepted{"accept([0])"};
const std::vector<std::string> kRejected{"reject()"};

// An answer object that also notes how many copies the store held when it was accepted.
class StoreWatchingResponse final : public QarnUnified::InvalidCertificateResponse {
public:
    void accept(
        std::shared_ptr<std::vector<QarnUnified::AcceptInvalidCertOptionEnum::AcceptInvalidCertOption>>)
        override {
        // The copies are counted inside the call, which is what proves the order: the text says 1
        // only if the store was written before the answer went.
        answers.push_back("accept with " + std::to_string(crypt32::sim::storedCopies(L"Trust").size()) +
                          " stored");
    }
    void reject() override { answers.push_back("reject"); }
    std::vector<std::string> answers;
};

class PromptWindowTest : public CertificateTest {
protected:
    void SetUp() override {
        CertificateTest::SetUp();
        m_handler = InvalidCertificateHandler::create(&host, parent, TestModule(), nullptr, nullptr);
        // Logged reads the host's lines, so the logger has to write to this same host for the
        // store failures to be seen.
        m_handler->setLogger(pluginutils::QuelvoLogger::CreateInstance(&host));
    }
    void TearDown() override {
        // The handler goes first, while the parent window still exists; the pump then lets a
        // prompt that is still open finish closing before the base class destroys the parent.
        m_handler.reset();
        win32::sim::pump();
        CertificateTest::TearDown();
    }

    void Ask(const std::vector<std::int32_t>& statuses, bool allowAccept, bool storeOnAccept,
             std::shared_ptr<QarnUnified::InvalidCertificateResponse> answer) {
        m_handler->OnInvalidCert("request", "ann", "server.example.com", "",
                                 std::make_shared<std::vector<int>>(statuses), m_server.pem, nullptr,
                                 allowAccept, storeOnAccept, std::move(answer));
        // The prompt is opened through the message queue, so without this pump it would not be on
        // screen yet.
        win32::sim::pump();
    }
    // Gives each request a journal of its own, so that the answers of two requests in one test do
    // not mix. Passing four arguments picks the overload above.
    std::shared_ptr<SimInvalidCertificateResponse> Ask(const std::vector<std::int32_t>& statuses,
                                                       bool allowAccept, bool storeOnAccept = true) {
        auto answer =
            std::make_shared<SimInvalidCertificateResponse>(std::make_shared<QarnUnified::sim::SimCallJournal>());
        Ask(statuses, allowAccept, storeOnAccept, answer);
        return answer;
    }
    static void Answer(UINT button) {
        // A failed assertion leaves only this helper; the calling test goes on to its own checks.
        ASSERT_TRUE(Click(button));
        win32::sim::pump();
    }

    const TestCertificate m_server = MakeTestCertificate("server.example.com", 3);

private:
    std::shared_ptr<InvalidCertificateHandler> m_handler;
};

struct LookCase {
    const char* name;
    std::vector<std::int32_t> statuses;
    bool allowAccept;
    PromptLook look;
};

TEST_F(PromptWindowTest, EachKindOfCertificateHasItsLook) {
    // Being revoked outweighs allowAccept: {5, 0} with allowAccept true loses the accept button,
    // while {5} with the same flag keeps it. The 0 in the list makes the difference.
    const LookCase cases[] = {
        {"revoked",
         {5, 0},
         true,
         {L"Certificate revoked",
          L"The server is presenting a revoked certificate. You cannot accept revoked certificates.\n\n"
          L"Contact your system administrator for help.",
          L"OK", L"", false, kErrorPicture, kDecline}},
        {"cannot accept",
         {5},
         false,
         {L"Certificate error",
          L"The server is presenting a certificate for ann that Korvath Quelvo cannot accept.", L"OK", L"",
          false, kErrorPicture, kDecline}},
        {"accept or decline",
         {5},
         true,
         {L"Certificate not valid",
          L"Your computer cannot confirm the identity of this server.\n"
          L"This could be an attempt by an unknown party to connect to your computer and access confidential "
          L"information.\n"
          L"If you are not sure if you should continue, contact your system administrator. Tell the "
          L"administrator "
          L"that Korvath Quelvo is prompting you to accept the ann certificate.",
          L"Decline", L"Accept", true, kWarningPicture, kDecline}},
    };
    for (const LookCase& lookCase : cases) {
        SCOPED_TRACE(lookCase.name);
        const auto answer = Ask(lookCase.statuses, lookCase.allowAccept);
        ASSERT_NE(Prompt(), nullptr);
        const PromptLook look = Look();
        EXPECT_EQ(look.title, lookCase.look.title);
        EXPECT_EQ(look.body, lookCase.look.body);
        EXPECT_EQ(look.decline, lookCase.look.decline);
        EXPECT_EQ(look.accept, lookCase.look.accept);
        EXPECT_EQ(look.acceptShown, lookCase.look.acceptShown);
        EXPECT_EQ(look.picture, lookCase.look.picture);
        // The decline button has the focus in all three looks, also where accept is shown beside
        // it.
        EXPECT_EQ(look.focus, lookCase.look.focus);
        EXPECT_EQ(vexaGetWindowText(Prompt()), L"Verify Certificate");
        // The same button rejects whether it is labelled "OK" or "Decline".
        Answer(kDecline);
        EXPECT_EQ(answer->answers(), kRejected);
        // Lets the gap pass; otherwise the next case's prompt would still be waiting in the queue.
        win32::sim::advance(700);
    }
}

// What the request asks for, whether the store can be opened when accept is clicked, and what must
// follow: the recorded answer and the number of copies left in the store.
struct StoreCase {
    const char* name;
    bool storeOnAccept;
    bool storeOpens;
    std::vector<std::string> answers;
    std::size_t stored;
};

// The certificate is stored before the accept answer goes when the request asks for
// it; a store that cannot be written is logged, and the answer is accept all the same.
TEST_F(PromptWindowTest, AcceptStoresTheCertificateFirstWhenTheRequestAsks) {
    const StoreCase cases[] = {
        {"stored", true, true, {"accept with 1 stored"}, 1},
        {"not stored", false, true, {"accept with 0 stored"}, 0},
        {"store fails", true, false, {"accept with 0 stored"}, 0},
    };
    for (const StoreCase& storeCase : cases) {
        SCOPED_TRACE(storeCase.name);
        // The copy stored by the first case must not carry over. With one copy in the store, the
        // handler would accept the second request at once, and there would be no prompt to click.
        TestStoreFolder stores;
        ASSERT_TRUE(crypt32::sim::useStoreFolder(stores.path()));
        const auto answer = std::make_shared<StoreWatchingResponse>();
        Ask({}, true, storeCase.storeOnAccept, answer);
        // Done only once the prompt is open, so that what fails is the write on accept and not the
        // opening of the prompt.
        if (!storeCase.storeOpens) {
            crypt32::sim::reset();
        }
        Answer(kAccept);
        EXPECT_EQ(answer->answers, storeCase.answers);
        EXPECT_EQ(crypt32::sim::storedCopies(L"Trust").size(), storeCase.stored);
        EXPECT_EQ(Prompt(), nullptr);
        win32::sim::advance(700);
    }
    // The framework hears a plain accept even when the write fails, so the failure has to be
    // looked for in the host's log.
    const std::vector<std::wstring> failures = Logged(1);
    EXPECT_NE(
        std::find(failures.begin(), failures.end(),
                  L"CertificateWindow::CertificateWindowModel::storeCertificate: Adding certificate to the "
                  L"store failed: 0x00000005 (Access is denied.)"),
        failures.end());
}

TEST_F(PromptWindowTest, TheCloseBoxRejects) {
    const auto answer = Ask({}, true);
    CloseBox();
    win32::sim::pump();
    EXPECT_EQ(answer->answers(), kRejected);
    EXPECT_EQ(Prompt(), nullptr);
    // The parent is disabled while a prompt is open, so closing must enable it again or the user
    // could not return to it.
    EXPECT_TRUE(IsWindowEnabled(parent));
}

// Two events queued before the first is handled (a double click, a click and the close
// box) answer once.
TEST_F(PromptWindowTest, ARequestIsAnsweredOnceWhateverFollows) {
    const auto doubleClicked = Ask({}, true);
    // Both clicks are queued before any message is handled, so the second finds the window still
    // there. A second answer would show as a second "reject()" in the list.
    ASSERT_TRUE(Click(kDecline));
    ASSERT_TRUE(Click(kDecline));
    win32::sim::pump();
    EXPECT_EQ(doubleClicked->answers(), kRejected);
    win32::sim::advance(700);

    // The first event wins: the close box, which alone would reject, adds nothing after the
    // accept.
    const auto acceptedThenClosed = Ask({}, true);
    ASSERT_TRUE(Click(kAccept));
    CloseBox();
    win32::sim::pump();
    EXPECT_EQ(acceptedThenClosed->answers(), kAccepted);
    const std::vector<std::wstring> lines = Logged(1);
    // Storing happens once as well: the two requests together leave a single line about adding a
    // certificate.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::wstring& line) {
                                return line.find(L"Adding certificate") != std::wstring::npos;
                            }),
              1);
}

struct ViewerCase {
    const char* name;
    bool allowAccept;
    DWORD flags;
};

// The viewer offers to add the certificate to a store only when it may be accepted; the
// prompt stays open and unanswered.
TEST_F(PromptWindowTest, ShowCertificateOpensTheViewerOverThePrompt) {
    const ViewerCase cases[] = {{"acceptable", true, 0}, {"not acceptable", false, 0x10}};
    for (const ViewerCase& viewerCase : cases) {
        SCOPED_TRACE(viewerCase.name);
        // The simulation keeps the requests of earlier cases, so the second case must go from one
        // to two.
        const std::size_t before = crypt32::sim::viewerRequests().size();
        const auto answer = Ask({}, viewerCase.allowAccept);
        Answer(kShowCertificate);
        const auto requests = crypt32::sim::viewerRequests();
        ASSERT_EQ(requests.size(), before + 1);
        EXPECT_EQ(requests.back().size, 72u);
        EXPECT_EQ(requests.back().flags, viewerCase.flags);
        EXPECT_EQ(requests.back().title, L"Verify Certificate");
        // The viewer belongs to the prompt, not to the window behind it.
        EXPECT_EQ(requests.back().parent, vexaGetHWND(Prompt()));
        EXPECT_EQ(requests.back().certificate, m_server.der);
        EXPECT_EQ(requests.back().purposes + requests.back().stores + requests.back().pages +
                      requests.back().startPage,
                  0u);
        EXPECT_NE(Prompt(), nullptr);
        EXPECT_TRUE(answer->answers().empty());
        // Showing the certificate answered nothing, so the request is declined here; otherwise its
        // prompt would hold up the next case.
        Answer(kDecline);
        win32::sim::advance(700);
    }
}

// Each prompt window has the next number of the process; one is placed where the window
// manager remembers a window of its name.
TEST_F(PromptWindowTest, EachPromptWindowIsNamedWithTheNextNumber) {
    // Looks up the prompt by its window handle and reads the number after the prefix, so
    // "CertificateWindow12" gives 12. The result is -1 when the prompt is not registered.
    const auto findName = [] {
        for (const auto& [name, window] : pluginutils::sim::registeredWindows()) {
            if (window == vexaGetHWND(Prompt()) && name.starts_with(L"CertificateWindow")) {
                return std::stoi(name.substr(std::wstring(L"CertificateWindow").size()));
            }
        }
        return -1;
    };
    Ask({}, true);
    const int first = findName();
    // Prompts opened by earlier tests in the same process have used up numbers, so the first is
    // not fixed and the test counts on from whatever it finds.
    ASSERT_GE(first, 0);
    Answer(kDecline);
    // A closed prompt must also give up its registration.
    EXPECT_TRUE(pluginutils::sim::registeredWindows().empty());
    win32::sim::advance(700);
    // The position has to be known before the window opens, under the name it is going to get: if
    // the first was 4, this is "CertificateWindow5".
    pluginutils::sim::preloadWindowInfo(L"CertificateWindow" + std::to_wstring(first + 1),
                                        RECT{40, 50, 300, 300}, pluginutils::IZizurWindowInfo::RESTORED);
    Ask({}, true);
    EXPECT_EQ(findName(), first + 1);
    RECT placed{};
    GetWindowRect(vexaGetHWND(Prompt()), &placed);
    // Only the corner is compared, not the remembered size of 260 by 250.
    EXPECT_EQ(placed.left, 40);
    EXPECT_EQ(placed.top, 50);
    EXPECT_FALSE(IsWindowEnabled(parent));
}

}  // namespace
