#pragma once
// zwv::WebViewLifecycleSink: the browser's life-cycle notices, forwarded as the back end
// sends them.

#include <string>

#include "webview/zeventsink.h"

namespace zwv {

class WebViewLifecycleSink : public virtual ZEventSink {
public:
    virtual void OnLifecycleNotice1() = 0;                          // 1
    virtual void OnLifecycleNotice2() = 0;                          // 2
    virtual void OnLifecycleNotice3() = 0;                          // 3
    virtual void OnLifecycleMessage(const std::wstring& text) = 0;  // 4
};

}  // namespace zwv
