#pragma once
// What a screen hands to the message-box broker: the callback for the answer (may be
// empty), the window that owns the box, a flag for the host and the box's description.

#include <functional>

#include "host/messageboxdescriptor.h"
#include "host/messageboxhost.h"
#include "win32/types.h"

struct MessageBoxRequest {
    std::function<void(MESSAGE_RET_CODES)> callback;
    HWND ownerWindow = nullptr;
    bool flag = false;
    MessageBoxDescriptor descriptor;
};
