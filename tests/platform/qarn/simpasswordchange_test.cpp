// The simulated system service's password change: the plug-in's calls recorded without
// passwords, and each answer given once, with the password it concerns, to every
// password-reset callback.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "qarn/simsystemservice.h"

namespace {

using QarnUnified::sim::SimSystemService;

// Puts the answers of all kinds into one list, so their order across kinds can be checked too.
// Flags are written as 1 or 0.
class RecordingPasswordCallback final : public QarnUnified::PasswordResetCallback {
public:
    void OnPasswordResetRequired(std::shared_ptr<QarnUnified::PasswordPolicyRules> rules, int reason,
                                 std::string days) override {
        // A missing rules object is written as -1, which keeps it apart from a real minimum
        // length.
        heard.push_back("reset " + std::to_string(rules ? rules->minimumLength : -1) + " " +
                        std::to_string(reason) + " " + days);
    }
    void OnPasswordPolicyRulesRetrieved(std::shared_ptr<QarnUnified::PasswordPolicyRules> rules) override {
        heard.push_back("policy " + std::to_string(rules ? rules->minimumLength : -1));
    }
    void OnOldPasswordValidated(bool valid, std::string password) override {
        heard.push_back("old " + std::to_string(valid) + " " + password);
    }
    void OnNewPasswordValidated(bool valid, std::string password) override {
        heard.push_back("new " + std::to_string(valid) + " " + password);
    }
    void OnPasswordChangeResult(bool success, std::string newPassword) override {
        heard.push_back("result " + std::to_string(success) + " " + newPassword);
    }
    std::vector<std::string> heard;
};

TEST(SimPasswordChange, RecordsNoPasswordAndAnswersEachRequestOnce) {
    SimSystemService system;
    const auto callback = std::make_shared<RecordingPasswordCallback>();
    system.addPasswordResetCallback(callback);
    // Drops the line left by adding the callback, so the journal check below begins with the first
    // password call.
    system.clearCalls();
    EXPECT_EQ(system.answerOldPasswordCheck(true), 0u) << "nothing was asked";

    system.requestPasswordPolicy();
    system.checkOldPassword("old secret");
    // An empty password is still a request and gets its answer later; only the journal words it
    // differently, as "no password".
    system.checkNewPassword("");
    system.changePassword("old secret", "new secret");
    EXPECT_EQ(system.calls(),
              (std::vector<std::string>{"SystemService.requestPasswordPolicy()",
                                        "SystemService.checkOldPassword(a password)",
                                        "SystemService.checkNewPassword(no password)",
                                        "SystemService.changePassword(a password, a password)"}));
    // The password is held until the answer and can be compared, though the journal does not show
    // it.
    EXPECT_TRUE(system.oldPasswordCheckEquals("old secret"));

    auto rules = std::make_shared<QarnUnified::PasswordPolicyRules>();
    rules->minimumLength = 8;
    // Each answer returns how many callbacks heard it: 1 here, with one callback added.
    EXPECT_EQ(system.providePasswordPolicy(rules), 1u);
    EXPECT_EQ(system.answerOldPasswordCheck(false), 1u);
    // The first answer used up the request, so a second one finds nothing open, just as before
    // anything was asked.
    EXPECT_EQ(system.answerOldPasswordCheck(true), 0u) << "answered already";
    EXPECT_EQ(system.answerNewPasswordCheck(true), 1u);
    EXPECT_EQ(system.answerPasswordChange(true), 1u);
    // Passes no rules, yet the callback hears "reset 8 1 3": the policy provided earlier is
    // remembered and handed out again.
    EXPECT_EQ(system.requirePasswordReset(1, "3"), 1u);
    // The old password is refused with 0 and the change still succeeds: the answers are scripted
    // one by one and do not depend on each other. "new 1 " ends in a space because that password
    // was empty.
    EXPECT_EQ(callback->heard, (std::vector<std::string>{"policy 8", "old 0 old secret", "new 1 ",
                                                         "result 1 new secret", "reset 8 1 3"}));
    EXPECT_FALSE(system.oldPasswordCheckEquals("old secret")) << "wiped once answered";
    EXPECT_FALSE(system.changedPasswordEquals("new secret"));
    // Looks through the whole journal again after the answers, as these could have added lines of
    // their own.
    for (const std::string& line : system.calls()) {
        EXPECT_EQ(line.find("secret"), std::string::npos) << line;
    }
}

}  // namespace
