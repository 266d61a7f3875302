#pragma once
// zwv::ScriptResultHandler: a script's result. Held as a plain pointer: the caller keeps
// it alive until the result has arrived.

#include <string>

#include "webview/zeventhandler.h"

namespace zwv {

class ScriptResultHandler : public ZEventHandler {
public:
    virtual void OnScriptResult(const std::string& result) = 0;  // 1
};

}  // namespace zwv
