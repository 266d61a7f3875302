// Feeds arbitrary wide texts to the tab rail's icon addresses, as other plug-ins give
// them through the host. Beyond crashes and sanitizer reports it checks that only the
// first placeholder gives way to the theme's name with the rest kept, and that a local
// file is named only by an address that starts with "file://", as the text after it.

#include <string>

#include "fuzzinput.h"
#include "hubscreen/tabrail/tabiconaddress.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::wstring address = fuzzinput::Wide(data, size);
    const std::size_t at = address.find(kThemePlaceholder);
    for (int theme = -1; theme <= 5; ++theme) {
        const std::wstring resolved = WithIconTheme(address, theme);
        const std::wstring expected = at == std::wstring::npos
                                          ? address
                                          : address.substr(0, at) + IconThemeName(theme) +
                                                address.substr(at + kThemePlaceholder.size());
        fuzzinput::Check(resolved == expected, "only the first placeholder gives way, the rest kept");
    }
    fuzzinput::Check(HasThemePlaceholder(address) == (at != std::wstring::npos), "the placeholder is found");
    const TabIconSource source = IconSourceOf(address);
    const std::size_t prefix = address.find(L"file://");
    if (source.kind == TabIconSource::Kind::LocalFile) {
        fuzzinput::Check(prefix == 0 && source.path == address.substr(7), "a local file only from the start");
    } else {
        fuzzinput::Check(source.path.empty(), "no path without a local file");
        fuzzinput::Check((source.kind == TabIconSource::Kind::Nothing) == (prefix != std::wstring::npos),
                         "a prefix elsewhere names nothing");
    }
    return 0;
}
