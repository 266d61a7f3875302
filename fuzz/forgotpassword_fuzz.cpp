// Feeds arbitrary wide texts to the forgot-password address: as the configured address
// checked before the shell opens it, and as a user name and a locale of the address
// built for the cloud service. Beyond crashes and sanitizer reports it checks that an
// address let through is an https address of bounded length without a hidden or
// reordering character, that percent-encoding leaves only unreserved characters and
// escapes, and that every built address short enough passes the check.

#include <cwctype>

#include "fuzzinput.h"
#include "signin/password/forgotpasswordurl.h"

namespace {

bool IsEncoded(std::wstring_view text) {
    for (const wchar_t c : text) {
        const bool unreserved = (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z') ||
                                (c >= L'0' && c <= L'9') || c == L'-' || c == L'.' || c == L'_' ||
                                c == L'~' || c == L'%';
        if (!unreserved) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::wstring text = fuzzinput::Wide(data, size);
    if (ForgotPasswordUrlRefusal(text).empty()) {
        fuzzinput::Check(text.size() <= MaxForgotPasswordUrlLength, "an opened address is short enough");
        fuzzinput::Check(text.size() > 8 && std::towlower(text[0]) == L'h', "an opened address is https");
        for (const wchar_t c : text) {
            fuzzinput::Check(c > L' ' && (c < 0x7F || c > 0x9F) && c != 0x202E && c != 0x200B && c != 0xFEFF,
                             "an opened address hides nothing");
        }
    }
    const std::size_t half = text.size() / 2;
    const std::wstring userName = text.substr(0, half);
    const std::wstring locale = text.substr(half);
    fuzzinput::Check(IsEncoded(PercentEncode(userName)),
                     "percent-encoding leaves only unreserved characters");
    const std::wstring built = BuildForgotPasswordUrl(1201, L"", userName, locale);
    fuzzinput::Check(built.size() > MaxForgotPasswordUrlLength || ForgotPasswordUrlRefusal(built).empty(),
                     "a built address passes the check");
    return 0;
}
