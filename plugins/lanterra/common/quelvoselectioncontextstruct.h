#pragma once
// The plug-in's helpers over the selection-context record that the host declares.

#include <string>
#include <vector>

#include "host/quelvoselectioncontextstruct.h"

// The list of narrow texts stored under the number argument "urls" (its address, owned
// by the caller), or null when the record has none.
const std::vector<std::string>* FindCommandArgument(const QuelvoSelectionContextStruct& context);
