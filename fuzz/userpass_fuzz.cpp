// Feeds arbitrary bytes to the "--userpass" reader as the value the command-line relay
// gives ("=" user ":" password). Beyond crashes and sanitizer reports it checks that
// credentials come only from a well-formed value: the user name is the text before the
// first colon, exactly as given (valid UTF-8, no zero byte), and the password is every
// byte after it.

#include <cstring>

#include "fuzzinput.h"
#include "lifecycle/commandline/commandlineuserpass.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view value = fuzzinput::Text(data, size);
    const UserPassRead read = ParseUserPassValue(qarn::SecureString(value));
    if (!read.credentials) {
        return 0;
    }
    fuzzinput::Check(read.refusal.empty(), "credentials come without a refusal");
    const std::size_t colon = value.find(':');
    fuzzinput::Check(value.starts_with('=') && colon != std::string_view::npos && colon > 1,
                     "credentials need \"=\", a user name and a colon");
    const std::string_view userName = value.substr(1, colon - 1);
    const std::string_view password = value.substr(colon + 1);
    fuzzinput::Check(PlekCoreUtils::toString(read.credentials->userName) == userName,
                     "the user name is the text before the first colon, unchanged");
    qarn::SecureBuffer clear;
    read.credentials->password.get(clear);
    fuzzinput::Check(std::string_view(clear.c_str(), clear.size()) == password,
                     "the password is every byte after the first colon");
    fuzzinput::Check(value.find('\0') == std::string_view::npos, "no part holds a zero byte");
    return 0;
}
