// Feeds arbitrary bytes to the argument file's line reader as the file's text. Beyond
// crashes and sanitizer reports it checks that the value found is one a line holds: it
// begins with the "=" of "--userpass=" and is no longer than the text.

#include "fuzzinput.h"
#include "lifecycle/commandline/commandlineargumentfile.h"
#include "lifecycle/commandline/commandlineuserpass.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzzinput::Text(data, size);
    const qarn::SecureString value = UserPassOfArgumentLines(text);
    qarn::SecureBuffer clear;
    value.get(clear);
    const std::string_view found(clear.c_str(), clear.size());
    fuzzinput::Check(found.size() <= size, "the value comes from the text");
    fuzzinput::Check(found.empty() || found.starts_with('='), "a value begins with its \"=\"");
    ParseUserPassValue(value);
    return 0;
}
