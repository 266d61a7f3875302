// Out-of-line destructors and names of the framework's base classes, so that each has
// one type identity shared by every module of the process.

#include "qarn/account.h"
#include "qarn/changenotifier.h"
#include "qarn/configservice.h"
#include "qarn/configurationfetcher.h"
#include "qarn/connection.h"
#include "qarn/contactservice.h"
#include "qarn/instantmessageconversationservice.h"
#include "qarn/invalidcertificatecallbackregistrar.h"
#include "qarn/loggerservice.h"
#include "qarn/loglevelcapability.h"
#include "qarn/passwordchangecapability.h"
#include "qarn/presenceservice.h"
#include "qarn/product.h"
#include "qarn/proxysettings.h"
#include "qarn/servicefactory.h"
#include "qarn/systemservice.h"
#include "qarn/telemetryservice.h"
#include "qarn/telephonydevice.h"
#include "qarn/telephonyservice.h"
#include "qarn/telephonyservicenotifiers.h"
#include "qarn/unifiedcallback.h"
#include "qarn/unifiedobserver.h"

namespace QarnUnified {

// Defaulted here and not in the class, the destructor is not inline. Under the Itanium C++ ABI,
// the unit that defines a class's first non-inline, non-pure virtual function emits its vtable and
// type info; for this class that function is the destructor, so moving it into the header would
// put a copy into every module that uses it.
UnifiedService::~UnifiedService() = default;
ServiceFactory::~ServiceFactory() = default;
Connection::~Connection() = default;
ChangeNotifier::~ChangeNotifier() = default;
ConfigValueNotifiers::~ConfigValueNotifiers() = default;
ConfigValue::~ConfigValue() = default;
ConfigService::~ConfigService() = default;
SystemService::~SystemService() = default;
LoggerService::~LoggerService() = default;
TelephonyService::~TelephonyService() = default;
PresenceService::~PresenceService() = default;
ContactService::~ContactService() = default;
// A contact service that does not override this answers an empty string, so callers have to cope
// with a name of length 0.
std::string ContactService::getDisplayName() const { return {}; }
// The argument is ignored and the answer is a null pointer for any input; a caller must test the
// result before it uses the photo.
std::shared_ptr<Photo> ContactService::getPhoto(const std::string&) const { return nullptr; }
Photo::~Photo() = default;
InstantMessageConversationService::~InstantMessageConversationService() = default;
TelemetryService::~TelemetryService() = default;
LogLevelCapability::~LogLevelCapability() = default;
TelephonyServiceNotifiers::~TelephonyServiceNotifiers() = default;
InvalidCertificateCallbackRegistrar::~InvalidCertificateCallbackRegistrar() = default;
PasswordChangeCapabilityNotifiers::~PasswordChangeCapabilityNotifiers() = default;
PasswordChangeCapability::~PasswordChangeCapability() = default;
ProxySettings::~ProxySettings() = default;
Product::~Product() = default;
Account::~Account() = default;
AccountDetails::~AccountDetails() = default;
ConfigurationFetcher::~ConfigurationFetcher() = default;
TelephonyDevice::~TelephonyDevice() = default;
TelephonyDeviceNotifiers::~TelephonyDeviceNotifiers() = default;

UnifiedCallback::~UnifiedCallback() = default;
// The name is a literal, not derived from the type: a subclass without its own override answers
// "UnifiedCallback", and renaming a class leaves its text unchanged.
std::string UnifiedCallback::getName() const { return "UnifiedCallback"; }

InvalidCertificateResponse::~InvalidCertificateResponse() = default;
InvalidCertificateCallback::~InvalidCertificateCallback() = default;
std::string InvalidCertificateCallback::getName() const { return "InvalidCertificateCallback"; }
// The empty body touches neither the connection nor the response, so a callback that does not
// override this gives no verdict on the certificate. The strings and shared pointers arrive by
// value, so an override may move from them or keep them after the call.
void InvalidCertificateCallback::OnInvalidCert(std::string /*requestId*/, std::string /*displayName*/,
                                               std::string /*hostName*/, std::string /*reasonText*/,
                                               std::shared_ptr<std::vector<std::int32_t>> /*statuses*/,
                                               std::string /*certificateData*/,
                                               std::shared_ptr<InvalidCertificateConnection> /*connection*/,
                                               bool /*allowAccept*/, bool /*storeOnAccept*/,
                                               std::shared_ptr<InvalidCertificateResponse> /*response*/) {}

ProxyCallback::~ProxyCallback() = default;
std::string ProxyCallback::getName() const { return "ProxyCallback"; }
// By default the request is dropped and no credentials reach the proxy settings; a subclass that
// is to answer must override this.
void ProxyCallback::OnProxyAuthenticationRequired(std::string /*text*/) {}
void ProxyCallback::OnProxyNotification(std::string /*text*/) {}

FlushResultCallback::~FlushResultCallback() = default;
std::string FlushResultCallback::getName() const { return "FlushResultCallback"; }
// Both outcomes are ignored here, so a flush that failed (false) goes unnoticed unless a subclass
// looks at the flag.
void FlushResultCallback::OnFlushCompleted(bool /*succeeded*/) {}

UnifiedBusinessObjectObserver::~UnifiedBusinessObjectObserver() = default;
void UnifiedBusinessObjectObserver::OnBusinessObjectChanged() {}
void UnifiedBusinessObjectObserver::OnBusinessObjectRemoved() {}
std::string UnifiedBusinessObjectObserver::getName() const { return "UnifiedBusinessObjectObserver"; }

UnifiedServiceObserver::~UnifiedServiceObserver() = default;
// Only the name is replaced at this level; the two business-object notices keep the empty bodies
// of the root. Through a root pointer, a plain UnifiedServiceObserver answers
// "UnifiedServiceObserver".
std::string UnifiedServiceObserver::getName() const { return "UnifiedServiceObserver"; }

LoggerServiceObserver::~LoggerServiceObserver() = default;
std::string LoggerServiceObserver::getName() const { return "LoggerServiceObserver"; }
// The three logger notices carry no arguments: an override learns that something happened, and has
// to read the new level or capability elsewhere.
void LoggerServiceObserver::OnLogLevelChanged() {}
void LoggerServiceObserver::OnLogLevelCapabilityChanged() {}
void LoggerServiceObserver::OnLogsFlushed() {}

}  // namespace QarnUnified
