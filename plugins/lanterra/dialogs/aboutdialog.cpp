/*
 * Shows the about box without blocking: Show creates the window and returns, and messages drive
 * the box from then on. WM_INITDIALOG fills in the version line, the legal page and the title. The
 * close box and Escape both go through PostClose, which queues Close on the UI thread; Close ends
 * the window and then calls the owner's callback. The legal page comes in two steps:
 * BuildLegalPage starts a new browser, and OnBrowserLoadEnded fits and shows the page once it has
 * loaded. m_closing is never set back, so one object serves one showing.
 */
#include "dialogs/aboutdialog.h"

#include <optional>
#include <vector>

#include "com/bstrholder.h"
#include "common/hostlog.h"
#include "common/pluginmodule.h"
#include "common/uithreaddispatch.h"
#include "dialogs/aboutversion.h"
#include "dialogs/legalpagetheme.h"
#include "oq/skincolorutils.h"
#include "oq/vexaapp.h"
#include "oq/vexalocalizationhelper.h"
#include "plekcoreutils/stringutils.h"
#include "pluginresources/htmlresource.h"
#include "quelvoutils/languageutils.h"
#include "text/displayhelpers.h"
#include "win32/messages.h"
#include "win32/module.h"
#include "win32/version.h"
#include "win32/window.h"

namespace {

constexpr UINT kTemplate = 20257;
constexpr int kVersionLine = 20272;
constexpr int kBrowserPlace = 20275;
constexpr UINT kVersionString = 120;
constexpr UINT kTitleString = 173;
constexpr const wchar_t* kLegalPagePrefix = L"IDR_HTML_LEGAL";
constexpr int kSystemBrowser = 0;
constexpr DWORD kMaxPath = 260;

// The fixed part of the host executable's version block, when it has one.
std::optional<VS_FIXEDFILEINFO> ExecutableVersion() {
    wchar_t path[kMaxPath] = {};
    if (GetModuleFileNameW(nullptr, path, kMaxPath) == 0) {
        return std::nullopt;
    }
    const DWORD size = GetFileVersionInfoSizeW(path, nullptr);
    if (size == 0) {
        return std::nullopt;
    }
    std::vector<unsigned char> block(size);
    LPVOID value = nullptr;
    UINT length = 0;
    // Each step can fail on a file without usable version data; the length test makes sure a whole
    // VS_FIXEDFILEINFO is there before it is read.
    if (GetFileVersionInfoW(path, 0, size, block.data()) == FALSE ||
        VerQueryValueW(block.data(), L"\\", &value, &length) == FALSE || length < sizeof(VS_FIXEDFILEINFO)) {
        return std::nullopt;
    }
    // The query's pointer leads into block, so the structure is copied out before the vector is
    // freed.
    return *static_cast<const VS_FIXEDFILEINFO*>(value);
}

}  // namespace

AboutDialog::AboutDialog(IPluginRuntime* runtime, QarnUnified::ServiceFactory* serviceFactory,
                         std::function<void()> onClosed)
    : mRuntime(runtime), mServiceFactory(serviceFactory), m_onClosed(std::move(onClosed)) {}

AboutDialog::~AboutDialog() {
    // Once Close has run, the window is already ended and the parent enabled, so neither is done
    // twice.
    if (!m_closing) {
        EndWindow();
    }
    mBrowser.reset();
}

bool AboutDialog::Show(HWND parent) {
    // A second call while the box is open is refused, so the recorded parent stays the one that
    // EndWindow must enable.
    if (m_hWnd != nullptr || m_closing) {
        return false;
    }
    m_hParentWnd = parent;
    const HVEXAWND dialog = OQ::CVexaApp::GetCurrentSession()->CreateVexaDialog(PluginModule::Instance(),
                                                                                kTemplate, parent, this);
    if (dialog == nullptr) {
        return false;
    }
    m_hDialogWnd = m_hWnd;
    CView_DoDialogBox__Non_Blocking_Mode(dialog, parent);
    return true;
}

// Null from the moment closing starts, even while the handle still exists, so ApplyTheme no longer
// builds a page for a window that is going.
HWND AboutDialog::GetWindow() const { return m_closing ? nullptr : m_hWnd; }

void AboutDialog::ApplyTheme() {
    if (GetWindow() != nullptr) {
        BuildLegalPage();
    }
}

void AboutDialog::Close() {
    if (m_closing) {
        return;
    }
    // Set before the window is destroyed, so a call that comes back in during the destruction
    // returns at the test above.
    m_closing = true;
    EndWindow();
    if (m_onClosed) {
        // Comes last because the owner may drop its reference here; no member is touched
        // afterwards.
        m_onClosed();
    }
}

void AboutDialog::EndWindow() {
    // The parent is enabled before the box is destroyed; with the parent still disabled, Windows
    // would activate some other window instead.
    EnableParentWindow(m_hParentWnd);
    if (m_hWnd != nullptr && IsWindow() != FALSE) {
        DestroyWindow(m_hWnd);
    }
}

void AboutDialog::PostClose() {
    // Deferring keeps the window from being destroyed inside its own message handler. It needs the
    // dialog to be held by a shared_ptr: otherwise weak_from_this is empty and the step does
    // nothing.
    DispatchToUiThread(weak_from_this(), [](AboutDialog& dialog) { dialog.Close(); });
}

BOOL AboutDialog::ProcessWindowMessage(HWND, UINT message, WPARAM wParam, LPARAM, LRESULT& result,
                                       DWORD msgMapId) {
    // Only the main message map, number 0, is served here.
    if (msgMapId != 0) {
        return FALSE;
    }
    result = 0;
    switch (message) {
        case WM_INITDIALOG:
            OnInitDialog();
            return TRUE;
        case WM_CLOSE:
            PostClose();
            return TRUE;
        case WM_COMMAND:
            // The dialog manager turns Escape into a command with IDCANCEL.
            if (LOWORD(wParam) != IDCANCEL) {
                return FALSE;
            }
            PostClose();
            return TRUE;
        case WM_DPICHANGED:
            OnDpiChanged(wParam);
            return FALSE;
        default:
            return FALSE;
    }
}

void AboutDialog::OnDpiChanged(WPARAM wParam) const {
    // Only traces the change. The high word of WM_DPICHANGED's wParam is the new vertical DPI, for
    // example 144 at 150 % scaling, where 96 is 100 %.
    HostLog({mRuntime, LogLevel::Trace, "AboutDialog::ProcessWindowMessage"}, L"OnDpiChanged new dpi =",
            HIWORD(wParam), L" old dpi =", GetWindowDpi(OQ::CVexaWindow(m_hVexaWnd)));
}

void AboutDialog::OnInitDialog() {
    if (IsWindow() == FALSE) {
        HostLog({mRuntime, LogLevel::Error, "AboutDialog::OnInitDialog"},
                L"Failed to initialize about dialog box");
    } else {
        SetVersionLine();
        BuildLegalPage();
        SetTitle();
    }
    CenterWindow();
    RescaleWindowForDpi(OQ::CVexaWindow(m_hVexaWnd), GetWindowDpi(OQ::CVexaWindow(m_hVexaWnd)));
}

void AboutDialog::SetVersionLine() {
    HostLog({mRuntime, LogLevel::Trace, "AboutDialog::OnInitDialog"}, L"Retrieving Quelvo version.");
    const std::wstring runtimeVersion =
        mRuntime != nullptr ? com::Bstr::Adopt(mRuntime->GetVersionText()).Str() : L"";
    const std::optional<VS_FIXEDFILEINFO> executable = ExecutableVersion();
    ProductVersionRecord record;
    SYSTEMTIME buildDate;
    if (mRuntime != nullptr) {
        mRuntime->GetProductVersion(&record, &buildDate);
    }
    const std::wstring line =
        VEXALocalizationHelper::GetLocalizedCString(PluginModule::Instance(), kVersionString,
                                                    {ProductVersionText(executable ? &*executable : nullptr),
                                                     BuildText(record.numbers[3], runtimeVersion)});
    mVersionText = OQ::CVexaEditT<OQ::CVexaWindow>(vexaGetDlgItem(m_hVexaWnd, kVersionLine));
    mVersionText.SetWindowText(line);
}

void AboutDialog::SetTitle() {
    const std::wstring product =
        mRuntime != nullptr ? com::Bstr::Adopt(mRuntime->GetProductName()).Str() : L"";
    const std::wstring title =
        VEXALocalizationHelper::GetLocalizedCString(PluginModule::Instance(), kTitleString, {product});
    SetWindowTextW(m_hWnd, title.c_str());
}

// A new browser each time; the one before goes with its page.
void AboutDialog::BuildLegalPage() {
    // Without a runtime, language 0 is passed on to the choice of the page's resource name.
    const WORD language = mRuntime != nullptr ? mRuntime->GetUILanguage() : 0;
    const std::wstring name = quelvoutils::getLanguageFileName(language, kLegalPagePrefix);
    const std::wstring page = ThemedLegalPage(
        PlekCoreUtils::toWideString(pluginresources::LoadHTML(PluginModule::Instance(), name)),
        static_cast<int>(SkinColorUtils::GetCurrentTheme()));
    mBrowser = pluginutils::InetBrowser::CreateInetBrowser(mRuntime, mServiceFactory, kSystemBrowser);
    // Without a browser the box stays usable and just lacks the legal page.
    if (!mBrowser) {
        return;
    }
    // Registered before the page is handed over, so the end of its loading cannot be missed. The
    // observer is passed as a weak reference, which does not keep the dialog alive.
    mBrowser->RegisterLoadEndedObserver(weak_from_this());
    mBrowser->Prepare();
    mBrowser->ShowHtml(vexaGetDlgItem(m_hVexaWnd, kBrowserPlace), m_hWnd, page);
}

void AboutDialog::OnBrowserLoadEnded() {
    if (!mBrowser) {
        return;
    }
    // The page is fitted to its place before it is shown.
    mBrowser->FitToPlace();
    mBrowser->ShowLoadedPage();
}
