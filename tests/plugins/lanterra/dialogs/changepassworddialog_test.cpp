// The change-password dialog: shown once the policy arrives, Save only for passwords the
// framework accepted with a matching confirmation and never twice for one change, the
// expiry banner gone after Save, the fields after the result, the new password stored
// with the credentials, and no password in any log line.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "plugins/lanterra/dialogs/changepassworddialogtest.h"
#include "pluginutils/sim.h"
#include "qarn/storedcredentials.h"
#include "support/hostjournal.h"

namespace dialogtest {
namespace {

// The fixture has already opened the dialog when a test body starts, so the request for the policy
// is on record before the first line runs.
TEST_F(ChangePasswordDialogTest, ItAsksForThePolicyAndShowsOnlyOnceItArrivesWithSaveDisabled) {
    EXPECT_EQ(Calls("SystemService.requestPasswordPolicy"),
              std::vector<std::string>{"SystemService.requestPasswordPolicy()"});
    EXPECT_FALSE(m_dialog->HasPolicyRules());
    EXPECT_FALSE(IsWindowVisible(m_dialog->GetWindow()));
    m_system->providePasswordPolicy(nullptr);
    // The answer reaches the dialog through the queue, so the checks have to wait for the pump.
    win32::sim::pump();
    EXPECT_FALSE(IsWindowVisible(m_dialog->GetWindow())) << "an empty policy shows nothing";
    GivePolicy();
    EXPECT_TRUE(IsWindowVisible(m_dialog->GetWindow()));
    EXPECT_FALSE(SaveEnabled()) << "at first";
    EXPECT_TRUE(Of(kCancel).enabled);
    EXPECT_EQ(OQ::CVexaApp::GetCurrentSession()->GetFocus(), Item(kOldPassword));
}

TEST_F(ChangePasswordDialogTest, SaveIsAllowedOnlyForTheAcceptedPasswordsWithAMatchingConfirmation) {
    struct Case {
        const char* name;
        bool oldValid;
        bool newValid;
        const wchar_t* oldRetyped;  // typed over the judged text afterwards, or null
        const wchar_t* newRetyped;
        const wchar_t* confirmation;
        bool allowed;
    };
    // Each refused case breaks one condition. Where the new password changed, the confirmation
    // matches the changed text, so just the outdated verdict can refuse it. "NewPass" is a prefix
    // of "NewPass2", so the comparison must cover the whole text. In the last case the old
    // password goes to "OldPass9" nowhere: it is typed again as judged, and the verdict still
    // holds.
    const Case cases[] = {
        {"all hold", true, true, nullptr, nullptr, L"NewPass2", true},
        {"old rejected", false, true, nullptr, nullptr, L"NewPass2", false},
        {"new rejected", true, false, nullptr, nullptr, L"NewPass2", false},
        {"old changed since its verdict", true, true, L"OldPass9", nullptr, L"NewPass2", false},
        {"new changed since its verdict", true, true, nullptr, L"NewPass3", L"NewPass3", false},
        {"confirmation differs", true, true, nullptr, nullptr, L"NewPass", false},
        {"old typed back to the judged text", true, true, L"OldPass1", nullptr, L"NewPass2", true},
    };
    for (const Case& c : cases) {
        Reopen();
        GivePolicy();
        // The confirmation is left empty here and typed last, after any retyping, so the final
        // change of a field sees the complete state.
        Judge(L"OldPass1", c.oldValid, L"NewPass2", c.newValid, L"");
        if (c.oldRetyped != nullptr) {
            Type(kOldPassword, c.oldRetyped);
        }
        if (c.newRetyped != nullptr) {
            Type(kNewPassword, c.newRetyped);
        }
        Type(kConfirmPassword, c.confirmation);
        EXPECT_EQ(m_dialog->IsSaveAllowed(), c.allowed) << c.name;
        EXPECT_EQ(SaveEnabled(), c.allowed) << c.name << ": every change of a field decides Save";
        // Drops the calls made while judging, so the count below belongs to the command alone.
        m_system->clearCalls();
        // Sent straight to the dialog, past the button: a disabled button does not stop a command,
        // so the handler has to check the conditions itself.
        SendMessageW(m_dialog->GetWindow(), WM_COMMAND, kSave, 0);
        EXPECT_EQ(Calls("SystemService.changePassword").size(), c.allowed ? 1u : 0u) << c.name;
    }
}

// The verdict on a text the user has changed since is kept with the text it was given
// for: no marker beside the new text, no Save, and the framework is asked about it.
TEST_F(ChangePasswordDialogTest, AStaleVerdictShowsNoMarkerAndAllowsNoSave) {
    GivePolicy();
    TypeAndLeave(kOldPassword, L"first");
    Type(kOldPassword, L"second");
    // This answers the question about "first" while the field holds "second". The verdict must not
    // be applied to the new text, and it leads to a new question about that text.
    AnswerOld(true);
    EXPECT_FALSE(Of(kOldMarker).visible);
    EXPECT_TRUE(m_system->oldPasswordCheckEquals("second")) << "asked about the text now in the field";
    TypeAndLeave(kNewPassword, L"NewPass2");
    AnswerNew(true);
    Type(kConfirmPassword, L"NewPass2");
    // The new password is accepted and the confirmation matches, so the open question about
    // "second" is what holds Save back.
    EXPECT_FALSE(m_dialog->IsSaveAllowed());
    // This verdict is for the text now in the field, so the marker appears.
    AnswerOld(true);
    EXPECT_TRUE(Of(kOldMarker).visible);
    EXPECT_EQ(Of(kOldMarker).picture, kAccepted);
    Type(kConfirmPassword, L"NewPass2");
    EXPECT_TRUE(m_dialog->IsSaveAllowed());
}

TEST_F(ChangePasswordDialogTest, SaveSendsOneChangeAndStaysDisabledUntilTheResult) {
    GivePolicy();
    Judge(L"OldPass1", true, L"NewPass2", true, L"NewPass2");
    ASSERT_TRUE(SaveEnabled());
    ASSERT_TRUE(OQ::sim::click(Item(kSave)));
    // The call record writes "a password" in place of each argument, so the text that was sent has
    // to be compared separately below.
    EXPECT_EQ(Calls("SystemService.changePassword"),
              std::vector<std::string>{"SystemService.changePassword(a password, a password)"});
    EXPECT_TRUE(m_system->changedPasswordEquals("NewPass2"));
    EXPECT_EQ(Of(kMessage).text, L"Changing your password, please wait...");
    EXPECT_FALSE(SaveEnabled());
    EXPECT_FALSE(Of(kCancel).enabled);

    Type(kConfirmPassword, L"NewPass2");
    Leave(kConfirmPassword);
    EXPECT_FALSE(SaveEnabled()) << "neither a change nor leaving a field enables it";
    // The command bypasses the disabled button, so the count shows that the dialog itself refuses
    // a second change while one is under way.
    SendMessageW(m_dialog->GetWindow(), WM_COMMAND, kSave, 0);
    EXPECT_EQ(Calls("SystemService.changePassword").size(), 1u) << "nothing is sent twice";

    m_system->answerPasswordChange(false);
    win32::sim::pump();
    // A failed change empties the new password and its confirmation, so both are typed again.
    // Leaving a field asks the framework about its text, and the old password needs a new verdict
    // too although it stayed.
    Type(kNewPassword, L"NewPass2");
    Type(kConfirmPassword, L"NewPass2");
    Leave(kOldPassword);
    AnswerOld(true);
    Leave(kNewPassword);
    AnswerNew(true);
    // Typed once more after both verdicts, because a change of a field is what decides the state
    // of Save.
    Type(kConfirmPassword, L"NewPass2");
    EXPECT_TRUE(SaveEnabled()) << "after the result the fields decide again";
}

TEST_F(ChangePasswordDialogTest, SaveRemovesAShownExpiryBannerAndTheDialogShrinksByItsHeight) {
    for (const bool bannerShown : {true, false}) {
        Reopen();
        GivePolicy();
        // Measured before the banner appears, so the height after Save must come back to this
        // value. The run without a banner shows that Save does not shrink a dialog that never
        // grew.
        RECT plain{};
        GetWindowRect(m_dialog->GetWindow(), &plain);
        if (bannerShown) {
            m_system->requirePasswordReset(QarnUnified::PasswordResetCallback::PasswordExpiresSoon, "3");
            win32::sim::pump();
            ASSERT_TRUE(Of(kExpiryBanner).visible);
        }
        Judge(L"OldPass1", true, L"NewPass2", true, L"NewPass2");
        ASSERT_TRUE(OQ::sim::click(Item(kSave)));
        // No result has been given yet, so the banner has to go with Save itself and not with the
        // success.
        RECT after{};
        GetWindowRect(m_dialog->GetWindow(), &after);
        EXPECT_FALSE(Of(kExpiryBanner).visible) << bannerShown;
        EXPECT_EQ(after.bottom - after.top, plain.bottom - plain.top) << bannerShown;
    }
}

TEST_F(ChangePasswordDialogTest, AfterASuccessAllFieldsAreEmptyAndTheNewPasswordIsStored) {
    // The id set here is the one the credentials are stored under, so the dialog can find them.
    // The user name "ann" comes from those credentials, as no field of the dialog provides it.
    m_system->setAuthenticatorId(1201);
    auto stored = std::make_shared<QarnUnified::StoredCredentials>();
    stored->userName = "ann";
    stored->authenticatorId = 1201;
    m_system->setStoredCredentials(1201, stored);
    std::vector<std::tuple<std::string, std::string, std::uint32_t>> stores;
    // The observer keeps the clear text, which lets the test compare the real password; the call
    // record would not show it.
    m_system->setStoreCredentialsObserver(
        [&stores](const std::string& user, const qarn::SecureString& password, std::uint32_t authenticator) {
            stores.emplace_back(user, Clear(password), authenticator);
        });
    GivePolicy();
    Judge(L"OldPass1", true, L"NewPass2", true, L"NewPass2");
    ASSERT_TRUE(OQ::sim::click(Item(kSave)));
    m_system->answerPasswordChange(true);
    win32::sim::pump();

    // Exactly one store is expected, with the new password under the old user name and
    // authenticator.
    EXPECT_EQ(stores,
              (std::vector<std::tuple<std::string, std::string, std::uint32_t>>{{"ann", "NewPass2", 1201}}));
    EXPECT_EQ(Of(kMessage).text, L"Password change successful.");
    for (const int field : {kOldPassword, kNewPassword, kConfirmPassword}) {
        EXPECT_EQ(Of(field).text, L"") << field;
    }
    EXPECT_EQ(Of(kNewPassword).picture, kNormalField);
    EXPECT_EQ(Of(kConfirmPassword).picture, kNormalField);
    EXPECT_FALSE(Of(kOldMarker).visible);
    EXPECT_FALSE(Of(kNewMarker).visible);
    EXPECT_FALSE(Of(kErrorIcon).visible);
    // Save is disabled now because the fields are empty, no longer because a change is under way.
    EXPECT_FALSE(SaveEnabled());
    EXPECT_TRUE(Of(kCancel).enabled);
    EXPECT_TRUE(IsWindowVisible(m_dialog->GetWindow())) << "the dialog stays open";
}

// The same successful change, but with no stored credentials set up. The missing store must not
// turn the reported success into a failure.
TEST_F(ChangePasswordDialogTest, WithoutStoredCredentialsASuccessStoresNothing) {
    GivePolicy();
    Judge(L"OldPass1", true, L"NewPass2", true, L"NewPass2");
    ASSERT_TRUE(OQ::sim::click(Item(kSave)));
    m_system->answerPasswordChange(true);
    win32::sim::pump();
    EXPECT_TRUE(Calls("SystemService.storeCredentials").empty());
    EXPECT_EQ(Of(kMessage).text, L"Password change successful.");
}

// The old password stays and is asked about again; the other two are emptied and marked.
TEST_F(ChangePasswordDialogTest, AfterAFailureTheOldPasswordStaysAndTheOthersShowTheError) {
    GivePolicy();
    Judge(L"OldPass1", true, L"NewPass2", true, L"NewPass2");
    ASSERT_TRUE(OQ::sim::click(Item(kSave)));
    m_system->answerPasswordChange(false);
    win32::sim::pump();

    EXPECT_EQ(Of(kMessage).text, L"Password change not successful.");
    EXPECT_TRUE(Of(kErrorIcon).visible);
    // "OldPass1" has 8 characters. Just the length is compared here; the content is checked
    // through the framework at the end.
    EXPECT_EQ(Of(kOldPassword).text.size(), 8u);
    EXPECT_EQ(Of(kNewPassword).text, L"");
    EXPECT_EQ(Of(kConfirmPassword).text, L"");
    EXPECT_EQ(Of(kNewPassword).picture, kErrorField);
    EXPECT_EQ(Of(kConfirmPassword).picture, kErrorField);
    EXPECT_FALSE(SaveEnabled());
    EXPECT_TRUE(Of(kCancel).enabled);
    m_system->clearCalls();
    // The text is the same as before, yet leaving the field asks again, so the verdict from before
    // the failure no longer counts.
    Leave(kOldPassword);
    EXPECT_EQ(Calls("SystemService.checkOldPassword").size(), 1u);
    EXPECT_TRUE(m_system->oldPasswordCheckEquals("OldPass1"));
}

TEST_F(ChangePasswordDialogTest, CancelAndTheCancelCommandCloseTheDialogAndFireItsEvent) {
    for (const WORD command : {WORD{kCancel}, WORD{IDCANCEL}}) {
        Reopen();
        // Kept in a variable, because the dialog returns null after closing and the old handle is
        // needed to check that the window is gone.
        const HWND window = m_dialog->GetWindow();
        // Both counts are taken before the command, since events and log lines of the first pass
        // are still there in the second.
        const std::size_t events = m_host.firedEvents().size();
        const std::size_t closeLines = LogLinesHolding(L"ChangePasswordDialog::OnClose").size();
        SendMessageW(window, WM_COMMAND, command, 0);
        EXPECT_EQ(m_dialog->GetWindow(), nullptr) << command;
        EXPECT_FALSE(IsWindow(window)) << command;
        // An ASSERT, because back() needs at least one event.
        ASSERT_EQ(m_host.firedEvents().size(), events + 1) << command;
        EXPECT_EQ(m_host.firedEvents().back(), L"DestroyChangePasswordDialogEvent") << command;
        // The comparison adds 1 for IDCANCEL and 0 for the Cancel button: both close the dialog
        // and fire the event, but just the command writes the OnClose line.
        EXPECT_EQ(LogLinesHolding(L"ChangePasswordDialog::OnClose").size(),
                  closeLines + (command == IDCANCEL))
            << command;
    }
}

// A whole change with a sentinel password, every log level on: the password is in no log
// line, in no line of the framework's calls and in no journal of the stand-ins.
TEST_F(ChangePasswordDialogTest, ASentinelPasswordIsInNoLogLine) {
    const std::wstring sentinel = L"Sentinel#4711";
    GivePolicy();
    // The new password is the sentinel with an x added, so one search for "Sentinel" finds a leak
    // of either password.
    Judge(sentinel, true, sentinel + L"x", true, sentinel + L"x");
    ASSERT_TRUE(OQ::sim::click(Item(kSave)));
    // A failure is used because it keeps the old password in the field, so the sentinel goes
    // through another question and verdict below.
    m_system->answerPasswordChange(false);
    win32::sim::pump();
    Leave(kOldPassword);
    AnswerOld(true);
    // Without any log lines the next check would pass without proving anything.
    EXPECT_FALSE(m_host.logLines().empty());
    EXPECT_TRUE(LogLinesHolding(L"Sentinel").empty());
    for (const std::vector<std::string>& journal :
         {m_system->calls(), HostCallsStartingWith(m_host, ""), pluginutils::sim::journal(),
          win32::sim::journalTexts()}) {
        for (const std::string& line : journal) {
            EXPECT_EQ(line.find("Sentinel"), std::string::npos) << line;
        }
    }
}

}  // namespace
}  // namespace dialogtest
