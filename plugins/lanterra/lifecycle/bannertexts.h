#pragma once
// The texts of the sign-in screens' banners, made from the framework's errors.

#include <optional>
#include <string>

// The error banner's text: the first error's own text, then the set-up text prepared for
// its code, then the reset hint, each after a space where something stands before it.
// Empty, and so not shown, when neither the error nor the set-up text has a text.
std::wstring ComposeErrorText(const std::wstring& errorText, const std::wstring& setupText,
                              const std::wstring& resetHint);

struct BannerMessage {
    int kind = 0;  // an IMessageDisplay kind
    std::wstring text;
    bool operator==(const BannerMessage&) const = default;
};

// The one message of the user-name-and-password screen, from the reason of a forced
// sign-out and the error text of the last attempt: the reason as an alert, the error as
// an error, or both in one error banner, the reason first and the error on the next
// line, so that neither replaces the other. Nothing when both are empty.
std::optional<BannerMessage> CredentialsMessage(const std::wstring& reason, const std::wstring& errorText);
