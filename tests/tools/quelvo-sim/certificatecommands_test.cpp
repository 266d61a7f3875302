// The framework's certificate questions, the prompts and the user's "Trust" store, as
// quelvo-sim plays them on the library.

#include <gtest/gtest.h>

#include <string>

#include "quelvosimtest.h"
#include "support/testcertificates.h"

namespace {

using namespace quelvosimtest;

class CertificateCommandsTest : public QuelvoSimTest {
protected:
    void SetUp() override {
        QuelvoSimTest::SetUp();
        m_pem = file("server.pem", MakeTestCertificate("server.example.com", 5).pem);
    }

    std::string m_pem;
};

// The first prompt opens at once, the next 700 ms after the answer (on the script's
// clock, which "wait 0" takes over from the real one); the answers are printed as they
// come, the waiting request is rejected when the plug-in goes.
TEST_F(CertificateCommandsTest, PromptsOneAfterTheOtherAndPrintsTheAnswers) {
    const Result result =
        runScript("start\nwait 0\ncert " + m_pem + " ann\ncert " + m_pem + " bob status=0\ncert " + m_pem +
                  " cy noaccept\ncert\ncert show\ncert accept\ncert\nwait 699\ncert\nwait 1\ncert\n"
                  "cert accept\ncert decline\nwait 700\ncert\ncert close\nstop\n");
    ASSERT_EQ(result.status, 1) << result.out << result.err;
    const std::string& out = result.out;
    for (const std::string& line : {
             std::string("the framework asked 1 callback(s) about ann"),
             std::string("prompt: \"Certificate not valid\""),
             std::string("buttons: 20653 \"Show Certificate\" 20652 \"Accept\" 20654 \"Decline\""),
             std::string("focus: 20654"),
             std::string("waiting: 2"),
             std::string("PromptInvalidCertificate: TRUE"),
             std::string("request ann: unanswered"),
             std::string("the user clicks \"Accept\""),
             std::string("answer ann: accept([0])"),
             std::string("prompt: none"),
             std::string("prompt: \"Certificate revoked\""),
             std::string("buttons: 20653 \"Show Certificate\" 20654 \"OK\""),
             std::string("error: the certificate prompt has no accept button"),
             std::string("answer bob: reject()"),
             std::string("prompt: \"Certificate error\""),
             std::string("the user closes the certificate prompt"),
             std::string("answer cy: reject()"),
         }) {
        EXPECT_TRUE(HasLine(out, line)) << line << "\n" << out;
    }
    EXPECT_TRUE(Contains(out, "viewer: \"Verify Certificate\" size 72 flags 0x0 certificate ")) << out;
    EXPECT_LT(out.find("> wait 1"), out.find("prompt: \"Certificate revoked\"")) << out;
}

// A certificate that the store holds once is accepted without a prompt; with a second
// copy, added by another program, it is prompted again.
TEST_F(CertificateCommandsTest, TheTrustStoreDecidesWhetherAPromptIsNeeded) {
    const Result result =
        runScript("start\ntrust\ntrust add " + m_pem + "\ntrust\ncert " + m_pem + " ann\ncert\ntrust add " +
                  m_pem + "\ntrust\ncert " + m_pem + " bob\ncert\ncert accept\ntrust\ntrust add " +
                  file("bad.pem", "PEM") + "\nstop\n");
    ASSERT_EQ(result.status, 1) << result.out << result.err;
    const std::string& out = result.out;
    EXPECT_TRUE(HasLine(out, "Trust: 0 certificate(s)")) << out;
    EXPECT_TRUE(HasLine(out, "answer ann: accept([0])")) << out;
    EXPECT_TRUE(Contains(out, "> cert\nprompt: none\n")) << out;
    EXPECT_TRUE(Contains(out, " server.example.com: 2 copies\n")) << out;
    EXPECT_TRUE(HasLine(out, "answer bob: accept([0])")) << out;
    EXPECT_TRUE(Contains(out, " server.example.com: 1 copy\n")) << out;
    EXPECT_TRUE(Contains(result.err + out, "error: trust: " + m_dir + "/bad.pem holds no certificate"))
        << out;
}

TEST_F(CertificateCommandsTest, RefusesWhatItCannotAsk) {
    expectErrors({
        {"cert accept", "error: no certificate prompt is shown"},
        {"cert missing.pem", "error: cert: missing.pem is no readable regular file"},
        {"cert /dev/null", "error: cert: /dev/null is no readable regular file"},
        {"trust remove", "error: usage: trust [add FILE]"},
    });
}

}  // namespace
