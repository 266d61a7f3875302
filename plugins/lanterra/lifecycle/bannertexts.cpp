/*
 * Joins error texts for the sign-in banners, treating empty parts as absent so that no stray
 * separator appears. One function yields a plain string, the other a message with its kind.
 */
#include "lifecycle/bannertexts.h"

#include "signin/imessagedisplay.h"

namespace {

void Append(std::wstring& text, const std::wstring& part) {
    if (part.empty()) {
        return;
    }
    if (!text.empty()) {
        text += L' ';
    }
    text += part;
}

}  // namespace

std::wstring ComposeErrorText(const std::wstring& errorText, const std::wstring& setupText,
                              const std::wstring& resetHint) {
    std::wstring text = errorText;
    Append(text, setupText);
    // The hint is added only after this test, so a hint by itself never produces a banner.
    if (text.empty()) {
        return text;
    }
    Append(text, resetHint);
    return text;
}

std::optional<BannerMessage> CredentialsMessage(const std::wstring& reason, const std::wstring& errorText) {
    if (reason.empty() && errorText.empty()) {
        return std::nullopt;
    }
    // With both-empty ruled out above, an empty error text means that there is a reason to show.
    if (errorText.empty()) {
        return BannerMessage{IMessageDisplay::Alert, reason};
    }
    if (reason.empty()) {
        return BannerMessage{IMessageDisplay::Error, errorText};
    }
    return BannerMessage{IMessageDisplay::Error, reason + L"\n" + errorText};
}
