#pragma once
// The proxy credentials dialog (layout template 21883): the framework's text in its
// message line, a user-name field, a password field read as a secure string, OK and
// Cancel. OK is enabled while both fields hold text; Enter with a field empty does
// nothing. OK keeps both fields for the owner and reports false; Cancel and closing the
// window empty them and report true. Either way the dialog ends (hidden), and the owner
// reads the fields and destroys it. A placement saved under "ProxyCredentials" moves and
// sizes it; otherwise it is centred. UI thread only.

#include <memory>
#include <string>

#include "atl/window.h"
#include "dialogs/iproxycredentialsdialog.h"
#include "host/pluginruntime.h"
#include "oq/vexadialogimpl.h"
#include "secure/securestring.h"

class ProxyCredentialsDialog final : public IProxyCredentialsDialog,
                                     public OQ::CVexaDialogImpl<ProxyCredentialsDialog, ATL::CWindow> {
public:
    // `runtime` is not owned; it may be null (no log lines, no icon).
    ProxyCredentialsDialog(IPluginRuntime* runtime, std::string message, ResultCallable onClosed);
    ~ProxyCredentialsDialog() override;
    ProxyCredentialsDialog(const ProxyCredentialsDialog&) = delete;
    ProxyCredentialsDialog& operator=(const ProxyCredentialsDialog&) = delete;

    bool Create() override;
    HWND GetWindow() const override { return m_hWnd; }
    void Destroy() override;
    std::wstring GetUserName() const override { return m_userName; }
    qarn::SecureString GetPassword() const override { return m_password; }

    BOOL ProcessWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD msgMapId) override;

private:
    void OnInitDialog();
    void OnOk();
    void OnCancel();
    void OnEditChanged() const;
    // The fields as they stand; a missing field leaves its output as it was.
    void ReadCredentials(std::wstring& userName, qarn::SecureString& password) const;
    void PlaceAsSaved() const;
    void EnableOk(bool enable) const;

    IPluginRuntime* m_runtime;
    std::string m_message;
    ResultCallable m_onClosed;
    std::wstring m_userName;
    qarn::SecureString m_password;
};
