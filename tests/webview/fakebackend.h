#pragma once
// A back end of the web-view client library written for its tests, in the test's
// process: a proxy that makes settings, an installer, a context and browsers as the test
// scripted them, browsers that keep every action posted to them (answering the waiting
// ones), and the creation reports held until the test delivers them. The application
// over it is the library's own.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "webview/ebdllproxy.h"
#include "webview/zwebviewapp.h"
#include "webviewcontract/wv2action.h"

namespace webviewtest {

// What the back end answers.
struct BackEndScript {
    // The runtime check's statuses, in order; 0 once they are used up.
    std::vector<int> statuses;
    int installResult = wv2::kRuntimeInstalled;
    bool runtimeUsable = true;
    bool settings = true;
    bool installer = true;
    bool context = true;
    // The context has no installer of its own to give.
    bool contextInstaller = true;
};

class FakeSettings final : public wv2::Settings {
public:
    bool SkipRuntimeCheck() const override { return skip; }
    void SetSkipRuntimeCheck(bool value) override { skip = value; }
    void GetInitialUrl(wv2::SharedText& url) const override { url = initialUrl; }
    void SetInitialUrl(wv2::SharedText url) override { initialUrl = std::move(url); }
    bool InstallRuntimeAutomatically() const override { return install; }
    void SetInstallRuntimeAutomatically(bool value) override { install = value; }
    wv2::SharedText& GetDownloadLink(wv2::SharedText& link) const override { return link = downloadLink; }
    void SetDownloadLink(wv2::SharedText link) override { downloadLink = std::move(link); }
    wv2::SharedText& GetCacheFolder(wv2::SharedText& folder) const override { return folder = cacheFolder; }
    void SetCacheFolder(wv2::SharedText folder) override { cacheFolder = std::move(folder); }
    void GetExtraText(wv2::SharedText& text) const override { text = extraText; }
    void SetExtraText(wv2::SharedText text) override { extraText = std::move(text); }
    void GetUserDataFolder(wv2::SharedText& folder) const override { folder = userDataFolder; }
    void SetUserDataFolder(wv2::SharedText folder) override { userDataFolder = std::move(folder); }
    void GetLanguage(wv2::SharedText& text) const override { text = language; }
    void SetLanguage(wv2::SharedText text) override { language = std::move(text); }
    void GetBrowserArguments(wv2::SharedText& text) const override { text = browserArguments; }
    void SetBrowserArguments(wv2::SharedText text) override { browserArguments = std::move(text); }

    bool skip = false;
    bool install = false;
    wv2::SharedText initialUrl, downloadLink, cacheFolder, extraText, userDataFolder, language,
        browserArguments;
};

class FakeInstaller final : public wv2::Installer {
public:
    explicit FakeInstaller(std::shared_ptr<BackEndScript> script) : m_script(std::move(script)) {}

    bool IsRuntimeUsable() override { return m_script->runtimeUsable; }
    void CheckRuntime(bool installAutomatically, const std::wstring& downloadLink,
                      wv2::CodeCallback status) override {
        checks.push_back({installAutomatically, downloadLink});
        int answer = wv2::kRuntimeReady;
        if (!m_script->statuses.empty()) {
            answer = m_script->statuses.front();
            m_script->statuses.erase(m_script->statuses.begin());
        }
        status(answer);
    }
    void InstallRuntime(wv2::CodeCallback result) override {
        ++installations;
        result(m_script->installResult);
    }

    struct Check {
        bool installAutomatically = false;
        std::wstring downloadLink;
    };
    std::vector<Check> checks;
    int installations = 0;

private:
    std::shared_ptr<BackEndScript> m_script;
};

class FakeContext final : public wv2::Context {
public:
    FakeContext(std::shared_ptr<wv2::Settings> settings, std::shared_ptr<wv2::Installer> installer)
        : m_settings(std::move(settings)), m_installer(std::move(installer)) {}

    void GetSettings(std::shared_ptr<wv2::Settings>& settings) override { settings = m_settings; }
    void Installer(std::shared_ptr<wv2::Installer>& installer) override { installer = m_installer; }

private:
    std::shared_ptr<wv2::Settings> m_settings;
    std::shared_ptr<wv2::Installer> m_installer;
};

class FakeActiveView final : public wv2::ActiveView {
public:
    HWND Window() const override { return window; }
    void Pass(std::uint32_t value) override { passed.push_back(value); }

    HWND window = reinterpret_cast<HWND>(0x5150);
    std::vector<std::uint32_t> passed;
};

class FakeBrowser final : public wv2::Browser {
public:
    void GetActiveView(std::shared_ptr<wv2::ActiveView>& view) override { view = active; }
    void Close() override { ++closes; }
    void Post(std::shared_ptr<wv2::Wv2Action> action, bool wait) override;

    // The actions of a kind, in order.
    std::vector<std::shared_ptr<wv2::Wv2Action>> OfKind(int kind) const;
    // The last action of the kind that is of the class Action; null when none is.
    template <class Action>
    std::shared_ptr<Action> Last(int kind) const {
        const auto actions = OfKind(kind);
        for (auto action = actions.rbegin(); action != actions.rend(); ++action) {
            if (auto found = std::dynamic_pointer_cast<Action>(*action)) {
                return found;
            }
        }
        return nullptr;
    }

    std::vector<std::shared_ptr<wv2::Wv2Action>> posted;
    std::vector<bool> waited;
    int closes = 0;
    std::shared_ptr<FakeActiveView> active = std::make_shared<FakeActiveView>();
    // What the waiting actions find, and what they leave.
    int zoom = 100;
    bool focused = false;
    bool setting = true;
    std::wstring uri;
    // The waiting actions answer (a back end that gives nothing: false).
    bool answers = true;
};

class FakeProxy final : public zwv::EBDllProxy {
public:
    explicit FakeProxy(std::shared_ptr<BackEndScript> answers) : script(std::move(answers)) {}

    void CreateBrowser(std::shared_ptr<wv2::Browser>& browser, HWND parent, wv2::Placement placement,
                       bool placementFlag, std::shared_ptr<wv2::Context> context,
                       wv2::ICreateBrowserCallback* created) override;
    void CreateSettings(std::shared_ptr<wv2::Settings>& settings) override;
    void CreateInstaller(std::shared_ptr<wv2::Installer>& installer,
                         const wv2::SharedText& cacheFolder) override;
    void CreateContext(std::shared_ptr<wv2::Context>& context, std::shared_ptr<wv2::Settings> settings,
                       std::shared_ptr<wv2::Installer> installer) override;

    // Delivers the report of the browser made last (held as a clone); false when none
    // waits.
    bool ReportCreated();

    std::shared_ptr<BackEndScript> script;
    std::vector<std::shared_ptr<FakeSettings>> settingsMade;
    std::vector<std::shared_ptr<FakeInstaller>> installersMade;
    std::vector<std::wstring> installerFolders;
    std::vector<std::shared_ptr<FakeBrowser>> browsers;
    struct Creation {
        HWND parent = nullptr;
        wv2::Placement placement;
        bool placementFlag = false;
    };
    std::vector<Creation> creations;
    std::vector<std::unique_ptr<wv2::ICreateBrowserCallback>> pendingReports;
};

}  // namespace webviewtest
