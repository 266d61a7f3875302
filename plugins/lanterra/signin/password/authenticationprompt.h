#pragma once
// The string id of the user-name-and-password screen's prompt for an authenticator:
// 202 for the cloud service's instant messaging (1201), 214 for phone services and
// instant messaging (1200), 190 for phone services (any other id).

#include <cstdint>

#include "win32/types.h"

UINT AuthenticationPromptStringId(std::uint32_t authenticatorId);
