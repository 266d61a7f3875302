#pragma once
// The single-sign-on screen's view, made from its layout template inside the hub
// window's sign-in frame: the user's avatar and display name, "Sign In", the reset link
// and a message banner. It reads no input and validates nothing: each click of Sign In or
// the reset link is reported, and the command goes on to the library's own handling.

#include <memory>
#include <string>

#include "host/pluginruntime.h"
#include "oq/vexacroppedimage.h"
#include "oq/vexawindow.h"
#include "oq/vexawindowimpl.h"
#include "qarn/configservice.h"
#include "signin/banner/imessagewidget.h"
#include "signin/banner/imessagewidgetviewobserver.h"
#include "signin/observableobject.h"
#include "signin/sso/issosigninscreenview.h"
#include "text/iresourceloader.h"

class SSOSignInScreenView final : public OQ::CVexaWindowImpl<SSOSignInScreenView, OQ::CVexaWindow>,
                                  public ISSOSignInScreenView,
                                  public IMessageWidgetViewObserver,
                                  public ObservableObject,
                                  public std::enable_shared_from_this<SSOSignInScreenView> {
public:
    // The view needs nothing of the configuration service.
    static std::shared_ptr<SSOSignInScreenView> Create(
        std::shared_ptr<Resource::IResourceLoader> resourceLoader,
        const std::shared_ptr<QarnUnified::ConfigService>& config, IPluginRuntime* runtime);

    SSOSignInScreenView(std::shared_ptr<Resource::IResourceLoader> resourceLoader, IPluginRuntime* runtime);
    ~SSOSignInScreenView() override;
    SSOSignInScreenView(const SSOSignInScreenView&) = delete;
    SSOSignInScreenView& operator=(const SSOSignInScreenView&) = delete;

    // The window's commands: Sign In and the reset link.
    BOOL ProcessWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD msgMapId) override;

    // ISSOSignInScreenView
    void Initialize(std::shared_ptr<IVisualWindow> parent) override;
    bool HasWindow() override { return m_hVexaWnd != nullptr; }
    void ShowWindow() override;
    void HideWindow() override;
    void Enable() override;
    void Disable() override;
    void ShowMessage(int type, const std::wstring& text) override;
    void HideMessage() override;
    void SetBusy() override {}
    void SetReady() override {}
    bool IsExternalWindowAbsent() override { return true; }
    void SetApplicationLogo(long) override {}
    void SetStatusText(const std::wstring& text) override;
    void SetImage(std::shared_ptr<QarnUnified::Photo> photo) override;
    void UpdateResetLink(bool teamMessagingMode) override;

    // IMessageWidgetViewObserver: no banner sends it; it stands for the advanced settings.
    void OnMessagePressed() override;

private:
    void OnSSOSigninBtnPressed();
    void OnResetButtonPressed();
    // A control of the window by id; null without the window.
    HVEXAWND Control(UINT id) const;
    void SetSignInTopMargin(float top);

    std::shared_ptr<IMessageWidget> m_banner;
    std::shared_ptr<Resource::IResourceLoader> m_resourceLoader;
    std::shared_ptr<OQ::VexaCroppedImage> m_croppedImage;
    IPluginRuntime* m_runtime;
    bool m_resetLinkFlag = false;
};
