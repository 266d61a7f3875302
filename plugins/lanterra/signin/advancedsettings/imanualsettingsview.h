#pragma once
// The advanced server settings dialog as its controller drives it.

#include <memory>
#include <string>

#include "qarn/manualconnectionsettings.h"
#include "signin/advancedsettings/manualsettingsicon.h"
#include "signin/imodaldialogwindow.h"
#include "signin/iobservableobject.h"

class IManualSettingsView : public IModalDialogWindow, public virtual IObservableObject {
public:
    virtual void SetIcon(const ManualSettingsIcon& icon) = 0;  // 3
    virtual void SetTitle(const std::wstring& title) = 0;      // 4
    // The account types on offer and the one chosen (empty: automatic).
    virtual void Populate(std::shared_ptr<QarnUnified::ManualConnectionSettings::Accounts> accounts,
                          std::shared_ptr<QarnUnified::ManualAccount> current) = 0;  // 5
    virtual void SetIpMode(std::string ipMode) = 0;                                  // 6
};
