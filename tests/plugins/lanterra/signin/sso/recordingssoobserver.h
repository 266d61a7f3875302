#pragma once
// The life-cycle controller as the single-sign-on screen meets it: registered through
// its authentication-screen part with the controller (or through the view's observer
// part with the view), it records each report of the screen.

#include <string>
#include <vector>

#include "signin/iauthenticationscreencontrollerobserver.h"
#include "signin/sso/issosigninscreenviewoberver.h"

class RecordingSSOObserver final : public IAuthenticationScreenControllerObserver,
                                   public ISSOSignInScreenViewOberver {
public:
    void OnMessagePressed() override { reports.push_back(L"message pressed"); }
    void OnViewCreated() override { reports.push_back(L"view created"); }
    void OnSignInButtonPressed() override { reports.push_back(L"sign in"); }
    void OnManualSettingsPressed() override { reports.push_back(L"manual settings"); }
    void OnResetButtonPressed() override { reports.push_back(L"reset"); }
    void OnSSOViewDisplayed() override { reports.push_back(L"displayed"); }

    std::vector<std::wstring> reports;
};
