#pragma once
// Builds each sign-in screen (its view and its controller, wired together) for the
// life-cycle controller, which asks once per screen, on first use, and keeps the
// controller. An empty answer means the screen does not exist: the life-cycle
// controller then skips what it would do with it, with a log line.

#include <memory>

#include "browser/ibrowsercontroller.h"
#include "signin/advancedsettings/imanualsettingscontroller.h"
#include "signin/email/icheckemailcontroller.h"
#include "signin/email/iemailscreencontroller.h"
#include "signin/iauthenticationscreencontroller.h"
#include "signin/networkwait/inetworkscreencontroller.h"
#include "signin/progress/ispinnerscreencontroller.h"
#include "signin/prompts/iresetquelvocontroller.h"
#include "signin/prompts/isessionaboutexpirycontroller.h"
#include "signin/prompts/isessionexpirycontroller.h"
#include "signin/screeninputs.h"

class ILifecycleScreenFactory {
public:
    virtual ~ILifecycleScreenFactory() = default;
    virtual std::shared_ptr<IBrowserController> CreateBrowser(const ScreenInputs& inputs) = 0;
    virtual std::shared_ptr<IEmailScreenController> CreateEmailScreen(const ScreenInputs& inputs) = 0;
    virtual std::shared_ptr<ICheckEmailController> CreateCheckEmailScreen(const ScreenInputs& inputs) = 0;
    virtual std::shared_ptr<ISpinnerScreenController> CreateSpinnerScreen(const ScreenInputs& inputs) = 0;
    virtual std::shared_ptr<INetworkScreenController> CreateNetworkScreen(const ScreenInputs& inputs) = 0;
    virtual std::shared_ptr<IAuthenticationScreenController> CreateNormalAuthenticationScreen(
        const ScreenInputs& inputs) = 0;
    virtual std::shared_ptr<IAuthenticationScreenController> CreateSSOSignInScreen(
        const ScreenInputs& inputs) = 0;
    virtual std::shared_ptr<IManualSettingsController> CreateManualSettings(const ScreenInputs& inputs) = 0;
    // The plain reset confirmation, or the question whether to keep the secure-phone
    // certificate: two screens, each with its own view.
    virtual std::shared_ptr<IResetQuelvoController> CreateResetQuelvo(const ScreenInputs& inputs,
                                                                      bool certificateVariant) = 0;
    virtual std::shared_ptr<ISessionExpiryController> CreateSessionExpiry(const ScreenInputs& inputs) = 0;
    virtual std::shared_ptr<ISessionAboutExpiryController> CreateSessionAboutExpiry(
        const ScreenInputs& inputs) = 0;
};
