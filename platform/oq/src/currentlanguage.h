#pragma once

#include <string>

namespace OQ {

// The language whose string sets the localisation helper reads first; any thread may
// ask while the simulation sets it.
std::string CurrentLanguage();

}  // namespace OQ
