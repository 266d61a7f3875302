#pragma once
// Receives the credentials of a command line once the sign-in screen is ready for them.

#include <string>

#include "secure/securestring.h"
#include "signin/iobserverobject.h"

class ICommandLineControllerObserver : public IObserverObject {
public:
    virtual void OnCommandLineCredentials(const std::wstring& userName, const qarn::SecureString& password,
                                          bool autoLogin) = 0;  // 1
};
