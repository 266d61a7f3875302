#pragma once
// What the e-mail screen reports to the life-cycle controller. Each report does nothing
// unless the observer takes it.

#include <string>

#include "signin/banner/imessagewidgetviewobserver.h"

class IEmailScreenControllerOberver : public IMessageWidgetViewObserver {
public:
    // The "Advanced settings" link: the advanced server settings are asked for.
    void OnMessagePressed() override {}  // 1
    // The user confirmed an address that passed the screen's check.
    virtual void OnEmailEntered(const std::wstring& /*address*/) {}  // 2
};
