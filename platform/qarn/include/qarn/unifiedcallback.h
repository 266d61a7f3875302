#pragma once
// Bases of the callbacks that the system registers with the framework. Each answers
// getName with its own type name; the framework calls it, the system never does. The
// operations of each callback come after getName.

#include <string>

namespace QarnUnified {

class UnifiedCallback {
public:
    virtual ~UnifiedCallback();
    virtual std::string getName() const;
};

#define QARN_CALLBACK_BASE(Name)              \
    class Name : public UnifiedCallback {     \
    public:                                   \
        ~Name() override;                     \
        std::string getName() const override; \
    }

QARN_CALLBACK_BASE(InvalidCertificateCallback);
QARN_CALLBACK_BASE(ProxyCallback);
QARN_CALLBACK_BASE(ForcedLogoutCallback);
QARN_CALLBACK_BASE(PasswordResetCallback);
QARN_CALLBACK_BASE(LifeCycleCallback);
QARN_CALLBACK_BASE(UnsupportedAuthenticatorCallback);
QARN_CALLBACK_BASE(SSOSessionExpiryPromptCallback);
QARN_CALLBACK_BASE(RefreshTokenAboutToExpirePromptCallback);
QARN_CALLBACK_BASE(ProviderResetDataCallback);
QARN_CALLBACK_BASE(SSOBrowser);

#undef QARN_CALLBACK_BASE

// Answers a log flush of the logger service, on the thread on which the service
// answers, which may be any thread.
class FlushResultCallback : public UnifiedCallback {
public:
    ~FlushResultCallback() override;
    std::string getName() const override;
    // Whether the logs were written out; does nothing unless overridden.
    virtual void OnFlushCompleted(bool succeeded);
};

}  // namespace QarnUnified
