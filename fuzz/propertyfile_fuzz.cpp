// Feeds arbitrary bytes to the property file reader as the text of a bootstrap file,
// then reads the keys that the client looks up and widens their values as the client
// does. Beyond crashes and sanitizer reports it checks what the format promises of
// every value: no line end inside, no blank at either end, and a conversion to wide
// text that is stable once made.

#include <string>
#include <string_view>

#include "fuzzinput.h"
#include "plekcoreutils/propertyfileutil.h"

namespace {

constexpr std::string_view kBlanks = " \t\f\v";

// The text before the first '=' of the input, so that keys present in the input are
// looked up too, not only the fixed ones.
std::string_view firstKey(std::string_view text) {
    const std::size_t equals = text.find('=');
    std::string_view key = text.substr(0, equals == std::string_view::npos ? 0 : equals);
    const std::size_t lineStart = key.find_last_of("\r\n");
    if (lineStart != std::string_view::npos) {
        key.remove_prefix(lineStart + 1);
    }
    const std::size_t first = key.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    key.remove_prefix(first);
    return key.substr(0, key.find_last_not_of(kBlanks) + 1);
}

void checkValue(const std::string& value) {
    fuzzinput::Check(value.find_first_of("\r\n") == std::string::npos, "no line end in a value");
    fuzzinput::Check(value.empty() || (kBlanks.find(value.front()) == std::string_view::npos &&
                                       kBlanks.find(value.back()) == std::string_view::npos),
                     "no blank at either end of a value");
    const std::wstring wide = PlekCoreUtils::toWideString(value);
    fuzzinput::Check(PlekCoreUtils::toWideString(PlekCoreUtils::toString(wide)) == wide,
                     "the wide form of a value is stable");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzzinput::Text(data, size);
    const PlekCoreUtils::PropertyFileUtil properties = PlekCoreUtils::PropertyFileUtil::fromText(text);
    for (const std::string_view key :
         {std::string_view("UXModel"), std::string_view("BrowserEngineForLogin"),
          std::string_view("DisableEdgeWebViewUniqueWindowClass"), firstKey(text)}) {
        checkValue(properties.getValue(key));
    }
    return 0;
}
