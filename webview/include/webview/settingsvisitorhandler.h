#pragma once
// zwv::SettingsVisitorHandler: visits one setting of the browser with its value; setting
// *changed makes the back end apply the value written. Held as a plain pointer; the
// visit is over when VisitSetting returns.

#include "webview/zeventhandler.h"

namespace zwv {

class SettingsVisitorHandler : public ZEventHandler {
public:
    virtual void Visit(bool& value, bool* changed) = 0;  // 1
};

}  // namespace zwv
