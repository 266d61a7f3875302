// The reset flow of the life-cycle controller: the two prompts, the answers, the
// framework's reset with the UI log's purge, the secure-phone key, and a reset kept for
// the framework's next sign-in request.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "common/globalconstants.h"
#include "lifecyclecontrollertest.h"
#include "qarn/sim.h"
#include "quelvoutils/sim.h"
#include "signin/prompts/iresetquelvocontrollerobserver.h"
#include "win32/registrysim.h"

namespace lifecycletest {
namespace {

class LifecycleResetTest : public LifecycleControllerTest {
protected:
    // A started controller whose framework holds its life-cycle callback, signed out,
    // with the secure-phone key in the registry and no purge yet.
    void Begin(bool certificate, bool libraryPrompts = false) {
        m_screens = std::make_shared<FakeScreenFactory>(m_journal);
        m_screens->libraryPrompts = libraryPrompts;
        win32::sim::setRegistryValue(RegistryKeys::QuelvoSecurePhone, L"", L"true");
        quelvoutils::sim::reset();
        LifeCycle().reportState(0);
        // What the world looks like when the framework is asked to reset.
        LifeCycle().onResetData([this](bool keep) {
            m_journal->push_back(std::string("framework.resetData(") + (keep ? "keep" : "remove") +
                                 ") after " + std::to_string(quelvoutils::sim::uiLogPurges()) +
                                 " purge(s), key " + (KeyThere() ? "there" : "gone"));
        });
        Started();
        m_controller->SetSecurePhoneCertificatePresent(certificate);
        m_controller->OnRetryPressed();
    }
    static bool KeyThere() {
        return win32::sim::registryValue(RegistryKeys::QuelvoSecurePhone, L"").has_value();
    }
    void Answer(const std::string& prompt, void (IResetQuelvoControllerObserver::*answer)()) {
        m_screens->prompts.at(prompt)->Tell(answer);
    }
    // One step of a case: a framework state, a request, an answer or a framework request.
    void Run(const std::string& step) {
        using Observer = IResetQuelvoControllerObserver;
        if (step.starts_with("state ")) {
            LifeCycle().reportState(std::stoi(step.substr(6)));
        } else if (step == "request") {
            m_controller->OnResetQuelvoRequested();
        } else if (step == "host") {
            m_controller->SetResetPending(true);
        } else if (step == "accept") {
            Answer("reset", &Observer::OnResetQuelvoAccepted);
        } else if (step == "dismiss") {
            Answer("reset", &Observer::OnResetQuelvoDismissed);
        } else if (step == "keep") {
            Answer("resetCertificate", &Observer::OnKeepSecurePhoneCertificateResetQuelvoAccepted);
        } else if (step == "remove") {
            Answer("resetCertificate", &Observer::OnRemoveSecurePhoneCertificateResetQuelvoAccepted);
        } else if (step == "cancel") {
            Answer("resetCertificate", &Observer::OnResetQuelvoDismissed);
        } else if (step == "signInRequired") {
            QarnUnified::sim::raiseOnWorkerThread(
                [this] { LifeCycle().requireSignIn(QarnUnified::sim::makeErrorList({})); });
        } else if (step == "signedIn") {
            QarnUnified::sim::raiseOnWorkerThread([this] { LifeCycle().signedIn(); });
        } else {
            FAIL() << "unknown step " << step;
        }
        win32::sim::pump();
    }
    // The prompts shown and the framework's resets, in order.
    std::vector<std::string> ResetJournal() {
        std::vector<std::string> seen;
        for (const std::string& entry : Take()) {
            if (entry.starts_with("reset") || entry.starts_with("framework.")) {
                seen.push_back(entry);
            }
        }
        return seen;
    }
    bool Logged(int level, const std::wstring& text) const {
        for (const host::sim::LogLine& line : m_host.logLines()) {
            if (line.level == level && line.text == text) {
                return true;
            }
        }
        return false;
    }
};

const std::string kConfirm = "reset.DisplayModal(true)";
const std::string kQuestion = "resetCertificate.DisplayModal(true)";
const std::string kRemoveReset = "framework.resetData(remove) after 1 purge(s), key there";
const std::string kKeepReset = "framework.resetData(keep) after 1 purge(s), key there";

TEST_F(LifecycleResetTest, TheAnswersDecideWhetherTheDataAndTheKeyGo) {
    struct Case {
        const char* name;
        bool certificate;
        std::vector<std::string> steps;
        std::vector<std::string> seen;
        std::size_t purges;
        bool keyThere;
    };
    const Case cases[] = {
        {"accepted while signed out",
         false,
         {"state 0", "request", "accept"},
         {kConfirm, kRemoveReset},
         1,
         true},
        {"dismissed", false, {"state 0", "request", "dismiss"}, {kConfirm}, 0, true},
        // A reset needs the framework signed out: it waits for the next sign-in request.
        {"accepted while signing in", false, {"state 3", "request", "accept"}, {kConfirm}, 0, true},
        {"then the sign-in request",
         false,
         {"state 3", "request", "accept", "state 0", "signInRequired", "signInRequired"},
         {kConfirm, kRemoveReset},
         1,
         true},
        {"a sign-in forgets it",
         false,
         {"state 3", "request", "accept", "state 2", "signedIn", "state 0", "signInRequired"},
         {kConfirm},
         0,
         true},
        {"kept while the request finds the framework busy",
         false,
         {"state 3", "request", "accept", "signInRequired", "state 0", "signInRequired"},
         {kConfirm, kRemoveReset},
         1,
         true},
        // With the certificate, the question follows in any state and the answer resets.
        {"keep", true, {"state 3", "request", "accept", "keep"}, {kConfirm, kQuestion, kKeepReset}, 1, true},
        {"remove",
         true,
         {"state 3", "request", "accept", "remove"},
         {kConfirm, kQuestion, kRemoveReset},
         1,
         false},
        {"cancel on the question loses nothing",
         true,
         {"state 0", "request", "accept", "cancel"},
         {kConfirm, kQuestion},
         0,
         true},
        {"dismissed with the certificate", true, {"state 0", "request", "dismiss"}, {kConfirm}, 0, true},
        // The host's reset runs at the next sign-in request without the confirmation.
        {"host, signed out",
         false,
         {"state 2", "host", "state 0", "signInRequired"},
         {kRemoveReset},
         1,
         true},
        {"host with the certificate",
         true,
         {"state 2", "host", "state 0", "signInRequired", "remove"},
         {kQuestion, kRemoveReset},
         1,
         false},
        {"host, then a sign-in", false, {"host", "signedIn", "signInRequired"}, {}, 0, true},
        // The flag stays as the plug-in set it: a second reset asks again.
        {"a second reset asks the question again",
         true,
         {"state 0", "request", "accept", "remove", "request", "accept"},
         {kConfirm, kQuestion, kRemoveReset, kConfirm, kQuestion},
         1,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Begin(c.certificate);
        for (const std::string& step : c.steps) {
            Run(step);
        }
        EXPECT_EQ(ResetJournal(), c.seen);
        EXPECT_EQ(quelvoutils::sim::uiLogPurges(), c.purges);
        EXPECT_EQ(KeyThere(), c.keyThere);
        m_controller.reset();
    }
}

TEST_F(LifecycleResetTest, TheTraceNamesTheStateOrTheQuestion) {
    Begin(false);
    m_system->clearCalls();
    Run("state 3");
    Run("request");
    Run("accept");
    EXPECT_TRUE(Logged(5, L"call LifeCycle->ResetData(). Current lifecycle state: SIGNINGIN(3)"));
    m_controller->SetSecurePhoneCertificatePresent(true);
    Run("accept");
    EXPECT_TRUE(Logged(4, L"ShowResetLSCDialog)"));
    EXPECT_TRUE(m_system->calls().empty());
}

// The library's prompts as the host shows them: the user's answers in the host's boxes
// (8 reset, 2 closed; on the certificate question 91 cancel, 92 keep, 93 remove).
TEST_F(LifecycleResetTest, TheAnswersInTheHostsBoxesDecideTheReset) {
    struct Case {
        const char* name;
        std::vector<MESSAGE_RET_CODES> answers;
        std::vector<std::string> seen;
        std::size_t boxes;
        bool keyThere;
    };
    const Case cases[] = {
        {"remove", {8, 93}, {kRemoveReset}, 2, false},
        {"keep", {8, 92}, {kKeepReset}, 2, true},
        {"cancel", {8, 91}, {}, 2, true},
        {"closed", {2}, {}, 1, true},
    };
    const auto bambi = std::make_shared<Bambi>(&m_host, nullptr, &m_host);
    m_bambi = bambi;
    m_host.attachPlugin(bambi.get());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t shownBefore = m_host.messageBoxes().size();
        Begin(true, true);
        for (const MESSAGE_RET_CODES answer : c.answers) {
            m_host.queueMessageBoxAnswer(answer);
        }
        Run("request");
        EXPECT_EQ(ResetJournal(), c.seen);
        EXPECT_EQ(m_host.messageBoxes().size() - shownBefore, c.boxes);
        EXPECT_TRUE(m_host.openMessageBoxes().empty());
        EXPECT_EQ(KeyThere(), c.keyThere);
        m_controller.reset();
    }
    m_host.detachPlugin();
}

}  // namespace
}  // namespace lifecycletest
