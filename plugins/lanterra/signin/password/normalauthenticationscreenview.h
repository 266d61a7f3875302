#pragma once
// The window of the user-name-and-password screen, made from its layout template inside
// the hub window's sign-in frame when the life-cycle view first attaches it: the prompt,
// the user-name and password edits, Sign In with its progress panel, the forgot-password
// link, the logo and the message banner. Sign In is enabled only while both edits hold
// text. What the user enters goes to the observers (the controller), the password only
// ever as a secure string; hiding the screen empties the password edit.

#include <memory>
#include <string>

#include "host/pluginruntime.h"
#include "oq/vexabuttont.h"
#include "oq/vexaeditext.h"
#include "oq/vexaeditt.h"
#include "oq/vexastatict.h"
#include "oq/vexawindow.h"
#include "oq/vexawindowimpl.h"
#include "signin/banner/imessagewidget.h"
#include "signin/banner/imessagewidgetviewobserver.h"
#include "signin/observableobject.h"
#include "signin/password/inormalauthenticationscreenview.h"

class NormalAuthenticationScreenView final
    : public OQ::CVexaWindowImpl<NormalAuthenticationScreenView, OQ::CVexaWindow>,
      public INormalAuthenticationScreenView,
      public IMessageWidgetViewObserver,
      public ObservableObject,
      public std::enable_shared_from_this<NormalAuthenticationScreenView> {
public:
    // A view without a window; the runtime (may be null: no trace lines) is not owned.
    static std::shared_ptr<NormalAuthenticationScreenView> Create(IPluginRuntime* runtime);
    explicit NormalAuthenticationScreenView(IPluginRuntime* runtime);
    NormalAuthenticationScreenView(const NormalAuthenticationScreenView&) = delete;
    NormalAuthenticationScreenView& operator=(const NormalAuthenticationScreenView&) = delete;

    // ISwitchableWindow, IView
    void Initialize(std::shared_ptr<IVisualWindow> parent) override;
    bool HasWindow() override;
    void ShowWindow() override;
    void HideWindow() override;
    void Enable() override;
    void Disable() override;
    void SetBusy() override;
    void SetReady() override;
    bool IsExternalWindowAbsent() override { return true; }

    // IMessageDisplay
    void ShowMessage(int type, const std::wstring& text) override;
    void HideMessage() override;

    // INormalAuthenticationScreenView
    void SetUsername(const std::wstring& userName) override;
    void SetDummyPasswordMode(bool dummy) override;
    bool IsPasswordTyped() override;
    void SetForgotPasswordUrl(const std::wstring& url) override;
    void SetApplicationLogo(long) override {}
    void SetPrompt(const std::wstring& prompt) override;
    void SetUsernameDisabled(bool disabled) override;
    void FocusFirstEmptyField() override;
    std::wstring GetUsername() override;
    void SetUsernameReadOnly(bool readOnly) override;
    qarn::SecureString GetPassword() override;

    // IMessageWidgetViewObserver
    void OnMessagePressed() override;

    BOOL ProcessWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD msgMapId) override;

private:
    void LookUpControls();
    void OnCommand(WORD id, WORD code);
    void OnOKPressed();
    void OnLogin();
    void OnCredentialsChanged(WORD id);
    void ReadCredentials();
    bool BothTextsGiven() const;
    void SetLogoBottomMargin(float margin);

    OQ::CVexaStaticT<> m_prompt;
    OQ::CVexaEditT<> m_userName;
    OQ::CVexaEditExt m_password;
    OQ::CVexaButtonT m_signIn;
    HVEXAWND m_progressPanel = nullptr;
    OQ::CVexaButtonT m_forgotPasswordLink;
    HVEXAWND m_inputArea = nullptr;
    HVEXAWND m_logoArea = nullptr;
    HVEXAWND m_bannerHost = nullptr;
    IPluginRuntime* m_runtime;
    std::shared_ptr<IMessageWidget> m_banner;
};
