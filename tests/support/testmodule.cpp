#include "support/testmodule.h"

#include <dlfcn.h>

HINSTANCE TestModule() {
    static const int anchor = 0;
    Dl_info info{};
    if (dladdr(&anchor, &info) == 0) {
        return nullptr;
    }
    return static_cast<HINSTANCE>(info.dli_fbase);
}
