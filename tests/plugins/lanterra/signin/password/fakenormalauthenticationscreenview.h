/*
 * Replaces the password screen's window in controller tests. The controller writes public fields
 * through the overrides, a test reads or edits the same fields directly, and Submit hands their
 * current values to the observers through Notify. The dummy flag ties both sides together: the
 * controller sets it for a remembered password, TypePassword clears it, and Submit reads it to
 * choose what it reports.
 */
#pragma once
// A user-name-and-password view without a window: it keeps what the controller sets and
// reports what a test makes the user do.

#include <string>
#include <vector>

#include "plugins/lanterra/signin/windowlessview.h"
#include "signin/password/inormalauthenticationscreenview.h"
#include "signin/password/inormalauthenticationscreenviewobserver.h"

class FakeNormalAuthenticationScreenView final : public WindowlessView<INormalAuthenticationScreenView> {
public:
    bool HasWindow() override { return true; }
    void ShowMessage(int type, const std::wstring& text) override { messages.push_back({type, text}); }
    void HideMessage() override { ++hides; }

    void SetUsername(const std::wstring& name) override { userName = name; }
    // Switching the mode on drops a typed password; switching it off leaves the password field as
    // it is.
    void SetDummyPasswordMode(bool on) override {
        dummy = on;
        if (on) {
            password = qarn::SecureString();
        }
    }
    bool IsPasswordTyped() override { return !dummy; }
    void SetForgotPasswordUrl(const std::wstring& url) override { forgotPasswordUrl = url; }
    void SetApplicationLogo(long) override {}
    void SetPrompt(const std::wstring& text) override { prompt = text; }
    void SetUsernameDisabled(bool disabled) override { userNameDisabled = disabled; }
    void FocusFirstEmptyField() override { ++focusRequests; }
    std::wstring GetUsername() override { return userName; }
    void SetUsernameReadOnly(bool readOnly) override { userNameReadOnly = readOnly; }
    qarn::SecureString GetPassword() override { return password; }

    // The user types a password: the edit no longer stands for a remembered one.
    void TypePassword(std::string_view text) {
        dummy = false;
        password = qarn::SecureString(text);
    }
    // Enter or Sign In, as the view reads its edits.
    void Submit() {
        // A name is required, and a password too unless the dummy mode stands for one. With
        // "alice" and no password, nothing is reported while dummy is false; with dummy true the
        // observers get "alice" and an empty string.
        if (userName.empty() || (!dummy && password.isEmpty())) {
            return;
        }
        Notify(&INormalAuthenticationScreenViewObserver::OnCredentialsEntered, userName,
               dummy ? qarn::SecureString() : password);
    }
    void Created() { Notify(&INormalAuthenticationScreenViewObserver::OnViewCreated); }
    void ForgotPasswordClicked() {
        Notify(&INormalAuthenticationScreenViewObserver::OnForgotPasswordPressed);
    }

    struct Message {
        int type;
        std::wstring text;
    };
    std::wstring userName;
    qarn::SecureString password;
    bool dummy = false;
    std::wstring forgotPasswordUrl;
    std::wstring prompt;
    bool userNameDisabled = false;
    bool userNameReadOnly = false;
    int focusRequests = 0;
    int hides = 0;
    std::vector<Message> messages;
};
