/*
 * Plays the back end inside the test's process. The proxy hands out fakes or nulls as the shared
 * script says, and keeps the settings, installers and browsers it makes so that a test can inspect
 * them. A browser records each posted action, then answers a waiting one within Post from its own
 * fields. Making a browser and reporting it are separate steps: the report waits until
 * ReportCreated is called.
 */
#include "fakebackend.h"

#include <algorithm>

namespace webviewtest {

void FakeBrowser::Post(std::shared_ptr<wv2::Wv2Action> action, bool wait) {
    posted.push_back(action);
    waited.push_back(wait);
    // The action is recorded by now, so one that is not waited for, or comes while answers is
    // false, still shows in posted and waited.
    if (!wait || !answers) {
        return;
    }
    bool changed = false;
    if (const auto zoomAction = std::dynamic_pointer_cast<wv2::ZoomAction>(action)) {
        // The callback works on a copy, which is stored only when changed comes back true: if it
        // writes 150 over a zoom of 100 but leaves changed false, zoom stays 100.
        int value = zoom;
        zoomAction->Part<0>()->update(value, &changed);
        zoom = changed ? value : zoom;
    } else if (const auto focusAction = std::dynamic_pointer_cast<wv2::FocusAction>(action)) {
        bool value = focused;
        focusAction->Part<0>()->update(value, &changed);
        focused = changed ? value : focused;
    } else if (const auto settingAction = std::dynamic_pointer_cast<wv2::SettingAction>(action)) {
        bool value = setting;
        settingAction->Part<0>()->update(value, &changed);
        setting = changed ? value : setting;
    } else if (const auto uriAction = std::dynamic_pointer_cast<wv2::ActiveUriAction>(action)) {
        uriAction->Part<0>()->uri(std::make_shared<std::wstring>(uri));
    }
}

std::vector<std::shared_ptr<wv2::Wv2Action>> FakeBrowser::OfKind(int kind) const {
    std::vector<std::shared_ptr<wv2::Wv2Action>> found;
    std::copy_if(posted.begin(), posted.end(), std::back_inserter(found),
                 [kind](const std::shared_ptr<wv2::Wv2Action>& action) { return action->Kind() == kind; });
    return found;
}

void FakeProxy::CreateBrowser(std::shared_ptr<wv2::Browser>& browser, HWND parent, wv2::Placement placement,
                              bool placementFlag, std::shared_ptr<wv2::Context>,
                              wv2::ICreateBrowserCallback* created) {
    creations.push_back({parent, placement, placementFlag});
    // The clone lets the report outlive this call, and pendingReports owns it. The cast down from
    // ICloneable relies on Clone giving an object of the callback's own type.
    base::ICloneable* copy = nullptr;
    created->Clone(&copy);
    pendingReports.emplace_back(static_cast<wv2::ICreateBrowserCallback*>(copy));
    auto made = std::make_shared<FakeBrowser>();
    browsers.push_back(made);
    browser = made;
}

void FakeProxy::CreateSettings(std::shared_ptr<wv2::Settings>& settings) {
    if (!script->settings) {
        // Clears the caller's pointer, so an object from an earlier call cannot pass for a new
        // one.
        settings.reset();
        return;
    }
    auto made = std::make_shared<FakeSettings>();
    settingsMade.push_back(made);
    settings = made;
}

void FakeProxy::CreateInstaller(std::shared_ptr<wv2::Installer>& installer,
                                const wv2::SharedText& cacheFolder) {
    // Noted before the script is consulted, so a refused request is recorded too; a null folder is
    // told apart from an empty one.
    installerFolders.push_back(cacheFolder ? *cacheFolder : L"(none)");
    if (!script->installer) {
        installer.reset();
        return;
    }
    // The installer shares the script, so a test can change its answers after it is made.
    auto made = std::make_shared<FakeInstaller>(script);
    installersMade.push_back(made);
    installer = made;
}

void FakeProxy::CreateContext(std::shared_ptr<wv2::Context>& context, std::shared_ptr<wv2::Settings> settings,
                              std::shared_ptr<wv2::Installer> installer) {
    if (!script->context) {
        context.reset();
        return;
    }
    context = std::make_shared<FakeContext>(std::move(settings),
                                            script->contextInstaller ? std::move(installer) : nullptr);
}

bool FakeProxy::ReportCreated() {
    if (pendingReports.empty()) {
        return false;
    }
    // Taken off the list before it is invoked, so a callback that creates another browser does not
    // disturb the entry in use.
    std::unique_ptr<wv2::ICreateBrowserCallback> report = std::move(pendingReports.back());
    pendingReports.pop_back();
    report->Invoke(browsers.empty() ? nullptr : std::shared_ptr<wv2::Browser>(browsers.back()));
    return true;
}

}  // namespace webviewtest
