#pragma once
// zwv::FocusChangeSink: the browser gained or lost the keyboard focus.

#include "webview/zeventsink.h"

namespace zwv {

class FocusChangeSink : public virtual ZEventSink {
public:
    virtual void OnFocusGained() = 0;  // 1
    virtual void OnFocusLost() = 0;    // 2
};

}  // namespace zwv
