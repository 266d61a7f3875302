#pragma once
// zwv::CredentialSink: the browser asks for a user name and a password.

#include <string>

#include "webview/zeventsink.h"

namespace zwv {

class CredentialSink : public virtual ZEventSink {
public:
    // 1: fills both texts.
    virtual void OnCredentialRequested(std::wstring* user, std::wstring* password) = 0;
};

}  // namespace zwv
