#pragma once
// The forced-logout listener: registered with the presence service for one signed-in
// period. When the server ends the session while the user is signed in, it keeps the
// forced mark and the localised message for the plug-in object, then asks the host to
// sign the hub out. The framework's call is taken to the UI thread first, where the
// plug-in object reads the mark and the message when the host reports the sign-out.

#include <memory>
#include <string>

#include "host/pluginruntime.h"
#include "lifecycle/listeners/ilogoutlistener.h"
#include "qarn/servicefactory.h"

class LogoutListener final : public ILogoutListener, public std::enable_shared_from_this<LogoutListener> {
public:
    LogoutListener(IPluginRuntime* runtime, QarnUnified::ServiceFactory* serviceFactory, DWORD hubId);
    ~LogoutListener() override;

    // The framework's callback, on any thread: posted to the UI thread.
    void OnForcedLogout(int reason) override;

    bool IsForced() const override { return m_forced; }
    std::wstring GetReason() const override { return m_message; }

private:
    void HandleForcedLogout(int reason);
    // The system service's answer; nothing (logged) when it cannot be asked.
    bool IsSignedIn(bool& signedIn) const;

    IPluginRuntime* m_runtime;
    QarnUnified::ServiceFactory* m_serviceFactory;
    DWORD m_hubId;
    bool m_forced = false;
    std::wstring m_message;
};
