#pragma once
// The simulated host: implements the plug-in runtime and the host interfaces, records
// every call in a readable journal, and answers as a test or a scenario scripts it.
// Used by tests and the simulated client, never by the plug-in.

#include <atomic>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "com/bstr.h"
#include "host/customstatushost.h"
#include "host/dragdrophost.h"
#include "host/hubhost.h"
#include "host/hubstatusareahost.h"
#include "host/hubviewhost.h"
#include "host/menudrawhost.h"
#include "host/messageboxdescriptor.h"
#include "host/messageboxhost.h"
#include "host/notificationcenterhost.h"
#include "host/optionsdialoghost.h"
#include "host/pluginruntime.h"
#include "host/proximityhost.h"
#include "host/quelvoshellmenu.h"
#include "host/quelvoshellmenuevents.h"
#include "host/searchareahost.h"
#include "host/servicefactoryprovider.h"
#include "host/ssosessionhost.h"
#include "simjournal/boundedjournal.h"
#include "simjournal/sharedtext.h"

namespace host::sim {

// One call that the plug-in made into the host, e.g. "IPluginRuntime.NewId()".
// The interface and operation names are the host's own literals.
struct HostCall {
    std::string_view interfaceName;
    std::string_view operation;
    std::string arguments;
    std::string text() const;
};

// Its texts are shared with the equal texts of other lines: a long session writes the
// same source files, methods and messages many times.
struct LogLine {
    int level = 0;
    simjournal::SharedText sourceFile;
    int line = 0;
    simjournal::SharedText method;
    simjournal::SharedWideText text;
    bool automation = false;
    std::string readable() const;  // "[4] CLanterra::initPlugin: Lanterra initializing..."
};

struct MessageBox {
    UINT boxId = 0;
    HWND parent = nullptr;
    MessageBoxDescriptor descriptor;
    bool flag = false;
    bool answerByEvent = false;
    bool open = true;
    std::optional<MESSAGE_RET_CODES> answer;
};

class SimHost final : public IPluginRuntime,
                      public IMessageBoxHost,
                      public IHubHost,
                      public ISearchAreaHost,
                      public IQuelvoShellMenu,
                      public IQuelvoShellMenuEvents,
                      public IMenuDrawHost,
                      public IHubStatusAreaHost,
                      public IHubViewHost,
                      public IProximityHost,
                      public INotificationCenterHost,
                      public IOptionsDialogHost,
                      public ICustomStatusHost,
                      public ISSOSessionHost,
                      public IDragDropHost {
public:
    SimHost();
    ~SimHost();
    SimHost(const SimHost&) = delete;
    SimHost& operator=(const SimHost&) = delete;

    // --- Scripting -------------------------------------------------------------------
    // The plug-in object that events and message-box answers go back to. The host holds
    // no reference; detach it before the object goes.
    void attachPlugin(IUnknown* plugin);
    void detachPlugin();
    void setAutomationMode(bool on);
    void setProductName(std::wstring name);
    void setProductDisplayName(std::wstring name);
    void setLayoutLoadValue(LONG_PTR value);
    // The product mode GetProductMode answers ("default" at the start); SetProductMode
    // (slot 22) sets it too, as the client keeps what the plug-in tells it.
    void setCurrentProductMode(std::wstring mode);
    // The language id GetUILanguage answers (0x0409, English (United States), at the start).
    void setUILanguage(WORD languageId);
    // What GetProductVersion (slot 42) fills in (14.3.2.1017, built on 2024-05-06, at the
    // start) and what GetVersionText (slot 43) answers ("(release)" at the start).
    void setProductVersion(ProductVersionRecord record) { m_productVersion = record; }
    void setVersionText(std::wstring text) { m_versionText = std::move(text); }
    // The module and icon resource that GetHostIcon answers for the name (for example
    // "MainIcon"); a name without one is not found (E_FAIL).
    void setHostIcon(const std::wstring& name, HINSTANCE module, UINT resourceId);
    // The value that GetNamedValue answers for the name (for example
    // "ApplicationLogoVertical"); a name without one is not found (E_FAIL).
    void setNamedValue(const std::wstring& name, ULONGLONG value);
    void setMaxLogLevel(int level);  // levels up to this one are enabled
    void setLogSink(std::function<void(const std::string&)> sink);
    // Hears every call the plug-in makes into the host as it is recorded, on the caller's
    // thread; the journal's clearing does not reach it.
    void setCallSink(std::function<void(const HostCall&)> sink);
    // The answer written to the result variable of boxes shown waiting for it.
    void setWaitingAnswer(MESSAGE_RET_CODES answer);
    // Reports this answer through IQuelvoMessageBoxEvents from within the show call.
    void setAnswerDuringShow(std::optional<MESSAGE_RET_CODES> answer);
    void setShowMessageBoxResult(HRESULT result);
    // Answers an open box through the plug-in's IQuelvoMessageBoxEvents; returns the
    // plug-in's result, or E_NOINTERFACE when no plug-in answers that interface.
    HRESULT answerMessageBox(UINT boxId, MESSAGE_RET_CODES answer);
    // The user's next answers (simhost_messageboxes.cpp), one for each box shown from now
    // on to be answered through IQuelvoMessageBoxEvents: it arrives from the UI queue when
    // pumped, as a click would, unless the box was closed first.
    void queueMessageBoxAnswer(MESSAGE_RET_CODES answer);
    // Answers the newest open box, as the user answers the box on top; E_FAIL when no box
    // is open.
    HRESULT answerOpenMessageBox(MESSAGE_RET_CODES answer);
    // Whether QueryInterface answers the host interface of that id (at the start: every
    // interface the host implements). A refused one answers E_NOINTERFACE.
    void setInterfaceOffered(REFIID iid, bool offered);
    // Plays the client's shell-menu service (off at the start): the menus the attached
    // plug-in reports through onMenuLoaded are its own; items added to, updated in or
    // removed from one of them (or, for updates and removals, from 0xFFFFFFFF, both)
    // through the host's IQuelvoShellMenu go on to the plug-in's IQuelvoShellMenu, whose
    // result the call answers; and each loaded menu is reported back to the plug-in's
    // IQuelvoShellMenuEvents::onMenuLoaded from the UI queue (pump to deliver it). An
    // item added without a sub-menu name goes on filed under the sub-menu that the
    // service's table gives (host/simshellmenufiling.h), as the client's service files the
    // hub window's own items.
    void relayShellMenus(bool on);
    // What IDragDropHost::CanAcceptDrop answers: whether the docked window may take the
    // content dragged over it (true at the start).
    void setDropAccepted(bool accepted);

    // --- Observation -----------------------------------------------------------------
    // The journals keep their last simjournal::kKeptEntries entries each.
    const simjournal::BoundedJournal<HostCall>& calls() const { return m_calls; }
    std::vector<std::string> callTexts() const;
    const simjournal::BoundedJournal<LogLine>& logLines() const { return m_logLines; }
    const std::vector<MessageBox>& messageBoxes() const { return m_messageBoxes; }
    std::vector<MessageBox> openMessageBoxes() const;  // oldest first
    const simjournal::BoundedJournal<std::wstring>& firedEvents() const { return m_firedEvents; }
    // Told of each local event inside the FireLocalEvent call, before it is queued for the
    // plug-in: a test plays a host that hands an event back at once. None at the start.
    void setLocalEventObserver(std::function<void(const std::wstring& name)> observer) {
        m_localEventObserver = std::move(observer);
    }
    // The id of the hub registered last (IHubHost::RegisterHub); 0 before any.
    DWORD registeredHubId() const { return m_registeredHubId; }
    // The menus the plug-in reported loaded while the relay was on: id and name.
    const std::map<DWORD, std::wstring>& pluginMenus() const { return m_pluginMenus; }
    // The item id of the last item added to any menu (addMenu) under that command name, as
    // the host runs it with onMenuCommand; nothing when none was added.
    std::optional<DWORD> menuItemId(const std::wstring& commandName) const;
    ULONG referenceCount() const { return m_references.load(); }
    // How many times the plug-in asked the client to shut down (ShutdownClient); the
    // journal's clearing leaves the count.
    std::size_t shutdownRequests() const { return m_shutdownRequests; }
    void clearJournal();

    // --- IUnknown --------------------------------------------------------------------
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    // --- IPluginRuntime --------------------------------------------------------------
    void STDMETHODCALLTYPE ShutdownClient(bool robust) override;
    void STDMETHODCALLTYPE ReadyForCleanup() override;
    void STDMETHODCALLTYPE SignOutCompleted() override;
    void STDMETHODCALLTYPE Relaunch() override;
    void STDMETHODCALLTYPE NotifyLoginCompleted() override;
    void STDMETHODCALLTYPE NotifyLoginStarted() override;
    void STDMETHODCALLTYPE BroadcastMessage(BSTR message) override;
    void STDMETHODCALLTYPE FireLocalEvent(BSTR name, LONG value1, LONG value2) override;
    void STDMETHODCALLTYPE Log(int level, const char* sourceFile, const wchar_t* moduleFile, int line,
                               const char* method, const wchar_t* text) override;
    void STDMETHODCALLTYPE LogAutomation(int level, const char* sourceFile, const wchar_t* moduleFile,
                                         int line, const char* method, const wchar_t* text) override;
    bool STDMETHODCALLTYPE IsLogLevelEnabled(int level) override;
    bool STDMETHODCALLTYPE IsAutomationMode() override;
    DWORD STDMETHODCALLTYPE NewId() override;
    void STDMETHODCALLTYPE Reserved16() override {}
    void STDMETHODCALLTYPE Reserved17() override {}
    void STDMETHODCALLTYPE Reserved18() override {}
    void STDMETHODCALLTYPE Reserved19() override {}
    void STDMETHODCALLTYPE Reserved20() override {}
    void STDMETHODCALLTYPE SetInstantMessagingEnabled(bool enabled) override;
    void STDMETHODCALLTYPE SetProductMode(BSTR mode) override;
    BSTR STDMETHODCALLTYPE GetProductMode() override;
    WORD STDMETHODCALLTYPE GetUILanguage() override;
    void STDMETHODCALLTYPE Reserved25() override {}
    void STDMETHODCALLTYPE Reserved26() override {}
    void STDMETHODCALLTYPE Reserved27() override {}
    void STDMETHODCALLTYPE Reserved28() override {}
    BSTR STDMETHODCALLTYPE GetProductName() override;
    BSTR STDMETHODCALLTYPE GetProductDisplayName() override;
    HRESULT STDMETHODCALLTYPE GetHostIcon(BSTR name, HINSTANCE* module, UINT* resourceId) override;
    void STDMETHODCALLTYPE Reserved32() override {}
    LONG_PTR STDMETHODCALLTYPE GetLayoutLoadValue() override;
    void STDMETHODCALLTYPE SendPayload(std::shared_ptr<QuelvoSelectionContextStruct> payload,
                                       BSTR text) override;
    void STDMETHODCALLTYPE StartProblemReport(int theme, int trigger) override;
    void STDMETHODCALLTYPE NotifyHubWindow(int notice) override;
    void STDMETHODCALLTYPE SendAnalyticsEvent(BSTR category, BSTR event,
                                              const std::vector<std::wstring>& texts) override;
    void STDMETHODCALLTYPE Reserved38() override {}
    void STDMETHODCALLTYPE Reserved39() override {}
    void STDMETHODCALLTYPE Reserved40() override {}
    void STDMETHODCALLTYPE SetAccountText(BSTR text) override;
    void STDMETHODCALLTYPE GetProductVersion(ProductVersionRecord* record, SYSTEMTIME* buildDate) override;
    BSTR STDMETHODCALLTYPE GetVersionText() override;
    void STDMETHODCALLTYPE SetLastLogFlushResult(BSTR result) override;
    void STDMETHODCALLTYPE Reserved45() override {}
    void STDMETHODCALLTYPE Reserved46() override {}
    void STDMETHODCALLTYPE Reserved47() override {}
    void STDMETHODCALLTYPE Reserved48() override {}
    void STDMETHODCALLTYPE Reserved49() override {}
    void STDMETHODCALLTYPE SetAnalyticsServer(BSTR url) override;
    void STDMETHODCALLTYPE SetAnalyticsEventListSize(ULONG size) override;
    void STDMETHODCALLTYPE NotifySignedIn(BSTR value) override;
    void STDMETHODCALLTYPE Reserved53() override {}
    void STDMETHODCALLTYPE Reserved54() override {}
    void STDMETHODCALLTYPE Reserved55() override {}
    void STDMETHODCALLTYPE AddDiagnosticsFolder(BSTR folder, BSTR name) override;
    HRESULT STDMETHODCALLTYPE GetNamedValue(BSTR name, ULONGLONG* value) override;

    // --- IMessageBoxHost -------------------------------------------------------------
    HRESULT STDMETHODCALLTYPE ShowMessageBox(UINT boxId, HWND parent, MessageBoxDescriptor descriptor,
                                             bool flag, MESSAGE_RET_CODES* result,
                                             int answerByEvent) override;
    HRESULT STDMETHODCALLTYPE CloseMessageBox(UINT boxId, MESSAGE_RET_CODES result) override;

    // --- IHubHost --------------------------------------------------------------------
    HRESULT STDMETHODCALLTYPE RegisterHub(DWORD hubId, BSTR name, HWND window) override;
    HRESULT STDMETHODCALLTYPE SignOutHub(DWORD hubId) override;
    HRESULT STDMETHODCALLTYPE OnTabActivated(DWORD tabId, DWORD hubId) override;
    HRESULT STDMETHODCALLTYPE OnTabDeactivated(DWORD tabId, DWORD hubId) override;
    HRESULT STDMETHODCALLTYPE TabCreated(DWORD tabId, DWORD hubId, HWND content, HWND second) override;
    HRESULT STDMETHODCALLTYPE TabSelected(DWORD tabId, DWORD hubId,
                                          std::shared_ptr<QuelvoSelectionContextStruct> context) override;
    HRESULT STDMETHODCALLTYPE PlaceContent(HWND window, DWORD hubId, HWND hostArea) override;

    // --- ISearchAreaHost -------------------------------------------------------------
    HRESULT STDMETHODCALLTYPE RegisterSearchArea(DWORD areaId, HWND window, BSTR name, BSTR prompt, int kind,
                                                 int, DWORD, DWORD, int, HWND overlay, int) override;
    HRESULT STDMETHODCALLTYPE Reserved4() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Reserved5() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE
    PopulateSearchBox(DWORD areaId, std::shared_ptr<QuelvoSelectionContextStruct> context) override;
    HRESULT STDMETHODCALLTYPE FocusSearchBox(DWORD areaId, int focus) override;
    HRESULT STDMETHODCALLTYPE SetPromptText(DWORD areaId, const wchar_t* prompt, const char* narrow) override;
    HRESULT STDMETHODCALLTYPE SetSearchBoxRect(DWORD areaId, LONG left, LONG top, LONG right,
                                               LONG bottom) override;

    // --- IQuelvoShellMenu (the host's menus, to which the plug-in adds its items) -----
    HRESULT STDMETHODCALLTYPE addMenu(DWORD menuId, BSTR menuName, DWORD itemId, BSTR commandName, BSTR label,
                                      BOOL checked, BOOL enabled, BSTR subMenuName, BSTR groupName,
                                      DWORD extra) override;
    HRESULT STDMETHODCALLTYPE addMenuItems(DWORD menuId, BSTR menuName, BSTR firstText, BSTR secondText,
                                           BOOL firstFlag, BOOL secondFlag,
                                           std::shared_ptr<MenuItemsStruct> items, BSTR subMenuName,
                                           BSTR groupName, DWORD extra) override;
    HRESULT STDMETHODCALLTYPE updateMenuItem(DWORD menuId, DWORD itemId, BSTR text, BOOL checked,
                                             BOOL enabled) override;
    HRESULT STDMETHODCALLTYPE ShellMenuReserved6(DWORD, DWORD, DWORD) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE updateMenuItemState(DWORD menuId, DWORD itemId, BOOL checked,
                                                  BOOL enabled) override;
    HRESULT STDMETHODCALLTYPE removeMenuItem(DWORD menuId, DWORD itemId) override;

    // --- IQuelvoShellMenuEvents (the host's side of the plug-in's menus) -------------
    HRESULT STDMETHODCALLTYPE onMenuLoaded(DWORD menuId, BSTR menuName,
                                           std::shared_ptr<QuelvoSelectionContextStruct> payload) override;
    HRESULT STDMETHODCALLTYPE onMenuOpening(DWORD menuId, BSTR menuName,
                                            std::shared_ptr<QuelvoSelectionContextStruct> payload) override;
    HRESULT STDMETHODCALLTYPE onMenuClosed(DWORD menuId) override;
    HRESULT STDMETHODCALLTYPE onMenuUnloaded(DWORD menuId) override;
    HRESULT STDMETHODCALLTYPE onMenuCommand(DWORD commandId, DWORD value,
                                            std::shared_ptr<QuelvoSelectionContextStruct> payload,
                                            BSTR originName) override;

    // --- IMenuDrawHost ---------------------------------------------------------------
    HRESULT STDMETHODCALLTYPE MeasureItem(WPARAM wParam, LPARAM lParam) override;
    HRESULT STDMETHODCALLTYPE DrawItem(WPARAM wParam, LPARAM lParam) override;
    // The host's menus know no character: *handled becomes FALSE.
    HRESULT STDMETHODCALLTYPE MenuChar(WPARAM wParam, LPARAM lParam, LRESULT* result, BOOL* handled) override;

    // --- IHubStatusAreaHost ----------------------------------------------------------
    HRESULT STDMETHODCALLTYPE SetStatusAreaWindow(HWND window) override;

    // --- IHubViewHost -----------------------------------------------------------------
    HRESULT STDMETHODCALLTYPE RegisterHubView(DWORD viewId, DWORD reserved) override;
    HRESULT STDMETHODCALLTYPE HubViewReserved4() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE OnStatusBarItemCreated(DWORD paneId, HVEXAWND__* pane) override;

    // --- IProximityHost --------------------------------------------------------------
    HRESULT STDMETHODCALLTYPE AddProximityStatusBar(DWORD id, HWND window, BSTR name) override;
    HRESULT STDMETHODCALLTYPE RemoveProximityStatusBar(DWORD id) override;
    HRESULT STDMETHODCALLTYPE AddProximityNameStrip(DWORD id, HWND window, BSTR name) override;
    HRESULT STDMETHODCALLTYPE RemoveProximityNameStrip(DWORD id) override;

    // --- INotificationCenterHost -----------------------------------------------------
    HRESULT STDMETHODCALLTYPE NotificationCenterReserved3() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE NotificationCenterReserved4() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE AddNotificationStatusBar(DWORD id, HWND window, BSTR name) override;
    HRESULT STDMETHODCALLTYPE RemoveNotificationStatusBar(DWORD id) override;

    // --- IOptionsDialogHost ----------------------------------------------------------
    HRESULT STDMETHODCALLTYPE OptionsDialogReserved3() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE OptionsDialogReserved4() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE OptionsDialogReserved5() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE OptionsDialogReserved6() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE OptionsDialogReserved7() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE OptionsDialogReserved8() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE OptionsDialogReserved9() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE OpenOptionsDialog(BSTR tabName) override;

    // --- ICustomStatusHost -----------------------------------------------------------
    HRESULT STDMETHODCALLTYPE AddCustomStatus() override;

    // --- ISSOSessionHost -------------------------------------------------------------
    HRESULT STDMETHODCALLTYPE Notify() override;

    // --- IDragDropHost (simhost_dock.cpp) -----------------------------------------------
    HRESULT STDMETHODCALLTYPE CanAcceptDrop(VEXADROPINFO* drop, bool* accept) override;
    HRESULT STDMETHODCALLTYPE Drop(VEXADROPINFO* drop) override;

private:
    void* interfaceFor(REFIID riid);
    void record(const char* interfaceName, const char* operation, std::string arguments = {});
    void writeLog(LogLine line);
    MessageBox* findOpenBox(UINT boxId);
    void postQueuedAnswer(UINT boxId);
    IQuelvoShellMenu* shellMenuOwner(DWORD menuId, bool allMenus) const;
    com::Bstr subMenuFor(DWORD menuId, BSTR subMenuName, BSTR commandName) const;
    void keepFiledItem(BSTR subMenuName, const com::Bstr& filed, DWORD itemId);
    template <class Call>
    HRESULT relayToOwner(DWORD menuId, bool allMenus, Call call) const;

    std::shared_ptr<void> m_alive = std::make_shared<int>(0);  // guards steps posted by this host
    std::atomic<ULONG> m_references{0};
    IUnknown* m_plugin = nullptr;
    bool m_automationMode = false;
    std::wstring m_productName = L"Quelvo";
    std::wstring m_productDisplayName = L"Korvath Quelvo";
    LONG_PTR m_layoutLoadValue = 0;
    std::wstring m_productMode = L"default";
    WORD m_uiLanguage = 0x0409;
    ProductVersionRecord m_productVersion{{14, 3, 2, 1017}};
    std::wstring m_versionText = L"(release)";
    std::map<std::wstring, std::pair<HINSTANCE, UINT>, std::less<>> m_hostIcons;
    std::map<std::wstring, ULONGLONG, std::less<>> m_namedValues;
    int m_maxLogLevel = 6;
    DWORD m_nextId = 1;
    MESSAGE_RET_CODES m_waitingAnswer = 1;
    std::optional<MESSAGE_RET_CODES> m_answerDuringShow;
    std::deque<MESSAGE_RET_CODES> m_queuedAnswers;
    HRESULT m_showResult = S_OK;
    std::function<void(const std::string&)> m_logSink;
    std::function<void(const HostCall&)> m_callSink;
    simjournal::BoundedJournal<HostCall> m_calls;
    simjournal::BoundedJournal<LogLine> m_logLines;
    std::vector<MessageBox> m_messageBoxes;
    simjournal::BoundedJournal<std::wstring> m_firedEvents;
    std::function<void(const std::wstring& name)> m_localEventObserver;
    DWORD m_registeredHubId = 0;
    std::vector<IID> m_refused;
    bool m_relayShellMenus = false;
    std::size_t m_shutdownRequests = 0;
    std::map<DWORD, std::wstring> m_pluginMenus;
    std::map<std::wstring, DWORD, std::less<>> m_menuItemIds;
    std::set<DWORD> m_filedItems;  // the plug-in's own items, filed by the service
    bool m_dropAccepted = true;
};

// The host's service-factory provider: answers "QuelvoServiceFactory" with the given
// factory (which may be null) and every other name with null.
class SimProvider final : public IServiceFactoryProvider {
public:
    explicit SimProvider(QarnUnified::ServiceFactory* factory) : m_factory(factory) {}
    QarnUnified::ServiceFactory* GetServiceFactory(BSTR name) override;
    // The names asked for, in order (the last simjournal::kKeptEntries of them).
    const simjournal::BoundedJournal<std::wstring>& requests() const { return m_requests; }

private:
    QarnUnified::ServiceFactory* m_factory;
    simjournal::BoundedJournal<std::wstring> m_requests;
};

}  // namespace host::sim
