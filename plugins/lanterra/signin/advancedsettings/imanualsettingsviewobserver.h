/*
 * Carries what happens in the advanced settings dialog from its view to whoever drives it. The
 * view raises OnViewInitialized while the dialog is being set up, then a call for each choice of
 * the user, and, once a closed dialog's window is destroyed, OnSaved or OnCancelled.
 */
#pragma once
// What the advanced server settings dialog tells its controller.

#include <memory>
#include <string>

#include "qarn/manualconnectionsettings.h"
#include "signin/iobserverobject.h"

class IManualSettingsViewObserver : public IObserverObject {
public:
    // The dialog's window exists and wants its content.
    virtual void OnViewInitialized() = 0;                                                     // 1
    virtual void OnSettingsReset() = 0;                                                       // 2
    virtual void OnAutomaticSelected(bool checked) = 0;                                       // 3
    virtual void OnAccountSelected(std::shared_ptr<QarnUnified::ManualAccount> account) = 0;  // 4
    virtual void OnDefaultServersSelected(std::shared_ptr<QarnUnified::ManualAccount> account,
                                          bool useDefault) = 0;  // 5
    // The address is the whole text of the edit after the change, which may be empty.
    virtual void OnServerAddressChanged(std::shared_ptr<QarnUnified::ManualAccount> account,
                                        std::shared_ptr<QarnUnified::ManualServer> server,
                                        const std::wstring& address) = 0;  // 6
    virtual void OnSaved() = 0;                                            // 7
    virtual void OnCancelled() = 0;                                        // 8
    virtual void OnIpModeChanged(std::string ipMode) = 0;                  // 9
};
