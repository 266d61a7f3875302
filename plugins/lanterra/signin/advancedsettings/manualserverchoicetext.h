#pragma once
// The string ids of a server screen's two choices, singular for an account type with
// one server (or none), plural for more: "Use the default server(s)" and "Use the
// following server(s)".

#include <cstddef>

#include "win32/types.h"

UINT DefaultServersTextId(std::size_t servers);
UINT ListedServersTextId(std::size_t servers);
