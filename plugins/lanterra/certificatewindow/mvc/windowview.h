#pragma once
// The window of one certificate prompt: a dialog of template 20636 over the hub window,
// run without blocking its caller, in one of three looks (revoked, cannot accept, accept
// or decline), with a "Show Certificate" button that opens the system's viewer. Its
// buttons and its close box are reported to the controller as steps posted to the UI
// thread, so that the controller may destroy the window in answer. Each window is named
// "CertificateWindow" and a number of the process with the window manager, and placed
// where the manager remembers a window of that name.

#include <memory>
#include <string>

#include "atl/window.h"
#include "certificatewindow/mvc/certificatewindowlayout.h"
#include "certificatewindow/mvc/icertificateinfoview.h"
#include "certificatewindow/mvc/iwindowview.h"
#include "oq/vexaasyncdialog.h"
#include "oq/vexadialogimpl.h"
#include "pluginutils/izizur.h"
#include "pluginutils/zizurmanagewindow.h"
#include "text/iresourceloader.h"

namespace CertificateWindow {

class WindowView final : public IWindowView,
                         public OQ::CVexaDialogImpl<WindowView, ATL::CWindow>,
                         public std::enable_shared_from_this<WindowView>,
                         public OQ::CVexaAsyncDialog<WindowView>,
                         public OQ::IAsyncDialogHandler,
                         public pluginutils::ZizurManageWindow<WindowView> {
public:
    // Empty without the viewer, the loader (texts and pictures), the window manager or
    // the module (layout and string table).
    static std::shared_ptr<WindowView> create(HWND parentWindow, HINSTANCE resourceModule,
                                              std::shared_ptr<ICertificateInfoView> infoView,
                                              std::shared_ptr<Resource::IResourceLoader> resourceLoader,
                                              std::shared_ptr<pluginutils::IZizur> windowManager);
    WindowView(HWND parentWindow, HINSTANCE resourceModule, std::shared_ptr<ICertificateInfoView> infoView,
               std::shared_ptr<Resource::IResourceLoader> resourceLoader,
               std::shared_ptr<pluginutils::IZizur> windowManager);
    // Destroys the window, enabling the hub window again first.
    ~WindowView() override;
    WindowView(const WindowView&) = delete;
    WindowView& operator=(const WindowView&) = delete;

    void setEvents(std::weak_ptr<IWindowViewEvents> events) override { m_events = std::move(events); }
    void show() override;
    void close() override;
    void setPosition(POINT point) override;
    void setCertificate(std::shared_ptr<ICertificate> certificate) override {
        m_certificate = std::move(certificate);
    }
    void showCertificateInfo() override;

    BOOL ProcessWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD msgMapId) override;
    void OnAsyncDialogClosed(HWND dialog, int result) override;

private:
    void OnInitDialog();
    BOOL OnCommand(WORD id, LRESULT& result);
    void ApplyLayout() const;
    void SetItemText(UINT id, const std::wstring& text) const;
    // Posts the event to the UI thread, for the controller as it is when it runs.
    void Post(void (IWindowViewEvents::*event)()) const;

    std::weak_ptr<IWindowViewEvents> m_events;
    std::shared_ptr<ICertificateInfoView> m_infoView;
    std::shared_ptr<Resource::IResourceLoader> m_resourceLoader;
    std::shared_ptr<ICertificate> m_certificate;
    std::shared_ptr<pluginutils::IZizur> m_windowManager;
    HINSTANCE m_resourceModule;
    CertificateWindowLayout m_layout;
    HWND m_parentWindow;
};

}  // namespace CertificateWindow
