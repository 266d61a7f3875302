// The change-password dialog's rule lists and markers: the lines a policy fills (and the
// ones a later, shorter policy hides), the easy-to-guess line's hint, the markers beside
// the judged fields, and where the keyboard focus goes when Save changes.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "plugins/lanterra/dialogs/changepassworddialogtest.h"

namespace dialogtest {
namespace {

// Gives password policies to the simulated framework and reads back what the change-password
// dialog shows for them. PolicyValues describes a policy, Rules turns it into the framework's
// object and GivePolicy delivers it; Lines then reads the result through the dialog's element
// snapshots. The later tests type into the fields, answer the checks by hand and look at markers,
// pictures and the keyboard focus. Each test gives a policy before it types or reads, because the
// dialog shows when the policy arrives.
constexpr int kMustContainLines[] = {20379, 20380, 20381, 20382, 20387};
constexpr int kCannotContainLines[] = {20383, 20384, 20385};

// A policy as plain values whose defaults set no rule, so a case names just what it needs. The
// cases use designated initialisers, which must follow the order of declaration; moving a field
// here can stop them from compiling.
struct PolicyValues {
    int minimumLength = 0;
    int alpha = 0;
    int numeric = 0;
    int special = 0;
    bool mixedCase = false;
    bool easyToGuess = false;
    bool previous = false;
    int previousCount = 0;

    // Makes a new object on each call, so a test may change the result without touching another
    // case. The easy-to-guess entries are not among the values; a test that needs them sets them
    // on the returned object.
    std::shared_ptr<QarnUnified::PasswordPolicyRules> Rules() const {
        auto rules = std::make_shared<QarnUnified::PasswordPolicyRules>();
        rules->minimumLength = minimumLength;
        rules->minimumAlphaCharacters = alpha;
        rules->minimumNumericCharacters = numeric;
        rules->minimumSpecialCharacters = special;
        rules->mixedCaseRequired = mixedCase;
        rules->easyToGuessCheck = easyToGuess;
        rules->previousPasswordsCheck = previous;
        rules->previousPasswordsCount = previousCount;
        return rules;
    }
};

class PasswordPolicyRulesTest : public ChangePasswordDialogTest {
protected:
    // The texts of the shown lines of a list, in order; "-" for a hidden line.
    template <std::size_t Count>
    std::vector<std::wstring> Lines(const int (&ids)[Count]) const {
        std::vector<std::wstring> lines;
        for (const int id : ids) {
            const OQ::sim::ElementSnapshot line = Of(id);
            // Visibility decides before the text does: a hidden line gives "-" even if it still
            // holds the text of an earlier policy.
            lines.push_back(line.visible ? line.text : L"-");
        }
        return lines;
    }
    std::vector<std::wstring> MustContain() const { return Lines(kMustContainLines); }
    std::vector<std::wstring> CannotContain() const { return Lines(kCannotContainLines); }
};

TEST_F(PasswordPolicyRulesTest, APolicyFillsItsLinesInOrderAndLeavesTheOthersHidden) {
    struct Case {
        const char* name;
        PolicyValues policy;
        std::vector<std::wstring> mustContain;
        std::vector<std::wstring> cannotContain;
    };
    // Rules move up to fill the list without gaps. In the first case no alpha rule is set, so the
    // numeric rule takes the second line, 20380, and mixed case the third, 20381; the remaining
    // two stay hidden. A previous-passwords count of 0 still fills a line, because the flag and
    // not the count sets that rule.
    const Case cases[] = {
        {"length 8, one digit, mixed case",
         {.minimumLength = 8, .numeric = 1, .mixedCase = true},
         {L"At least 8 characters", L"At least 1 numeric characters (1, 2, 3 ...)",
          L"Mixed case characters (A, a, B, b ...)", L"-", L"-"},
         {L"-", L"-", L"-"}},
        {"all four numbers and mixed case",
         {.minimumLength = 10, .alpha = 2, .numeric = 3, .special = 4, .mixedCase = true},
         {L"At least 10 characters", L"At least 2 alpha characters (a, b, A, B ...)",
          L"At least 3 numeric characters (1, 2, 3 ...)", L"At least 4 special characters ($, ?, @ ...)",
          L"Mixed case characters (A, a, B, b ...)"},
         {L"-", L"-", L"-"}},
        {"previous passwords without easy to guess",
         {.previous = true, .previousCount = 5},
         {L"-", L"-", L"-", L"-", L"-"},
         {L"Any of your 5 previous passwords", L"-", L"-"}},
        {"previous passwords below easy to guess",
         {.easyToGuess = true, .previous = true, .previousCount = 0},
         {L"-", L"-", L"-", L"-", L"-"},
         {L"Easy to guess passwords", L"Any of your 0 previous passwords", L"-"}},
        {"numbers of 0 or below set no rule",
         {.minimumLength = 0, .alpha = -1, .numeric = 2, .previousCount = 3},
         {L"At least 2 numeric characters (1, 2, 3 ...)", L"-", L"-", L"-", L"-"},
         {L"-", L"-", L"-"}},
    };
    for (const Case& c : cases) {
        // Each case needs a new dialog; otherwise a hidden line could be the work of the policy
        // before it.
        Reopen();
        GivePolicy(c.policy.Rules());
        EXPECT_EQ(MustContain(), c.mustContain) << c.name;
        EXPECT_EQ(CannotContain(), c.cannotContain) << c.name;
    }
}

TEST_F(PasswordPolicyRulesTest, ALaterShorterPolicyHidesTheLinesItDoesNotFill) {
    GivePolicy(PolicyValues{.minimumLength = 10,
                            .alpha = 2,
                            .numeric = 3,
                            .mixedCase = true,
                            .easyToGuess = true,
                            .previous = true,
                            .previousCount = 4}
                   .Rules());
    // The same dialog takes the second policy, with no Reopen between. The first one filled four
    // lines of one list and two of the other; now a single line may remain.
    GivePolicy(PolicyValues{.minimumLength = 6}.Rules());
    EXPECT_EQ(MustContain(), (std::vector<std::wstring>{L"At least 6 characters", L"-", L"-", L"-", L"-"}));
    EXPECT_EQ(CannotContain(), (std::vector<std::wstring>{L"-", L"-", L"-"}));
}

TEST_F(PasswordPolicyRulesTest, TheEasyToGuessLineListsTheEntriesInItsHint) {
    struct Case {
        std::vector<std::string> entries;
        const wchar_t* hint;
    };
    // Each entry is followed by a comma and a space, and the ending brings a space of its own,
    // hence the two spaces before the dots. With no entries the two spaces come from the colon's
    // and the ending's.
    const Case cases[] = {
        {{"password", "123456"}, L"Easy to guess passwords : password, 123456,  ..."},
        {{}, L"Easy to guess passwords :  ..."},
    };
    for (const Case& c : cases) {
        Reopen();
        auto rules = PolicyValues{.minimumLength = 8, .easyToGuess = true}.Rules();
        rules->easyToGuessEntries = std::make_shared<std::vector<std::string>>(c.entries);
        GivePolicy(rules);
        EXPECT_EQ(Of(kCannotContainLines[0]).hint, c.hint);
        EXPECT_EQ(Of(kMustContainLines[0]).hint, L"At least 8 characters")
            << "the other lines' hint is their text";
    }
}

TEST_F(PasswordPolicyRulesTest, EachMarkerShowsTheVerdictOnTheTextInItsField) {
    GivePolicy();
    TypeAndLeave(kOldPassword, L"OldPass1");
    // Leaving the field has asked the framework once, and the answer is held back until AnswerOld.
    EXPECT_EQ(Calls("SystemService.checkOldPassword").size(), 1u);
    EXPECT_FALSE(Of(kOldMarker).visible) << "until the verdict";
    AnswerOld(false);
    EXPECT_TRUE(Of(kOldMarker).visible);
    EXPECT_EQ(Of(kOldMarker).picture, kRejected);

    // The focus enters and leaves with the text unchanged: the count of checks stays at 1 and the
    // earlier verdict stays on show.
    Leave(kOldPassword);
    EXPECT_EQ(Calls("SystemService.checkOldPassword").size(), 1u) << "an unchanged field is not asked again";
    EXPECT_EQ(Of(kOldMarker).picture, kRejected);

    TypeAndLeave(kNewPassword, L"NewPass2");
    AnswerNew(true);
    EXPECT_TRUE(Of(kNewMarker).visible);
    EXPECT_EQ(Of(kNewMarker).picture, kAccepted);

    // No verdict is given after this step, so the marker has to go because of the empty text
    // alone.
    TypeAndLeave(kNewPassword, L"");
    EXPECT_FALSE(Of(kNewMarker).visible) << "an emptied field has no marker";
    EXPECT_TRUE(Of(kOldMarker).visible);
}

TEST_F(PasswordPolicyRulesTest, AMismatchingConfirmationShowsTheErrorLookWhenLeft) {
    GivePolicy();
    // The confirmation is the new password without its last character, so a matching beginning is
    // not enough.
    Judge(L"OldPass1", true, L"NewPass2", true, L"NewPass");
    Leave(kConfirmPassword);
    EXPECT_EQ(Of(kConfirmPassword).picture, kErrorField);
    EXPECT_FALSE(SaveEnabled());
    // Correcting the confirmation is enough to enable Save: both earlier verdicts still hold and
    // none is given again.
    Type(kConfirmPassword, L"NewPass2");
    Leave(kConfirmPassword);
    EXPECT_EQ(Of(kConfirmPassword).picture, kNormalField);
    EXPECT_TRUE(SaveEnabled());
}

TEST_F(PasswordPolicyRulesTest, TheFocusLeavesADisabledSaveForCancelAndAnEnabledSaveTakesItFromCancel) {
    GivePolicy();
    Judge(L"OldPass1", true, L"NewPass2", true, L"NewPass2");
    // Leave puts the focus on Cancel as its last step, so finding it on Save below shows that the
    // dialog moved it.
    Leave(kConfirmPassword);
    EXPECT_EQ(OQ::CVexaApp::GetCurrentSession()->GetFocus(), Item(kSave))
        << "from Cancel to the enabled Save";
    Type(kConfirmPassword, L"other");
    // The fields are validated directly because Leave would itself put the focus on Cancel, and
    // the check below would then prove nothing.
    m_dialog->ValidateFields();
    EXPECT_FALSE(SaveEnabled());
    EXPECT_EQ(OQ::CVexaApp::GetCurrentSession()->GetFocus(), Item(kCancel))
        << "from the disabled Save to Cancel";
}

}  // namespace
}  // namespace dialogtest
