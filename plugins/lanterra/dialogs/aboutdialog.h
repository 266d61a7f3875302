#pragma once
// The about box (layout template 20257), run without blocking over the hub window, which
// stays disabled until the box closes: the title with the product's name, the version
// line (the host executable's product version, the runtime's build number and version
// text), and the legal-notice page of the user's language in an embedded browser, in
// the colours of the current theme (built again, with a new browser, when the theme
// changes). Escape closes it while it has the keyboard focus, as does its close box;
// both close it after the current message.
//
// There is one way to close it (Close): the hub window is enabled again, the window
// destroyed and the owner told, once; a closing marked once does nothing more, and a
// deferred close whose dialog went does nothing. UI thread only.

#include <functional>
#include <memory>

#include "atl/window.h"
#include "dialogs/iaboutdialog.h"
#include "host/pluginruntime.h"
#include "oq/vexaasyncdialog.h"
#include "oq/vexadialogimpl.h"
#include "oq/vexaeditt.h"
#include "pluginutils/ibrowserloadendedeventsobserver.h"
#include "pluginutils/inetbrowser.h"
#include "qarn/servicefactory.h"

class AboutDialog final : public IAboutDialog,
                          public OQ::CVexaDialogImpl<AboutDialog, ATL::CWindow>,
                          public pluginutils::IBrowserLoadEndedEventsObserver,
                          public OQ::CVexaAsyncDialog<AboutDialog>,
                          public std::enable_shared_from_this<AboutDialog> {
public:
    // Neither pointer is owned. `onClosed` runs once the box has closed.
    AboutDialog(IPluginRuntime* runtime, QarnUnified::ServiceFactory* serviceFactory,
                std::function<void()> onClosed);
    // A box still open (its owner let go without closing it) is ended without telling
    // the owner: the parent enabled again, the window destroyed.
    ~AboutDialog() override;
    AboutDialog(const AboutDialog&) = delete;
    AboutDialog& operator=(const AboutDialog&) = delete;

    bool Show(HWND parent) override;
    HWND GetWindow() const override;
    void ApplyTheme() override;
    void Close() override;

    BOOL ProcessWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD msgMapId) override;
    void OnBrowserLoadEnded() override;

private:
    void OnInitDialog();
    void SetVersionLine();
    void SetTitle();
    void BuildLegalPage();
    // Closes the box after the current message.
    void PostClose();
    void EndWindow();
    void OnDpiChanged(WPARAM wParam) const;

    IPluginRuntime* mRuntime;
    QarnUnified::ServiceFactory* mServiceFactory;
    std::function<void()> m_onClosed;
    OQ::CVexaEditT<OQ::CVexaWindow> mVersionText;
    std::shared_ptr<pluginutils::InetBrowser> mBrowser;
    bool m_closing = false;
};
