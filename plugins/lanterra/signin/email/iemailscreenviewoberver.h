#pragma once
// What the e-mail screen's view tells its controller.

#include <string>

#include "signin/banner/imessagewidgetviewobserver.h"

class IEmailScreenViewOberver : public IMessageWidgetViewObserver {
public:
    // The view's window exists now.
    virtual void OnViewCreated() = 0;  // 2
    // Enter or Continue, with the edit's text as it stands.
    virtual void OnEmailEnteredPressed(const std::wstring& text) = 0;  // 3
    virtual void OnEmailTextChanged(const std::wstring& text) = 0;     // 4
    virtual void OnAdvancedSettingsPressed() = 0;                      // 5
};
