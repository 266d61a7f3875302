/*
 * Judges an address by its at signs alone and describes a refused one without quoting it.
 */
#include "signin/email/emailaddresscheck.h"

#include <algorithm>

namespace {

constexpr wchar_t kAt = L'@';

}  // namespace

bool IsAcceptedEmailAddress(std::wstring_view text) {
    // The empty test comes first because front and back are undefined on an empty view.
    return !text.empty() && text.front() != kAt && text.back() != kAt && std::ranges::count(text, kAt) == 1;
}

std::string RefusedEmailAddressLogText(std::wstring_view text) {
    const bool holdsAt = text.find(kAt) != std::wstring_view::npos;
    return "Invalid email address entered: " + std::to_string(text.size()) + " characters, " +
           (holdsAt ? "with" : "without") + " '@'";
}
