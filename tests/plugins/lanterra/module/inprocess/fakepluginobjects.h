/*
 * Lets a test watch and steer the plug-in object's dealings with its helpers through plain
 * strings. The factory is built with a CallList and passes the same pointer to the recording fakes
 * it makes; the logout listener and the life-cycle view get no list, so calls on them leave no
 * entry. The factory's public members keep the objects reachable, and through them a test sets
 * answers such as `forced` or sends controller reports. withhold and throwWhenMaking are looked up
 * when an object is being made, so they have to be set before the plug-in asks for it.
 */
#pragma once
// Hand-written fakes of the objects that the plug-in object gets from its factory (the
// life-cycle controller with its view, the text-processor set-up, the forced-logout
// listener, the docked window, the problem-report listener, the "UpdateSizeCmd"
// command), and the factory that makes them and a hub window with
// the hub window's own fakes (or, when asked, the library's problem-report listener). Every fake writes what
// it is asked into the one call list of the hub window's fakes, so a test sees the order across all of them.
// Each kind can be withheld: the factory then gives none, as the library's own does today.

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "fakehubtabs.h"
#include "hubwindow/hubwindow.h"
#include "lifecycle/ilifecyclecontrollerobserver.h"
#include "module/ipluginobjectfactory.h"
#include "module/pluginobjectfactory.h"
#include "plugins/lanterra/hubwindow/fakehubwindowfactory.h"
#include "win32/window.h"

namespace plugintest {

using hubwindowtest::CallList;
using hubwindowtest::Narrow;

// Tests compare whole entries, for example "ImpServices.SetTeamMessagingMode(true)", so a change
// to these two words breaks their expectations.
inline std::string Flag(bool value) { return value ? "true" : "false"; }

// Keeps its observers weakly, in order, as the observer framework does.
class FakeObservable : public virtual IObservableObject {
public:
    // Duplicates are not filtered: an observer added twice is held twice and gets each report
    // twice.
    void AddObserver(std::weak_ptr<IObserverObject> observer) override {
        observers.push_back(std::move(observer));
    }
    void RemoveObserver(std::weak_ptr<IObserverObject> observer) override {
        // Weak pointers have no equality, so two count as the same when neither orders before the
        // other, which means they share an owner. This also works for an observer that has already
        // expired, and it drops every entry of that owner, not just the first.
        std::erase_if(observers, [&observer](const auto& held) {
            return !held.owner_before(observer) && !observer.owner_before(held);
        });
    }

    std::vector<std::weak_ptr<IObserverObject>> observers;
};

// Only its observers matter here: the hub window registers with it.
class FakeLifecycleView final : public ILifecycleView, public FakeObservable {
public:
    void ShowMessage(int, const std::wstring&) override {}
    void HideMessage() override {}
    void Attach(std::shared_ptr<IView>) override {}
    void SwitchTo(std::shared_ptr<IView>, bool) override {}
    void Detach(std::shared_ptr<IView>) override {}
    void ShowModal(std::shared_ptr<IModalDialogWindow>) override {}
    void EnableHostWindow() override {}
    void DisableHostWindow() override {}
    void SetBusy() override {}
    void SetReady() override {}
};

// Requests made to this controller are only written down and change no state; observers hear
// something only when the test calls Report.
class FakeLifecycleController final : public ILifecycleController, public FakeObservable {
public:
    explicit FakeLifecycleController(CallList calls) : m_calls(std::move(calls)) {}

    void Start() override { Add("Start"); }
    void Stop() override {
        // The flag is read at the moment of the call, which is what proves the order: a flag
        // already set gives "Stop(unloaded true)", one set later would give "Stop(unloaded
        // false)". Without a flag the entry is plain "Stop".
        Add("Stop" + (unloadFlag != nullptr ? "(unloaded " + Flag(*unloadFlag) + ")" : std::string()));
    }
    void CancelSingleSignOn() override { Add("CancelSingleSignOn"); }
    void RenewSSOSessionRequested() override { Add("RenewSSOSessionRequested"); }
    void OnSignInRequested() override { Add("OnSignInRequested"); }
    void OnSignOutRequested() override { Add("OnSignOutRequested"); }
    void OnForcedSignOutRequested(const std::wstring& reason) override {
        Add("OnForcedSignOutRequested(" + Narrow(reason) + ")");
    }
    void OnResetQuelvoRequested() override { Add("OnResetQuelvoRequested"); }
    void OnSwitchedToHubView() override { Add("OnSwitchedToHubView"); }
    void SetResetPending(bool pending) override { Add("SetResetPending(" + Flag(pending) + ")"); }
    void SetSecurePhoneCertificatePresent(bool present) override {
        Add("SetSecurePhoneCertificatePresent(" + Flag(present) + ")");
    }
    std::shared_ptr<ILifecycleView> GetView() override { return view; }

    // Sends a report to every live observer, as the controller does.
    void Report(void (ILifecycleControllerObserver::*report)()) {
        for (const std::weak_ptr<IObserverObject>& entry : observers) {
            // lock() gives null for an observer that is gone, and the cast gives null for one that
            // does not implement ILifecycleControllerObserver; both are skipped. The strong
            // pointer keeps the observer alive while its report runs.
            if (const auto observer = std::dynamic_pointer_cast<ILifecycleControllerObserver>(entry.lock())) {
                ((*observer).*report)();
            }
        }
    }

    // The caller's unload flag, which Stop records.
    const bool* unloadFlag = nullptr;
    // Made together with the controller, so repeated GetView calls give the same view and
    // observers registered with it stay in one place.
    std::shared_ptr<FakeLifecycleView> view = std::make_shared<FakeLifecycleView>();

private:
    // The prefix names the kind of object, so that a test can pick one kind out of the shared
    // list, as with "ImpServices." or "Lifecycle.Stop".
    void Add(const std::string& call) { m_calls->push_back("Lifecycle." + call); }

    CallList m_calls;
};

class FakeImpServicesSetter final : public IImpServicesSetter {
public:
    explicit FakeImpServicesSetter(CallList calls) : m_calls(std::move(calls)) {}
    void SetTeamMessagingMode(bool on) override { Add("SetTeamMessagingMode(" + Flag(on) + ")"); }
    void ApplyLoginSettings() override { Add("ApplyLoginSettings"); }
    void SetPhoneNumberReplacementFormat(const std::string& format) override {
        // Only whether a format was given is kept, not its text: "" becomes "empty" and anything
        // else "links". Expectations therefore do not depend on the exact pattern.
        Add("SetPhoneNumberReplacementFormat(" + std::string(format.empty() ? "empty" : "links") + ")");
    }

private:
    void Add(const std::string& call) { m_calls->push_back("ImpServices." + call); }

    CallList m_calls;
};

// Both answers are read from the public fields at each call, so a test can change them after the
// plug-in has received the listener, up to the moment it logs out.
class FakeLogoutListener final : public ILogoutListener {
public:
    bool IsForced() const override { return forced; }
    std::wstring GetReason() const override { return reason; }

    bool forced = false;
    std::wstring reason;
};

// A docked window whose window is a hidden dialog of the fakes' layout (template 31100:
// the hub button 20503 with its badge 30006 and 30007, two button slots 31110 and
// 31111), with a native search area inside it.
class FakeDockWindow final : public IDockWindow {
public:
    explicit FakeDockWindow(CallList calls) : m_calls(std::move(calls)) {}

    void Create(const wchar_t* placementName, UINT templateId) override {
        Add("Create(" + Narrow(placementName) + ", " + hubwindowtest::Number(templateId) + ")");
        // The dialog comes from the fakes' own template whatever templateId was asked for; the
        // requested number survives only in the entry, as in "Dock.Create(DockWindow, 20423)".
        vexaWindow = CreateFakeDialog(kFakeDockTemplate, m_handler);
        window = vexaGetHWND(vexaWindow);
        // Needs the dialog's handle from the line before, since the search area is made as its
        // child.
        searchArea = hubwindowtest::CreateFakeWindow(L"", WS_CHILD, 200, 30, window);
    }
    HWND GetWindow() const override { return window; }
    HWND GetSearchAreaWindow() const override { return searchArea; }
    bool IsShown() const override { return shown; }
    // Hide, Show and DisplayWindow only record: they leave both the real dialog's visibility and
    // `shown` as they were.
    void Hide() override { Add("Hide"); }
    void Show() override { Add("Show"); }
    void DisplayWindow() override { Add("DisplayWindow"); }
    void OnFullScreenBroadcast(const std::wstring& message) override {
        Add("OnFullScreenBroadcast(" + Narrow(message) + ")");
    }
    HVEXAWND GetVexaWindow() const override { return vexaWindow; }
    void AddDockButton(INT tabId, const wchar_t* name, UINT pictureId, HINSTANCE, INT order) override {
        Add("AddDockButton(" + std::to_string(tabId) + ", " + Narrow(name) + ", " +
            hubwindowtest::Number(pictureId) + ", " + std::to_string(order) + ")");
        // The slot follows from the number of buttons held: with none the new one gets 31110, with
        // one it gets 31111. With two held, the call is recorded but no button is added. The order
        // argument is recorded too and does not affect the slot.
        if (buttons.size() < 2) {
            buttons.push_back({tabId, vexaGetDlgItem(vexaWindow, buttons.empty() ? 31110 : 31111)});
        }
    }
    void SetDockButtonBadge(INT tabId, INT count) override {
        Add("SetDockButtonBadge(" + std::to_string(tabId) + ", " + std::to_string(count) + ")");
    }
    // Gives a copy, so a caller can walk through it while calling DeleteDockButton.
    std::vector<DockButton> GetDockButtons() const override { return buttons; }
    void DeleteDockButton(HVEXAWND button) override {
        Add("DeleteDockButton(" + Element(button) + ")");
        // Matched by window, not by tab id. The entry in the list is dropped while the dialog's
        // control stays, and an unknown window removes nothing, though the call is still recorded.
        std::erase_if(buttons, [button](const DockButton& held) { return held.window == button; });
    }
    // Fixed numbers, 200 wide and 30 high like the search area, so a test can recognise them when
    // the plug-in hands them on to the host as "10, 20, 210, 50".
    RECT GetSearchBoxRect() const override { return RECT{10, 20, 210, 50}; }
    void SetSearchBoxFocus(bool focused) override { Add("SetSearchBoxFocus(" + Flag(focused) + ")"); }
    void OnSearchboxOverlayDisplayed(bool displayed) override {
        Add("OnSearchboxOverlayDisplayed(" + Flag(displayed) + ")");
    }

    // Null until Create has run. This class neither destroys the dialog nor clears the handles, so
    // a test can pass the old value to IsWindow to learn whether the plug-in destroyed it.
    HWND window = nullptr;
    HWND searchArea = nullptr;
    HVEXAWND vexaWindow = nullptr;
    // The answer of IsShown, set by the test alone.
    bool shown = false;
    std::vector<DockButton> buttons;

private:
    void Add(const std::string& call) { m_calls->push_back("Dock." + call); }

    CallList m_calls;
    NoMessageMap m_handler;
};

class FakePrtListener final : public IPrtListener {
public:
    explicit FakePrtListener(CallList calls) : m_calls(std::move(calls)) {}
    void start() override { m_calls->push_back("PrtListener.Start"); }
    void stop() override { m_calls->push_back("PrtListener.Stop"); }

private:
    CallList m_calls;
};

// The command that the one-window layout registers, recording its runs.
class FakeUpdateSizeCommand final : public pluginutils::Command {
public:
    explicit FakeUpdateSizeCommand(CallList calls) : m_calls(std::move(calls)) {}
    // The selection context is ignored, so every run leaves the same entry.
    void execute(std::shared_ptr<QuelvoSelectionContextStruct>) override {
        m_calls->push_back("UpdateSizeCmd.execute");
    }
    bool isEnabled() const override { return true; }
    std::string getName() const override { return "UpdateSizeCmd"; }

private:
    CallList m_calls;
};

// The kinds that a test can name to withhold or throwWhenMaking. The hub window and the
// "UpdateSizeCmd" command have no value here, and their creators check neither setting.
enum class Object { LifecycleController, ImpServicesSetter, LogoutListener, DockWindow, PrtListener };

class FakePluginObjectFactory final : public IPluginObjectFactory {
public:
    FakePluginObjectFactory(CallList calls,
                            std::shared_ptr<hubwindowtest::FakeHubWindowFactory> hubWindowFactory)
        : m_calls(std::move(calls)), m_hubWindowFactory(std::move(hubWindowFactory)) {}

    // The factory gives none of this kind from now on.
    void withhold(Object kind) { m_withheld.insert(kind); }
    // Making one of this kind runs `raise`, which throws, from now on.
    void throwWhenMaking(Object kind, std::function<void()> raise) { m_raise[kind] = std::move(raise); }

    std::shared_ptr<CHubWindow> CreateHubWindow() override {
        // The hub window is the real class, given the fakes' factory for its parts. Its creation
        // leaves no entry in the call list.
        hubWindow = std::make_shared<CHubWindow>(m_hubWindowFactory);
        return hubWindow;
    }
    std::shared_ptr<ILifecycleController> CreateLifecycleController(
        IPluginRuntime* runtime, std::shared_ptr<IVisualWindow> signInFrame,
        std::shared_ptr<QarnUnified::SystemService> system,
        std::shared_ptr<QarnUnified::ConfigService> config,
        std::shared_ptr<QarnUnified::ContactService> contact,
        std::shared_ptr<Resource::IResourceLoader> loader, std::shared_ptr<IBambi> bambi,
        std::shared_ptr<CHubWindow> window) override {
        // Every pointer must be set. A single null one changes the entry to "an input missing" and
        // makes the result null, just as withholding does, so a test notices when the plug-in asks
        // too early.
        const bool complete =
            runtime != nullptr && signInFrame && system && config && contact && loader && bambi && window;
        m_calls->push_back(std::string("Objects.CreateLifecycleController(") +
                           (complete ? "every input" : "an input missing") + ")");
        // Comes after the entry and before the withheld check: an attempt that throws is still in
        // the list, and throwing wins when the kind is also withheld.
        Raise(Object::LifecycleController);
        if (!complete || m_withheld.count(Object::LifecycleController) != 0) {
            return nullptr;
        }
        // Kept here as well as returned, so a test can still send reports after the plug-in has
        // let go of its own pointer. A call that gives null leaves the earlier controller in this
        // member.
        controller = std::make_shared<FakeLifecycleController>(m_calls);
        return controller;
    }
    std::shared_ptr<IImpServicesSetter> CreateImpServicesSetter(std::shared_ptr<QarnUnified::PresenceService>,
                                                                std::shared_ptr<QarnUnified::ConfigService>,
                                                                IPluginRuntime*,
                                                                bool teamMessagingMode) override {
        m_calls->push_back("Objects.CreateImpServicesSetter(" + Flag(teamMessagingMode) + ")");
        if (m_withheld.count(Object::ImpServicesSetter) != 0) {
            return nullptr;
        }
        impServices = std::make_shared<FakeImpServicesSetter>(m_calls);
        return impServices;
    }
    std::shared_ptr<ILogoutListener> CreateLogoutListener(IPluginRuntime*, QarnUnified::ServiceFactory*,
                                                          DWORD hubId) override {
        m_calls->push_back("Objects.CreateLogoutListener(" + hubwindowtest::Number(hubId) + ")");
        Raise(Object::LogoutListener);
        if (m_withheld.count(Object::LogoutListener) != 0) {
            return nullptr;
        }
        logoutListener = std::make_shared<FakeLogoutListener>();
        return logoutListener;
    }
    std::shared_ptr<IDockWindow> CreateDockWindow(IDockToolbarHandler&, IPluginRuntime*,
                                                  QarnUnified::ServiceFactory*, HWND hub) override {
        // A handle's value differs between runs, so only whether there was a hub window is
        // written.
        m_calls->push_back(std::string("Objects.CreateDockWindow(") + (hub != nullptr ? "hub" : "null") +
                           ")");
        Raise(Object::DockWindow);
        if (m_withheld.count(Object::DockWindow) != 0) {
            return nullptr;
        }
        // Added rather than replaced: signing out and in again leaves two entries, the old window
        // first and the current one last.
        dockWindows.push_back(std::make_shared<FakeDockWindow>(m_calls));
        return dockWindows.back();
    }

    std::shared_ptr<IPrtListener> CreatePrtListener(HWND hub, QarnUnified::ServiceFactory* serviceFactory,
                                                    IPluginRuntime* runtime) override {
        m_calls->push_back(std::string("Objects.CreatePrtListener(") + (hub != nullptr ? "hub" : "null") +
                           ")");
        // Checked before realPrtListener, so a withheld listener is null even when the real one
        // was asked for.
        if (m_withheld.count(Object::PrtListener) != 0) {
            return nullptr;
        }
        if (realPrtListener) {
            return PluginObjectFactory().CreatePrtListener(hub, serviceFactory, runtime);
        }
        // Not kept in a member; a test sees this fake only through its "PrtListener.Start" and
        // "PrtListener.Stop" entries.
        return std::make_shared<FakePrtListener>(m_calls);
    }
    std::shared_ptr<pluginutils::Command> CreateUpdateSizeCommand(CHubWindow& window) override {
        m_calls->push_back(std::string("Objects.CreateUpdateSizeCommand(") +
                           (&window == hubWindow.get() ? "hub window" : "another window") + ")");
        return std::make_shared<FakeUpdateSizeCommand>(m_calls);
    }

    std::shared_ptr<CHubWindow> hubWindow;
    std::shared_ptr<FakeLifecycleController> controller;
    std::shared_ptr<FakeImpServicesSetter> impServices;
    std::shared_ptr<FakeLogoutListener> logoutListener;
    std::vector<std::shared_ptr<FakeDockWindow>> dockWindows;  // every one made, in order
    // The library's own problem-report listener in place of the fake.
    bool realPrtListener = false;

private:
    void Raise(Object kind) const {
        // A kind without an entry does nothing. The stored function stays in the map, so it runs
        // at each later attempt as well, not just the first.
        if (const auto raise = m_raise.find(kind); raise != m_raise.end()) {
            raise->second();
        }
    }

    CallList m_calls;
    std::shared_ptr<hubwindowtest::FakeHubWindowFactory> m_hubWindowFactory;
    std::set<Object> m_withheld;
    std::map<Object, std::function<void()>> m_raise;
};

}  // namespace plugintest
