// Feeds arbitrary bytes to the browser controller's reading of the addresses the
// framework sends it, as an address. Beyond crashes and sanitizer reports it checks what
// the controller relies on: a log line's part of an address never holds a query, a
// fragment, a path or user information; a remembered origin's part after "://" holds no
// path, query, fragment or user information; neither is longer than the address.

#include <string>
#include <string_view>

#include "browser/browserurls.h"
#include "fuzzinput.h"

namespace {

using fuzzinput::Check;

// The authority (after "://") of a text that has one.
std::string_view AfterScheme(std::string_view text) {
    const std::size_t scheme = text.find("://");
    return scheme == std::string_view::npos ? std::string_view() : text.substr(scheme + 3);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view url = fuzzinput::Text(data, size);
    const std::string logged = UrlForLog(url);
    Check(logged.find_first_of("?#@") == std::string::npos,
          "a log line's part holds no query, fragment or user");
    Check(AfterScheme(logged).find('/') == std::string_view::npos, "a log line's part holds no path");
    Check(logged.size() <= url.size(), "a log line's part is no longer than the address");
    Check(url.starts_with(logged.substr(
              0, logged.find("://") == std::string::npos ? logged.size() : logged.find("://") + 3)),
          "a log line's part keeps the address's scheme");

    const std::string origin = OriginOfUrl(url);
    Check(origin.size() <= url.size(), "an origin is no longer than the address");
    if (url.find("://") != std::string_view::npos) {
        Check(AfterScheme(origin).find_first_of("/?#@") == std::string_view::npos,
              "an origin holds no path, query, fragment or user");
        Check(OriginOfUrl(origin) == origin, "an origin is its own origin");
    }
    return 0;
}
