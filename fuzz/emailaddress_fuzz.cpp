// Feeds arbitrary wide texts to the e-mail screen's address check, as the edit holds
// the entry. Beyond crashes and sanitizer reports it checks the rule (one at sign, not
// first or last) and that the log text of a refused entry is made of its length and
// whether it holds an at sign only, never of what was typed.

#include <algorithm>
#include <string>

#include "fuzzinput.h"
#include "signin/email/emailaddresscheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::wstring entry = fuzzinput::Wide(data, size);
    const bool accepted = IsAcceptedEmailAddress(entry);
    const auto ats = std::count(entry.begin(), entry.end(), L'@');
    fuzzinput::Check(accepted == (ats == 1 && entry.front() != L'@' && entry.back() != L'@'),
                     "one at sign, neither first nor last");
    const std::string logged = RefusedEmailAddressLogText(entry);
    const std::string expected = "Invalid email address entered: " + std::to_string(entry.size()) +
                                 " characters, " + (ats > 0 ? "with" : "without") + " '@'";
    fuzzinput::Check(logged == expected, "the log text names the length and the at sign only");
    return 0;
}
