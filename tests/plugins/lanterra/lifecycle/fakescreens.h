/*
 * Replaces the screens, browser and prompts of the life cycle with recorders, so that a test can
 * check the order of requests across all of them. The factory builds each fake with the same
 * shared journal and keeps the one built last, where the test finds it to inspect its view or to
 * send reports through Tell. Requests travel from the life cycle into the journal, and reports
 * travel back through the ObservableObject base. Hooks run inside some requests, so a test can
 * answer while the life cycle is still in the call.
 */
#pragma once
// Screens for the life-cycle tests: views and controllers that write what they are asked
// into one shared journal ("spinner.ShowWindow", "network.CheckNetwork"), and a screen
// factory that makes them, once per call, named after the screen.

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "browser/ibrowsercontrollerobserver.h"
#include "browser/ibrowserview.h"
#include "lifecycle/ilifecyclescreenfactory.h"
#include "plekcoreutils/stringutils.h"
#include "signin/observableobject.h"
#include "signin/prompts/promptscreens.h"
#include "signin/sso/issosigninscreenview.h"

namespace lifecycletest {

using Journal = std::shared_ptr<std::vector<std::string>>;

// An observable object that counts its registrations and lets a test send its reports.
class FakeObservable : public ObservableObject {
public:
    // Counts calls, not living observers: the number does not fall when an observer goes away.
    void AddObserver(std::weak_ptr<IObserverObject> observer) override {
        ++observers;
        ObservableObject::AddObserver(std::move(observer));
    }
    // Opens Notify to tests: a test names a method of an observer interface and gives its
    // arguments. The arguments have a template pack of their own, so they need only convert to the
    // method's parameters and not match them exactly.
    template <class Interface, class... Parameters, class... Arguments>
    void Tell(void (Interface::*report)(Parameters...), Arguments&&... arguments) {
        Notify(report, std::forward<Arguments>(arguments)...);
    }

    std::size_t observers = 0;
};

// What every fake screen view writes into the journal ("browser.ShowWindow").
template <class Interface>
class FakeScreenView : public Interface, public FakeObservable {
public:
    // The name becomes the prefix of every entry, which tells the screens apart in the shared
    // journal.
    FakeScreenView(Journal journal, std::string name)
        : m_journal(std::move(journal)), m_name(std::move(name)) {}

    // The window itself is not kept, just the fact that one was given; HasWindow answers true from
    // then on.
    void Initialize(std::shared_ptr<IVisualWindow>) override {
        m_hasWindow = true;
        Add("Initialize");
    }
    bool HasWindow() override { return m_hasWindow; }
    void ShowWindow() override { Add("ShowWindow"); }
    void HideWindow() override { Add("HideWindow"); }
    void Enable() override { Add("Enable"); }
    void Disable() override { Add("Disable"); }
    // The text is narrowed for the journal, so a message of kind 2 reads "spinner.ShowMessage(2,
    // text)".
    void ShowMessage(int kind, const std::wstring& text) override {
        Add("ShowMessage(" + std::to_string(kind) + ", " + PlekCoreUtils::toString(text) + ")");
    }
    void HideMessage() override {
        Add("HideMessage");
        // The entry is written before the hook runs, so whatever the hook sets off appears after
        // it in the journal.
        if (onHideMessage) {
            onHideMessage();
        }
    }
    void SetBusy() override { Add("SetBusy"); }
    void SetReady() override { Add("SetReady"); }
    // The question is about absence, so the flag is turned round: by default there is no such
    // window and the answer is true.
    bool IsExternalWindowAbsent() override { return !externalWindow; }

    bool externalWindow = false;  // the screen's window of its own (the browser's pop-out) exists
    std::function<void()> onHideMessage;

protected:
    void Add(const std::string& what) { m_journal->push_back(m_name + "." + what); }

private:
    // Held by shared pointer, so every fake appends to the same vector and the order between
    // screens is kept.
    Journal m_journal;
    std::string m_name;
    bool m_hasWindow = false;
};

class FakeView final : public FakeScreenView<ISSOSignInScreenView> {
public:
    using FakeScreenView::FakeScreenView;

    // The logo, status text and image leave no entry, so a test that compares whole journals need
    // not list them.
    void SetApplicationLogo(long) override {}
    void SetStatusText(const std::wstring&) override {}
    void SetImage(std::shared_ptr<QarnUnified::Photo>) override {}
    void UpdateResetLink(bool teamMessagingMode) override {
        Add(std::string("UpdateResetLink(") + (teamMessagingMode ? "true" : "false") + ")");
    }
};

// The browser's view: the controller's requests go into the journal too.
class FakeBrowserView final : public FakeScreenView<IBrowserView> {
public:
    using FakeScreenView::FakeScreenView;

    // The entry gives the number of addresses and not the addresses: engine 1 with two of them
    // reads "DeleteCookiesForEngine(1, 2)".
    void DeleteCookiesForEngine(int engine, const std::vector<std::string>& urls) override {
        Add("DeleteCookiesForEngine(" + std::to_string(engine) + ", " + std::to_string(urls.size()) + ")");
    }
    void DeleteCookies(const std::vector<std::string>& urls) override {
        Add("DeleteCookies(" + std::to_string(urls.size()) + ")");
    }
    void NavigateTo(std::string url) override { Add("NavigateTo(" + url + ")"); }
    // The listener is not stored, so nothing that this view does will call it.
    void RegisterListener(std::shared_ptr<QarnUnified::SSOBrowserListener>) override {
        Add("RegisterListener");
    }
    void UnregisterListener() override { Add("UnregisterListener"); }
    void SetDisplayMode(bool isExternal) override {
        Add(std::string("SetDisplayMode(") + (isExternal ? "true" : "false") + ")");
    }
    void SetBrowserEngine(int engine) override { Add("SetBrowserEngine(" + std::to_string(engine) + ")"); }
    void ResetView() override { Add("ResetView"); }
};

// The browser: the framework's Show and Hide are reported as the browser controller
// reports them; the life cycle's requests go into the journal.
class FakeBrowserController final : public IBrowserController, public FakeObservable {
public:
    // The view must be built first, while the journal and name are still whole; the two moves
    // after it empty the parameters. Members are initialized in the order of their declaration, so
    // view has to stay declared above the private members.
    FakeBrowserController(Journal journal, std::string name)
        : view(std::make_shared<FakeBrowserView>(journal, name)),
          m_journal(std::move(journal)),
          m_name(std::move(name)) {}

    std::shared_ptr<IBrowserView> GetView() override { return view; }
    // Show and Hide leave no entry of their own. They tell the observers at once, within the call,
    // whether the browser needs to be rendered, and the test sees what follows from that.
    void Show(int) override { Tell(&IBrowserControllerObserver::OnBrowserRenderRequirementChanged, true); }
    void Hide(int) override { Tell(&IBrowserControllerObserver::OnBrowserRenderRequirementChanged, false); }
    void ResetBrowser() override { m_journal->push_back(m_name + ".ResetBrowser"); }
    // The view has the same name and a request of the same name, so "browser.DeleteCookies(2)"
    // does not say which of the two was asked.
    void DeleteCookies(const std::vector<std::string>& urls) override {
        m_journal->push_back(m_name + ".DeleteCookies(" + std::to_string(urls.size()) + ")");
    }

    std::shared_ptr<FakeBrowserView> view;

private:
    Journal m_journal;
    std::string m_name;
};

// Every controller that hands out a screen view.
class FakeController final : public IEmailScreenController,
                             public ICheckEmailController,
                             public ISpinnerScreenController,
                             public INetworkScreenController,
                             public IAuthenticationScreenController,
                             public FakeObservable {
public:
    // As with the browser, the view copies the journal and name before they are moved, which
    // depends on view being declared first.
    FakeController(Journal journal, std::string name)
        : view(std::make_shared<FakeView>(journal, name)),
          m_journal(std::move(journal)),
          m_name(std::move(name)) {}

    // One object serves five controller interfaces, and each of them gets the same view from here.
    std::shared_ptr<IView> GetView() override { return view; }
    // The extra "controller." keeps this apart from a message shown on the view, which has the
    // same screen name: "network.controller.ShowMessage" against "network.ShowMessage".
    void ShowMessage(int kind, const std::wstring& text) override {
        Add("controller.ShowMessage(" + std::to_string(kind) + ", " + PlekCoreUtils::toString(text) + ")");
    }
    // Leaves no entry and does not reach the view, so a HideMessage in the journal was asked of
    // the view itself.
    void HideMessage() override {}
    // The state is written as its number, so expected entries depend on the values of the
    // enumeration.
    void ShowProgressState(QarnUnified::LifeCycleStateEnum::LifeCycleState state) override {
        m_journal->push_back(m_name + ".ShowProgressState(" + std::to_string(state) + ")");
    }
    void ProcessCurrentAuthenticationCredentials() override {
        Add("ProcessCurrentAuthenticationCredentials");
    }
    // For example "password.FillAuthenticationCredentials(7, true, false)", with the id first,
    // then autoLogin, then submitOnEntry.
    void FillAuthenticationCredentials(std::uint32_t id, bool autoLogin, bool submitOnEntry) override {
        Add("FillAuthenticationCredentials(" + std::to_string(id) + ", " + (autoLogin ? "true" : "false") +
            ", " + (submitOnEntry ? "true" : "false") + ")");
    }
    void DisplayAuthenticationCredentialsSuccessful() override {}
    void FillEmailAddress() override { m_journal->push_back(m_name + ".FillEmailAddress"); }
    void CheckNetwork() override {
        m_journal->push_back(m_name + ".CheckNetwork");
        // The hook gets this controller, so it can call Tell on it and report a result before
        // CheckNetwork returns. Without a hook the check stays unanswered until the test reports
        // something.
        if (onCheckNetwork) {
            onCheckNetwork(*this);
        }
    }
    std::shared_ptr<FakeView> view;
    std::function<void(FakeController&)> onCheckNetwork;

private:
    void Add(const std::string& what) { m_journal->push_back(m_name + "." + what); }

    Journal m_journal;
    std::string m_name;
};

// A prompt's view, which writes its displays and closings into the journal
// ("sessionExpiry.DisplayModal(true)", "sessionExpiry.Close").
class FakeModalView final : public IModalDialogWindow {
public:
    // Takes the prompt's own name, since the prompt controllers write through this view.
    FakeModalView(Journal journal, std::string name)
        : m_journal(std::move(journal)), m_name(std::move(name)) {}
    using IModalDialogWindow::DisplayModal;
    // Returns at once and runs no message loop, so the caller goes on as if the prompt were still
    // open; the window passed in is ignored.
    void DisplayModal(std::shared_ptr<IVisualWindow>, bool flag) override {
        Add(std::string("DisplayModal(") + (flag ? "true" : "false") + ")");
    }
    void Close() { Add("Close"); }
    // Public so that the prompt controllers can record their own requests under the prompt's name.
    void Add(const std::string& what) { m_journal->push_back(m_name + "." + what); }

private:
    Journal m_journal;
    std::string m_name;
};

// The common part of the prompt controllers: a view to hand out and the means to send reports. It
// suffices alone for an interface with no other method to implement, while the session prompts
// derive from it to add theirs.
template <class Interface>
class FakeModalController : public Interface, public FakeObservable {
public:
    // The controller keeps no journal of its own, so both arguments can be moved straight into the
    // view.
    FakeModalController(Journal journal, std::string name)
        : view(std::make_shared<FakeModalView>(std::move(journal), std::move(name))) {}
    std::shared_ptr<IModalDialogWindow> GetView() override { return view; }

    std::shared_ptr<FakeModalView> view;
};

// Both requests go through the view, so they read "sessionExpiry.Close" and
// "sessionExpiry.RenewSSOSession" next to its displays.
class FakeSessionExpiryController final : public FakeModalController<ISessionExpiryController> {
public:
    using FakeModalController::FakeModalController;
    void Close() override { view->Close(); }
    void RenewSSOSession() override { view->Add("RenewSSOSession"); }
};

// Differs from the expiry prompt in its renewal request, which is written as RefreshOAuthSession.
class FakeSessionAboutExpiryController final : public FakeModalController<ISessionAboutExpiryController> {
public:
    using FakeModalController::FakeModalController;
    void RefreshOAuthSession() override { view->Add("RefreshOAuthSession"); }
    void Close() override { view->Close(); }
};

// Gives out fakes and remembers them by screen name. The names used here are the keys of the maps,
// the prefixes in the journal and, for screens and browser, the words that the missing list
// understands.
class FakeScreenFactory final : public ILifecycleScreenFactory {
public:
    explicit FakeScreenFactory(Journal journal) : m_journal(std::move(journal)) {}

    // Does what Make does for the other screens, written out because the browser has a controller
    // type of its own. A refusal returns before the count, so builds holds just the browsers that
    // were really made.
    std::shared_ptr<IBrowserController> CreateBrowser(const ScreenInputs&) override {
        if (std::find(missing.begin(), missing.end(), "browser") != missing.end()) {
            return nullptr;
        }
        ++builds["browser"];
        browser = std::make_shared<FakeBrowserController>(m_journal, "browser");
        return browser;
    }
    // Make returns the one fake type that implements all the screen interfaces, and the pointer
    // converts to the interface wanted here.
    std::shared_ptr<IEmailScreenController> CreateEmailScreen(const ScreenInputs&) override {
        return Make("email");
    }
    std::shared_ptr<ICheckEmailController> CreateCheckEmailScreen(const ScreenInputs&) override {
        return Make("checkEmail");
    }
    std::shared_ptr<ISpinnerScreenController> CreateSpinnerScreen(const ScreenInputs&) override {
        return Make("spinner");
    }
    std::shared_ptr<INetworkScreenController> CreateNetworkScreen(const ScreenInputs&) override {
        return Make("network");
    }
    // The normal authentication screen goes by the name "password" in the maps and in the journal.
    std::shared_ptr<IAuthenticationScreenController> CreateNormalAuthenticationScreen(
        const ScreenInputs&) override {
        return Make("password");
    }
    std::shared_ptr<IAuthenticationScreenController> CreateSSOSignInScreen(const ScreenInputs&) override {
        return Make("sso");
    }
    std::shared_ptr<IManualSettingsController> CreateManualSettings(const ScreenInputs&) override {
        return MakeModal<IManualSettingsController>("manualSettings");
    }
    std::shared_ptr<IResetQuelvoController> CreateResetQuelvo(const ScreenInputs& inputs,
                                                              bool certificate) override {
        // A library prompt is neither counted in builds nor kept in prompts, so a test that sets
        // the flag has to watch the broker of its inputs.
        if (libraryPrompts) {
            return MakeResetQuelvoScreen(inputs, certificate);
        }
        // The two forms have names of their own, so their builds are counted separately.
        return MakeModal<IResetQuelvoController>(certificate ? "resetCertificate" : "reset");
    }
    std::shared_ptr<ISessionExpiryController> CreateSessionExpiry(const ScreenInputs& inputs) override {
        if (libraryPrompts) {
            return MakeSessionExpiryScreen(inputs);
        }
        // The plain modal fake lacks Close and RenewSSOSession, which this interface requires, so
        // the derived one is named explicitly.
        return MakeModal<ISessionExpiryController, FakeSessionExpiryController>("sessionExpiry");
    }
    std::shared_ptr<ISessionAboutExpiryController> CreateSessionAboutExpiry(
        const ScreenInputs& inputs) override {
        if (libraryPrompts) {
            return MakeSessionAboutExpiryScreen(inputs);
        }
        return MakeModal<ISessionAboutExpiryController, FakeSessionAboutExpiryController>(
            "sessionAboutExpiry");
    }

    // How many times each screen was built, and the controller built last.
    std::map<std::string, int> builds;
    // A rebuilt screen takes the place of the earlier one, which then lives on just as long as the
    // life cycle holds it.
    std::map<std::string, std::shared_ptr<FakeController>> controllers;
    // Null until a browser has been created.
    std::shared_ptr<FakeBrowserController> browser;
    // Kept by their observable base, which is enough to count registrations and to send reports to
    // the life cycle.
    std::map<std::string, std::shared_ptr<FakeObservable>> prompts;
    // The screens that this factory does not give.
    std::vector<std::string> missing;
    // What the network screen does when asked to check the network.
    std::function<void(FakeController&)> onCheckNetwork;
    // The library's reset and session prompts, over the broker of the inputs, in place of
    // fakes.
    bool libraryPrompts = false;

private:
    // Returns null for a screen on the missing list, before anything is counted or stored, so an
    // earlier controller of that name stays in the map.
    std::shared_ptr<FakeController> Make(const std::string& name) {
        if (std::find(missing.begin(), missing.end(), name) != missing.end()) {
            return nullptr;
        }
        ++builds[name];
        auto controller = std::make_shared<FakeController>(m_journal, name);
        if (name == "network") {
            // The hook is copied at this moment, so it must be set before the network screen is
            // built; a later change has to be made on the controller itself.
            controller->onCheckNetwork = onCheckNetwork;
        }
        controllers[name] = controller;
        return controller;
    }
    // Without a second template argument the plain modal fake is built. The missing list is not
    // consulted, so a prompt is made at each call.
    template <class Interface, class Fake = FakeModalController<Interface>>
    std::shared_ptr<Fake> MakeModal(const std::string& name) {
        ++builds[name];
        auto prompt = std::make_shared<Fake>(m_journal, name);
        prompts[name] = prompt;
        return prompt;
    }

    // Copied into every fake, which shares the vector and not its contents.
    Journal m_journal;
};

}  // namespace lifecycletest
