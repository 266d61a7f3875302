#pragma once
// The check-your-e-mail screen's view: its window is made from the layout template 27001
// inside the hub window's sign-in frame. It reports its three links to its observers
// (the controller), and tells them each time its window is shown, so that the text can
// name the address entered last. It shows no messages and no progress.

#include <memory>
#include <string>

#include "oq/vexastatict.h"
#include "oq/vexawindow.h"
#include "oq/vexawindowimpl.h"
#include "signin/email/icheckemailview.h"
#include "signin/observableobject.h"

class CheckEmailView final : public OQ::CVexaWindowImpl<CheckEmailView, OQ::CVexaWindow>,
                             public ICheckEmailView,
                             public ObservableObject,
                             public std::enable_shared_from_this<CheckEmailView> {
public:
    CheckEmailView() = default;
    CheckEmailView(const CheckEmailView&) = delete;
    CheckEmailView& operator=(const CheckEmailView&) = delete;

    BOOL ProcessWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD msgMapId) override;

    // IView
    void Initialize(std::shared_ptr<IVisualWindow> parent) override;
    bool HasWindow() override { return m_hVexaWnd != nullptr; }
    void ShowWindow() override;
    void HideWindow() override;
    void Enable() override;
    void Disable() override;
    void SetBusy() override {}
    void SetReady() override {}
    bool IsExternalWindowAbsent() override { return true; }
    void ShowMessage(int, const std::wstring&) override {}
    void HideMessage() override {}

    // ICheckEmailView
    void SetMessageText(const std::wstring& text) override { m_messageText.SetWindowText(text); }

private:
    OQ::CVexaStaticT<> m_messageText;
};
