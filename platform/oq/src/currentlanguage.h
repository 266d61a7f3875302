#pragma once

#include <string>
#include <string_view>

namespace OQ {

// A language tag as a text that lives as long as the process, the same text for the
// same tag: tags can be told apart by their address, and any thread may read one
// without a lock.
const std::string& InternLanguage(std::string_view tag);

// The language whose string sets the localisation helper reads first, interned. Any
// thread may ask while the simulation sets it.
const std::string& CurrentLanguage();

}  // namespace OQ
