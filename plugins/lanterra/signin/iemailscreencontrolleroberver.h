#pragma once
// What the e-mail screen reports to the life-cycle controller. Each report does nothing
// unless the observer takes it.

#include <string>

#include "signin/iobserverobject.h"

class IEmailScreenControllerOberver : public IObserverObject {
public:
    // The "Advanced settings" link.
    virtual void OnMessagePressed() {}  // 1
    // A valid address was entered.
    virtual void OnEmailEntered(const std::wstring& /*email*/) {}  // 2
};
