// The handler of the framework's invalid-certificate callbacks: auto-accept, the queue
// of prompts with its 700 ms gap, "PromptInvalidCertificate", and its end.

#include "certificatewindow/invalidcertificatehandler/invalidcertificatehandler.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "hubwindow/hubwindowfactory.h"
#include "plugins/lanterra/certificatewindow/certificatetest.h"
#include "pluginutils/quelvologger.h"
#include "pluginutils/sim.h"
#include "qarn/simcertificaterequest.h"
#include "win32/process.h"

namespace {

using certificatetest::kAccept;
using certificatetest::kBody;
using certificatetest::kDecline;
using CertificateWindow::InvalidCertificateHandler;
using QarnUnified::sim::SimInvalidCertificateResponse;

constexpr const wchar_t* kTrue = L"PromptInvalidCertificate=TRUE";
constexpr const wchar_t* kFalse = L"PromptInvalidCertificate=FALSE";
const std::vector<std::string> kAccepted{"accept([0])"};
const std::vector<std::string> kRejected{"reject()"};

struct Request {
    std::string name;
    const TestCertificate* certificate = nullptr;
    std::vector<std::int32_t> statuses{};
    bool allowAccept = true;
    bool storeOnAccept = true;
    bool withStatuses = true;
    bool withResponse = true;
    std::string text{};  // used instead of the certificate's text when it has none
};

class InvalidCertificateHandlerTest : public certificatetest::CertificateTest {
protected:
    void SetUp() override {
        CertificateTest::SetUp();
        MakeHandler();
    }
    void TearDown() override {
        handler.reset();
        win32::sim::pump();
        CertificateTest::TearDown();
    }

    void MakeHandler() {
        handler = InvalidCertificateHandler::create(&host, parent, TestModule(), nullptr, nullptr);
        ASSERT_TRUE(handler);
        handler->setLogger(pluginutils::QuelvoLogger::CreateInstance(&host));
        handler->setConfigService(config);
    }

    // The framework asks, on this thread; the answer object (none when the request has
    // none) records the answers.
    std::shared_ptr<SimInvalidCertificateResponse> Ask(const Request& request) {
        auto response =
            request.withResponse ? std::make_shared<SimInvalidCertificateResponse>(m_calls) : nullptr;
        handler->OnInvalidCert(
            "request", request.name, "server.example.com", "not trusted",
            request.withStatuses ? std::make_shared<std::vector<std::int32_t>>(request.statuses) : nullptr,
            request.certificate ? request.certificate->pem : request.text, nullptr, request.allowAccept,
            request.storeOnAccept, response);
        return response;
    }
    std::shared_ptr<SimInvalidCertificateResponse> AskFor(const std::string& name) {
        return Ask({.name = name, .certificate = &server});
    }

    static std::wstring PromptBody() {
        for (const auto& element : OQ::sim::elements(Prompt())) {
            if (element.id == kBody) {
                return element.text;
            }
        }
        return {};
    }
    static bool Shows(const std::string& name) {
        return Prompt() != nullptr && PromptBody().find(L"the " + std::wstring(name.begin(), name.end()) +
                                                        L" certificate") != std::wstring::npos;
    }

    std::shared_ptr<RecordingConfigService> config = std::make_shared<RecordingConfigService>();
    std::shared_ptr<InvalidCertificateHandler> handler;
    const TestCertificate server = MakeTestCertificate("server.example.com", 11);

private:
    std::shared_ptr<QarnUnified::sim::SimCallJournal> m_calls =
        std::make_shared<QarnUnified::sim::SimCallJournal>();
};

// Only a certificate that the store holds exactly once, that may be accepted and is not
// revoked is accepted without a prompt, and then nothing is written.
TEST_F(InvalidCertificateHandlerTest, AcceptsAtOnceOnlyTheOneStoredCopyOfAnAcceptableCertificate) {
    for (const int copies : {0, 1, 2}) {
        for (const bool allowAccept : {true, false}) {
            for (const bool revoked : {false, true}) {
                SCOPED_TRACE(testing::Message()
                             << copies << " copies, allowAccept " << allowAccept << ", revoked " << revoked);
                TestStoreFolder stores;
                ASSERT_TRUE(crypt32::sim::useStoreFolder(stores.path()));
                for (int copy = 0; copy < copies; ++copy) {
                    ASSERT_TRUE(crypt32::sim::addCopy(L"Trust", server.der));
                }
                MakeHandler();
                config->writes.clear();
                const auto response =
                    Ask({.name = "ann",
                         .certificate = &server,
                         .statuses = revoked ? std::vector<std::int32_t>{3, 0} : std::vector<std::int32_t>{3},
                         .allowAccept = allowAccept});
                win32::sim::pump();
                const bool autoAccept = copies == 1 && allowAccept && !revoked;
                EXPECT_EQ(response->answers(), autoAccept ? kAccepted : std::vector<std::string>{});
                EXPECT_EQ(Prompt() != nullptr, !autoAccept);
                EXPECT_EQ(config->writes,
                          autoAccept ? std::vector<std::wstring>{} : std::vector<std::wstring>{kTrue});
                EXPECT_EQ(crypt32::sim::storedCopies(L"Trust").size(), static_cast<std::size_t>(copies));
                handler.reset();
                win32::sim::pump();
            }
        }
    }
}

TEST_F(InvalidCertificateHandlerTest, TheAutoAcceptIsLogged) {
    ASSERT_TRUE(crypt32::sim::addCopy(L"Trust", server.der));
    const auto response = AskFor("ann");
    win32::sim::pump();
    ASSERT_EQ(response->answers(), kAccepted);
    const std::vector<std::wstring> lines = Logged(4);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0],
              L"CertificateWindow::InvalidCertificateHandler::OnInvalidCert: OnInvalidCert() - Enter");
    EXPECT_TRUE(
        lines[1].starts_with(L"CertificateWindow::InvalidCertificateHandler::OnInvalidCert: "
                             L"onInvalidCert() - Certificate already in store. AutoAccept. Certificate: "
                             L"Thumbnail: "));
    EXPECT_TRUE(lines[1].ends_with(L" Name: ann"));
}

// The system's search finds a certificate of the same issuer and serial number with
// another key as well: it is no copy of this one, so the request is prompted.
TEST_F(InvalidCertificateHandlerTest, ACertificateOfTheSameIssuerAndSerialWithAnotherKeyIsPrompted) {
    const TestCertificate impostor = MakeTestCertificate("server.example.com", 11);
    ASSERT_TRUE(crypt32::sim::addCopy(L"Trust", impostor.der));
    const auto response = AskFor("ann");
    win32::sim::pump();
    EXPECT_TRUE(response->answers().empty());
    EXPECT_TRUE(Shows("ann"));
}

// Without the list of reasons it is not known whether the certificate is revoked;
// without the answer object the framework cannot hear an answer.
TEST_F(InvalidCertificateHandlerTest, ARequestWithoutItsReasonsOrItsAnswerObjectIsNeverAcceptedAtOnce) {
    ASSERT_TRUE(crypt32::sim::addCopy(L"Trust", server.der));
    Request withoutStatuses{.name = "ann", .certificate = &server};
    withoutStatuses.withStatuses = false;
    const auto response = Ask(withoutStatuses);
    win32::sim::pump();
    EXPECT_TRUE(response->answers().empty());
    EXPECT_TRUE(Shows("ann"));
    Request withoutResponse{.name = "bob", .certificate = &server};
    withoutResponse.withResponse = false;
    Ask(withoutResponse);
    win32::sim::pump();
    ASSERT_TRUE(Click(kDecline));
    win32::sim::pump();
    EXPECT_EQ(response->answers(), kRejected);
    win32::sim::advance(700);
    EXPECT_TRUE(Shows("bob"));
}

// Each prompt opens 700 ms after the one before was answered; "TRUE" each time one
// opens, "FALSE" when the queue is found empty.
TEST_F(InvalidCertificateHandlerTest, ThreeQuickRequestsArePromptedOneAfterTheOther) {
    const auto first = AskFor("ann");
    const auto second = AskFor("bob");
    const auto third = AskFor("cy");
    win32::sim::pump();
    EXPECT_TRUE(Shows("ann"));
    win32::sim::advance(5000);
    ASSERT_TRUE(Click(kAccept));
    win32::sim::pump();
    EXPECT_EQ(first->answers(), kAccepted);
    EXPECT_EQ(Prompt(), nullptr);
    win32::sim::advance(699);
    EXPECT_EQ(Prompt(), nullptr);
    win32::sim::advance(1);
    EXPECT_TRUE(Shows("bob"));
    win32::sim::advance(3000);
    ASSERT_TRUE(Click(kDecline));
    win32::sim::pump();
    EXPECT_EQ(second->answers(), kRejected);
    win32::sim::advance(699);
    EXPECT_EQ(Prompt(), nullptr);
    win32::sim::advance(1);
    EXPECT_TRUE(Shows("cy"));
    CloseBox();
    win32::sim::pump();
    EXPECT_EQ(third->answers(), kRejected);
    EXPECT_EQ(config->writes, (std::vector<std::wstring>{kTrue, kTrue, kTrue}));
    win32::sim::advance(699);
    EXPECT_EQ(config->writes.size(), 3u);
    win32::sim::advance(1);
    EXPECT_EQ(config->writes, (std::vector<std::wstring>{kTrue, kTrue, kTrue, kFalse}));
    EXPECT_EQ(Prompt(), nullptr);
}

TEST_F(InvalidCertificateHandlerTest, ARequestDuringTheGapWaitsForTheTimer) {
    AskFor("ann");
    win32::sim::pump();
    ASSERT_TRUE(Click(kDecline));
    win32::sim::pump();
    win32::sim::advance(300);
    const auto later = AskFor("bob");
    win32::sim::pump();
    EXPECT_EQ(Prompt(), nullptr);
    win32::sim::advance(400);
    EXPECT_TRUE(Shows("bob"));
    EXPECT_EQ(config->writes, (std::vector<std::wstring>{kTrue, kTrue}));
}

// As written the request would never be answered; it is rejected at once, and the
// queue stays as it was.
TEST_F(InvalidCertificateHandlerTest, TextThatIsNoCertificateIsRejectedAtOnce) {
    AskFor("ann");
    const auto waiting = AskFor("bob");
    const auto notACertificate = Ask({.name = "cy", .text = "certificate"});
    const auto bare = Ask({.name = "dee", .text = BareBase64(server.pem)});
    win32::sim::pump();
    EXPECT_EQ(notACertificate->answers(), kRejected);
    EXPECT_EQ(bare->answers(), kRejected);
    EXPECT_EQ(Logged(0),
              (std::vector<std::wstring>(2,
                                         L"CertificateWindow::InvalidCertificateHandler::OnInvalidCert: "
                                         L"onInvalidCert() - CertData is not a certificate")));
    EXPECT_TRUE(Shows("ann"));
    EXPECT_EQ(config->writes, (std::vector<std::wstring>{kTrue}));
    ASSERT_TRUE(Click(kDecline));
    win32::sim::pump();
    win32::sim::advance(700);
    EXPECT_TRUE(Shows("bob"));
    EXPECT_TRUE(waiting->answers().empty());
}

TEST_F(InvalidCertificateHandlerTest, AfterStopRequestsArePromptedWithoutLogLinesOrConfigurationWrites) {
    handler->stop();
    const std::size_t logged = host.logLines().size();
    const auto response = AskFor("ann");
    win32::sim::pump();
    EXPECT_TRUE(Shows("ann"));
    ASSERT_TRUE(Click(kAccept));
    win32::sim::pump();
    win32::sim::advance(700);
    EXPECT_EQ(response->answers(), kAccepted);
    EXPECT_EQ(host.logLines().size(), logged);
    EXPECT_TRUE(config->writes.empty());
}

// Stopping ends the gap's timer; as written nothing would then ever take the next
// prompt from the queue, and every later request would wait for ever behind the
// answered one. The next request opens the oldest waiting prompt at once.
TEST_F(InvalidCertificateHandlerTest, StoppingDuringTheGapLeavesNoRequestBehindTheAnsweredPrompt) {
    AskFor("ann");
    const auto waiting = AskFor("bob");
    win32::sim::pump();
    ASSERT_TRUE(Click(kDecline));
    win32::sim::pump();
    handler->stop();
    win32::sim::advance(700);
    EXPECT_EQ(Prompt(), nullptr);
    const auto later = AskFor("cy");
    win32::sim::pump();
    EXPECT_TRUE(Shows("bob"));
    ASSERT_TRUE(Click(kAccept));
    win32::sim::pump();
    EXPECT_EQ(waiting->answers(), kAccepted);
    win32::sim::advance(700);
    EXPECT_TRUE(Shows("cy"));
    EXPECT_EQ(config->writes, (std::vector<std::wstring>{kTrue}));
}

// The prompt on screen and each waiting one reject their requests once; one still on
// its way to the UI thread is rejected too, so the framework never waits for ever.
TEST_F(InvalidCertificateHandlerTest, ReleasingTheHandlerRejectsEveryUnansweredRequestOnce) {
    const auto answered = AskFor("ann");
    const auto shown = AskFor("bob");
    const auto waiting = AskFor("cy");
    win32::sim::pump();
    ASSERT_TRUE(Click(kAccept));
    win32::sim::pump();
    win32::sim::advance(700);
    ASSERT_TRUE(Shows("bob"));
    EXPECT_FALSE(IsWindowEnabled(parent));
    const auto onItsWay = AskFor("dee");
    handler.reset();
    win32::sim::pump();
    EXPECT_EQ(answered->answers(), kAccepted);
    EXPECT_EQ(shown->answers(), kRejected);
    EXPECT_EQ(waiting->answers(), kRejected);
    EXPECT_EQ(onItsWay->answers(), kRejected);
    EXPECT_EQ(Prompt(), nullptr);
    EXPECT_TRUE(IsWindowEnabled(parent));
    EXPECT_TRUE(pluginutils::sim::runningTimers().empty());
}

// The framework asks from a thread of its own while the UI thread runs: the prompt is
// made on the UI thread.
TEST_F(InvalidCertificateHandlerTest, ARequestFromAWorkerThreadOpensItsPromptOnTheUiThread) {
    std::shared_ptr<SimInvalidCertificateResponse> response;
    std::future<void> asked = std::async(std::launch::async, [&] { response = AskFor("ann"); });
    while (asked.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        win32::sim::pump();
    }
    asked.get();
    win32::sim::pump();
    ASSERT_TRUE(Shows("ann"));
    for (const win32::sim::WindowSnapshot& window : win32::sim::windows()) {
        if (window.handle == vexaGetHWND(Prompt())) {
            EXPECT_EQ(window.threadId, GetCurrentThreadId());
        }
    }
    ASSERT_TRUE(Click(kAccept));
    win32::sim::pump();
    EXPECT_EQ(response->answers(), kAccepted);
}

// Without a view the prompt could never be answered and the queue behind it would
// wait for ever: it is rejected when its turn comes.
TEST_F(InvalidCertificateHandlerTest, APromptWithoutAViewIsRejectedAtOnce) {
    class NoViews final : public CertificateWindow::IViewFactory {
    public:
        std::shared_ptr<CertificateWindow::IWindowView> createView() override { return nullptr; }
    };
    handler =
        InvalidCertificateHandler::create(&host, parent, TestModule(), nullptr, std::make_shared<NoViews>());
    handler->setConfigService(config);
    const auto first = AskFor("ann");
    const auto second = AskFor("bob");
    win32::sim::pump();
    EXPECT_EQ(first->answers(), kRejected);
    EXPECT_TRUE(second->answers().empty());
    win32::sim::advance(700);
    EXPECT_EQ(second->answers(), kRejected);
    win32::sim::advance(700);
    EXPECT_EQ(config->writes, (std::vector<std::wstring>{kTrue, kTrue, kFalse}));
}

TEST_F(InvalidCertificateHandlerTest, TheHubWindowsFactoryMakesAHandlerWhenThereIsARuntime) {
    const auto factory = std::make_shared<HubWindowFactory>();
    EXPECT_TRUE(factory->CreateInvalidCertificateHandler(&host, parent, TestModule()));
    EXPECT_FALSE(factory->CreateInvalidCertificateHandler(nullptr, parent, TestModule()));
    EXPECT_FALSE(factory->CreateInvalidCertificateHandler(&host, parent, nullptr));
    EXPECT_EQ(handler->getName(), "InvalidCertificateCallback");
}

}  // namespace
