#pragma once
// The e-mail address screen's view: its window is made from the layout template 20538
// inside the hub window's sign-in frame. It reports Enter, Continue, the edit's changes
// and the "Advanced settings" link to its observers (the controller), shows a progress
// row in place of Continue while the framework works, and shows messages in a banner.

#include <memory>
#include <string>

#include "oq/vexabuttont.h"
#include "oq/vexaeditt.h"
#include "oq/vexastatict.h"
#include "oq/vexawindow.h"
#include "oq/vexawindowimpl.h"
#include "signin/banner/imessagewidget.h"
#include "signin/banner/imessagewidgetviewobserver.h"
#include "signin/email/iemailscreenview.h"
#include "signin/observableobject.h"

class EmailScreenView final : public OQ::CVexaWindowImpl<EmailScreenView, OQ::CVexaWindow>,
                              public IEmailScreenView,
                              public IMessageWidgetViewObserver,
                              public ObservableObject,
                              public std::enable_shared_from_this<EmailScreenView> {
public:
    EmailScreenView() = default;
    EmailScreenView(const EmailScreenView&) = delete;
    EmailScreenView& operator=(const EmailScreenView&) = delete;

    BOOL ProcessWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD msgMapId) override;

    // IView
    void Initialize(std::shared_ptr<IVisualWindow> parent) override;
    bool HasWindow() override { return m_hVexaWnd != nullptr; }
    void ShowWindow() override;
    void HideWindow() override;
    void Enable() override;
    void Disable() override;
    void SetBusy() override;
    void SetReady() override;
    bool IsExternalWindowAbsent() override { return true; }
    void ShowMessage(int type, const std::wstring& text) override;
    void HideMessage() override;

    // IEmailScreenView
    void SetApplicationLogo(ULONGLONG) override {}
    void SetEmailAddress(const std::wstring& address) override;
    void SetPrompt(const std::wstring& prompt) override { m_edit.SetPrompt(prompt); }
    void EnableContinue(bool enabled) override { m_continue.EnableWindow(enabled ? TRUE : FALSE); }
    void SetStatusText(const std::wstring& text) override { m_progressText.SetWindowText(text); }

    // IMessageWidgetViewObserver
    void OnMessagePressed() override;

private:
    // Shows Continue, or the progress row in its place.
    void ShowProgressRow(bool busy);
    // Handles a command of the window's controls; false for one that is not the view's.
    bool OnCommand(WORD id, WORD code, LRESULT& result);

    OQ::CVexaEditT<> m_edit;
    OQ::CVexaButtonT m_continue;
    OQ::CVexaButtonT m_link;
    HVEXAWND m_progressPanel = nullptr;
    OQ::CVexaStaticT<> m_progressText;
    // The banner of the last message; a new one for every message.
    std::shared_ptr<IMessageWidget> m_banner;
};
