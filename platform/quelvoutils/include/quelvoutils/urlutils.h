#pragma once
// Address helpers of the client utility library.

#include <string>
#include <string_view>

namespace quelvoutils {

// The user-interface language as the cloud service's pages name it ("en-US" for
// 0x0409): the language and country of the 16-bit language id. Empty for an id the
// library does not know.
std::wstring getCloudFormatLocale(unsigned short languageId);

class URLUtils {
public:
    URLUtils() = delete;
    // An address in one form, so that two spellings of it compare equal: blanks around
    // it removed, the scheme and the host in lower case, one "/" at the end of the path
    // removed. The empty text stays empty.
    static std::wstring CanonizeUrl(std::wstring_view url);
};

}  // namespace quelvoutils
