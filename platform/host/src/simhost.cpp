/*
 * Plays the host towards a plug-in: one object implements the host interfaces, writes most calls
 * it receives to a journal as text, and answers from values set beforehand. QueryInterface hands
 * out the matching base through interfaceFor. Two paths lead back to the plug-in, both through
 * m_plugin: FireLocalEvent posts to the UI queue, while answerMessageBox calls straight in. Calls,
 * log lines, fired events and message boxes are kept in separate lists, so each can be examined on
 * its own.
 */
#include <algorithm>
#include <sstream>

#include "callformat.h"
#include "com/bstrholder.h"
#include "host/quelvomessageboxevents.h"
#include "host/quelvoplugin.h"
#include "host/sim.h"
#include "plekcoreutils/stringutils.h"
#include "win32/uiqueue.h"

namespace host::sim {

// The 3 extra characters are the dot and the two brackets: IHubHost, SignOutHub and 7 give
// IHubHost.SignOutHub(7), which is 8 + 10 + 1 + 3 = 22 characters.
std::string HostCall::text() const {
    std::string text;
    text.reserve(interfaceName.size() + operation.size() + arguments.size() + 3);
    text += interfaceName;
    text += '.';
    text += operation;
    text += '(';
    text += arguments;
    text += ')';
    return text;
}

// Shows level, method and text only, as in "[2] Start: ready"; the source file, line number and
// automation mark stay in the record.
std::string LogLine::readable() const {
    std::ostringstream out;
    out << "[" << level << "] " << method.view() << ": " << PlekCoreUtils::toString(this->text.view());
    return out.str();
}

SimHost::SimHost() = default;
SimHost::~SimHost() = default;

void SimHost::attachPlugin(IUnknown* plugin) { m_plugin = plugin; }
// From here on, local events still waiting in the queue are dropped on delivery, and
// answerMessageBox returns E_NOINTERFACE.
void SimHost::detachPlugin() { m_plugin = nullptr; }
void SimHost::setAutomationMode(bool on) { m_automationMode = on; }
void SimHost::setProductName(std::wstring name) { m_productName = std::move(name); }
void SimHost::setProductDisplayName(std::wstring name) { m_productDisplayName = std::move(name); }
void SimHost::setLayoutLoadValue(LONG_PTR value) { m_layoutLoadValue = value; }
void SimHost::setCurrentProductMode(std::wstring mode) { m_productMode = std::move(mode); }
void SimHost::setUILanguage(WORD languageId) { m_uiLanguage = languageId; }
void SimHost::setMaxLogLevel(int level) { m_maxLogLevel = level; }
void SimHost::setLogSink(std::function<void(const std::string&)> sink) { m_logSink = std::move(sink); }
void SimHost::setCallSink(std::function<void(const HostCall&)> sink) { m_callSink = std::move(sink); }
// Used for boxes shown with answerByEvent 0, whose caller gets the answer through the result
// pointer.
void SimHost::setWaitingAnswer(MESSAGE_RET_CODES answer) { m_waitingAnswer = answer; }
// Used for boxes answered by event: with a value, the plug-in gets its answer before
// ShowMessageBox returns; without one, postQueuedAnswer takes over.
void SimHost::setAnswerDuringShow(std::optional<MESSAGE_RET_CODES> answer) { m_answerDuringShow = answer; }
// Only a failure code has an effect: ShowMessageBox then returns it and keeps no box. With any
// success code it goes on and returns S_OK.
void SimHost::setShowMessageBoxResult(HRESULT result) { m_showResult = result; }

// Builds new texts on each call, so the result stays valid after clearJournal.
std::vector<std::string> SimHost::callTexts() const {
    std::vector<std::string> texts;
    for (const HostCall& call : m_calls) {
        texts.push_back(call.text());
    }
    return texts;
}

// Message boxes, the shutdown count, the id counter and the registered hub id are kept, so a box
// that is open before clearing can still be answered or closed afterwards.
void SimHost::clearJournal() {
    m_calls.clear();
    m_logLines.clear();
    m_firedEvents.clear();
}

void SimHost::record(const char* interfaceName, const char* operation, std::string arguments) {
    HostCall call{interfaceName, operation, std::move(arguments)};
    // The sink has to run first because the call is moved into the journal below. While it runs,
    // callTexts() does not contain this call yet.
    if (m_callSink) {
        m_callSink(call);
    }
    m_calls.push_back(std::move(call));
}

HRESULT SimHost::QueryInterface(REFIID riid, void** object) {
    if (object == nullptr) {
        return E_POINTER;
    }
    *object = interfaceFor(riid);
    // The null is already stored in the caller's pointer, as COM requires of a failed query, and
    // no reference has been counted.
    if (*object == nullptr) {
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

// The result is a void pointer, so the cast to the exact base must happen here: each base has its
// own function table, and a plain this would lead calls into the wrong one. A new host interface
// needs its own entry in this chain.
void* SimHost::interfaceFor(REFIID riid) {
    // Answered before the refused list is looked at, so IUnknown cannot be withdrawn. It is the
    // same pointer each time, which COM relies on to compare object identity.
    if (riid == IID_IUnknown) {
        return static_cast<IPluginRuntime*>(this);
    }
    if (std::find(m_refused.begin(), m_refused.end(), riid) != m_refused.end()) {
        return nullptr;
    }
    if (riid == IMessageBoxHost::iid) {
        return static_cast<IMessageBoxHost*>(this);
    }
    if (riid == IHubHost::iid) {
        return static_cast<IHubHost*>(this);
    }
    if (riid == ISearchAreaHost::iid) {
        return static_cast<ISearchAreaHost*>(this);
    }
    if (riid == IQuelvoShellMenu::iid) {
        return static_cast<IQuelvoShellMenu*>(this);
    }
    if (riid == IQuelvoShellMenuEvents::iid) {
        return static_cast<IQuelvoShellMenuEvents*>(this);
    }
    if (riid == IMenuDrawHost::iid) {
        return static_cast<IMenuDrawHost*>(this);
    }
    if (riid == IHubStatusAreaHost::iid) {
        return static_cast<IHubStatusAreaHost*>(this);
    }
    if (riid == IHubViewHost::iid) {
        return static_cast<IHubViewHost*>(this);
    }
    if (riid == IProximityHost::iid) {
        return static_cast<IProximityHost*>(this);
    }
    if (riid == INotificationCenterHost::iid) {
        return static_cast<INotificationCenterHost*>(this);
    }
    if (riid == IOptionsDialogHost::iid) {
        return static_cast<IOptionsDialogHost*>(this);
    }
    if (riid == ICustomStatusHost::iid) {
        return static_cast<ICustomStatusHost*>(this);
    }
    if (riid == IDragDropHost::iid) {
        return static_cast<IDragDropHost*>(this);
    }
    if (riid == ISSOSessionHost::iid) {
        return static_cast<ISSOSessionHost*>(this);
    }
    return nullptr;
}

// Removing the id first keeps it in the list at most once, so refusing twice and offering once
// makes the interface available again. Pointers handed out earlier keep working; only later
// queries are affected.
void SimHost::setInterfaceOffered(REFIID iid, bool offered) {
    std::erase(m_refused, iid);
    if (!offered) {
        m_refused.push_back(iid);
    }
}

// The host object lives as long as its owner (the test or the simulated client); the
// count only shows whether the plug-in released every reference it took.
ULONG SimHost::AddRef() { return ++m_references; }
// Reaching zero deletes nothing, unlike in an ordinary COM object.
ULONG SimHost::Release() { return --m_references; }

// --- IPluginRuntime -----------------------------------------------------------------

void SimHost::ShutdownClient(bool robust) {
    record("IPluginRuntime", "ShutdownClient", robust ? "true" : "false");
    // The request is only counted; nothing is torn down here.
    ++m_shutdownRequests;
}
void SimHost::ReadyForCleanup() { record("IPluginRuntime", "ReadyForCleanup"); }
void SimHost::SignOutCompleted() { record("IPluginRuntime", "SignOutCompleted"); }
void SimHost::Relaunch() { record("IPluginRuntime", "Relaunch"); }
void SimHost::NotifyLoginCompleted() { record("IPluginRuntime", "NotifyLoginCompleted"); }
void SimHost::NotifyLoginStarted() { record("IPluginRuntime", "NotifyLoginStarted"); }

void SimHost::BroadcastMessage(BSTR message) {
    record("IPluginRuntime", "BroadcastMessage", Quoted(message));
}

// A local event comes back to the plug-in through processLocalEvent, after the current
// message, as the real host passes it back.
void SimHost::FireLocalEvent(BSTR name, LONG value1, LONG value2) {
    // Copied because the posted function runs after this call has returned, when the caller's BSTR
    // may already be freed.
    const std::wstring eventName(com::Bstr(name).View());
    record("IPluginRuntime", "FireLocalEvent", Arguments(Quoted(name), value1, value2));
    m_firedEvents.push_back(eventName);
    // Runs within the plug-in's own call, before the event is posted, and finds the name already
    // in m_firedEvents.
    if (m_localEventObserver) {
        m_localEventObserver(eventName);
    }
    // The weak pointer tells whether the host still exists when the queue gets to this function,
    // and it has to be tested before m_plugin, which is read through this. The plug-in is looked
    // up on delivery, not when the event is fired, so detaching in between drops the event.
    win32::uiqueue::post([this, alive = std::weak_ptr<void>(m_alive), eventName, value1, value2] {
        if (alive.expired() || m_plugin == nullptr) {
            return;
        }
        IQuelvoPlugin* plugin = nullptr;
        if (FAILED(m_plugin->QueryInterface(IQuelvoPlugin::iid, reinterpret_cast<void**>(&plugin)))) {
            return;
        }
        const com::Bstr eventBstr(eventName);
        plugin->processLocalEvent(eventBstr.Get(), value1, value2);
        // Balances the reference from the query above; the event BSTR lives until the end of this
        // function, so it outlasts the call.
        plugin->Release();
    });
}

// The sink gets its text before the line is moved into the list.
void SimHost::writeLog(LogLine line) {
    if (m_logSink) {
        m_logSink(line.readable());
    }
    m_logLines.push_back(std::move(line));
}

void SimHost::Log(int level, const char* sourceFile, const wchar_t* /*moduleFile*/, int line,
                  const char* method, const wchar_t* text) {
    // The final false marks an ordinary line; LogAutomation stores true there, and both kinds
    // share one list in order of arrival.
    writeLog(LogLine{level, simjournal::SharedText(sourceFile), line, simjournal::SharedText(method),
                     simjournal::SharedWideText(text), false});
}

void SimHost::LogAutomation(int level, const char* sourceFile, const wchar_t* /*moduleFile*/, int line,
                            const char* method, const wchar_t* text) {
    writeLog(LogLine{level, simjournal::SharedText(sourceFile), line, simjournal::SharedText(method),
                     simjournal::SharedWideText(text), true});
}

// The limit is inclusive: with 3, level 3 is enabled and 4 is not. It acts only through this
// question, since Log and LogAutomation keep whatever they are given.
bool SimHost::IsLogLevelEnabled(int level) { return level <= m_maxLogLevel; }

bool SimHost::IsAutomationMode() {
    record("IPluginRuntime", "IsAutomationMode");
    return m_automationMode;
}

DWORD SimHost::NewId() {
    // Returns the value before the increment. With the counter at 5 the caller gets 5, the journal
    // shows NewId(5) although the method takes no argument, and the next id is 6.
    const DWORD id = m_nextId++;
    record("IPluginRuntime", "NewId", std::to_string(id));
    return id;
}

void SimHost::SetInstantMessagingEnabled(bool enabled) {
    record("IPluginRuntime", "SetInstantMessagingEnabled", enabled ? "true" : "false");
}

void SimHost::SetProductMode(BSTR mode) {
    record("IPluginRuntime", "SetProductMode", Quoted(mode));
    // A null BSTR stands for an empty text and must not reach the wstring constructor. The new
    // mode replaces one set through setCurrentProductMode, and GetProductMode returns it from then
    // on.
    m_productMode = mode == nullptr ? std::wstring() : std::wstring(mode, SysStringLen(mode));
}

// Each call allocates a new BSTR that the caller has to free. Like the other plain text getters,
// it leaves no journal entry.
BSTR SimHost::GetProductMode() { return SysAllocString(m_productMode.c_str()); }

WORD SimHost::GetUILanguage() { return m_uiLanguage; }

BSTR SimHost::GetProductName() { return SysAllocString(m_productName.c_str()); }
BSTR SimHost::GetProductDisplayName() { return SysAllocString(m_productDisplayName.c_str()); }

void SimHost::setHostIcon(const std::wstring& name, HINSTANCE module, UINT resourceId) {
    m_hostIcons[name] = {module, resourceId};
}

HRESULT SimHost::GetHostIcon(BSTR name, HINSTANCE* module, UINT* resourceId) {
    record("IPluginRuntime", "GetHostIcon", Quoted(name));
    const auto found = m_hostIcons.find(com::Bstr(name).View());
    // Both outputs are optional. For an unknown name they are still written, as a null module and
    // id 0, next to E_FAIL.
    if (module != nullptr) {
        *module = found != m_hostIcons.end() ? found->second.first : nullptr;
    }
    if (resourceId != nullptr) {
        *resourceId = found != m_hostIcons.end() ? found->second.second : 0;
    }
    return found != m_hostIcons.end() ? S_OK : E_FAIL;
}

LONG_PTR SimHost::GetLayoutLoadValue() { return m_layoutLoadValue; }

void SimHost::SendPayload(std::shared_ptr<QuelvoSelectionContextStruct> payload, BSTR text) {
    record("IPluginRuntime", "SendPayload", Arguments(payload ? "payload" : "null", Quoted(text)));
}

void SimHost::StartProblemReport(int theme, int trigger) {
    record("IPluginRuntime", "StartProblemReport", Arguments(theme, trigger));
}

void SimHost::NotifyHubWindow(int notice) {
    record("IPluginRuntime", "NotifyHubWindow", std::to_string(notice));
}

void SimHost::SendAnalyticsEvent(BSTR category, BSTR event, const std::vector<std::wstring>& texts) {
    std::string arguments = Arguments(Quoted(category), Quoted(event));
    for (const std::wstring& text : texts) {
        // Continues the list with the separator that Arguments uses, because the number of texts
        // varies: category c, event e and texts a and b give "c", "e", "a", "b".
        arguments += ", " + Quoted(text.c_str());
    }
    record("IPluginRuntime", "SendAnalyticsEvent", arguments);
}

void SimHost::SetAccountText(BSTR text) { record("IPluginRuntime", "SetAccountText", Quoted(text)); }

void SimHost::GetProductVersion(ProductVersionRecord* versionRecord, SYSTEMTIME* buildDate) {
    if (versionRecord != nullptr) {
        *versionRecord = m_productVersion;
    }
    // SYSTEMTIME has the weekday before the day of the month, so the 1 is Monday and the 6 is the
    // day; change them together. A fixed value keeps results equal from run to run.
    if (buildDate != nullptr) {
        *buildDate = SYSTEMTIME{2024, 5, 1, 6, 0, 0, 0, 0};
    }
}

BSTR SimHost::GetVersionText() { return SysAllocString(m_versionText.c_str()); }

void SimHost::SetLastLogFlushResult(BSTR result) {
    record("IPluginRuntime", "SetLastLogFlushResult", Quoted(result));
}

void SimHost::SetAnalyticsServer(BSTR url) { record("IPluginRuntime", "SetAnalyticsServer", Quoted(url)); }

void SimHost::SetAnalyticsEventListSize(ULONG size) {
    record("IPluginRuntime", "SetAnalyticsEventListSize", std::to_string(size));
}

void SimHost::NotifySignedIn(BSTR value) { record("IPluginRuntime", "NotifySignedIn", Quoted(value)); }

void SimHost::AddDiagnosticsFolder(BSTR folder, BSTR name) {
    record("IPluginRuntime", "AddDiagnosticsFolder", Arguments(Quoted(folder), Quoted(name)));
}

void SimHost::setNamedValue(const std::wstring& name, ULONGLONG value) { m_namedValues[name] = value; }

HRESULT SimHost::GetNamedValue(BSTR name, ULONGLONG* value) {
    record("IPluginRuntime", "GetNamedValue", Quoted(name));
    const auto found = m_namedValues.find(com::Bstr(name).View());
    // An unknown name and a stored zero both write 0; only the returned code tells them apart.
    if (value != nullptr) {
        *value = found != m_namedValues.end() ? found->second : 0;
    }
    return found != m_namedValues.end() ? S_OK : E_FAIL;
}

// --- IMessageBoxHost ----------------------------------------------------------------

HRESULT SimHost::ShowMessageBox(UINT boxId, HWND parent, MessageBoxDescriptor descriptor, bool flag,
                                MESSAGE_RET_CODES* result, int answerByEvent) {
    // Recorded before the failure check, so refused attempts appear in the journal too, and before
    // the descriptor is moved into the box, while its texts can still be read.
    record("IMessageBoxHost", "ShowMessageBox",
           Arguments(boxId, Handle(parent), Quoted(descriptor.title.Get()), Quoted(descriptor.heading.Get()),
                     Quoted(descriptor.message.Get()), descriptor.kind, descriptor.buttons, descriptor.option,
                     flag ? "true" : "false", answerByEvent));
    if (FAILED(m_showResult)) {
        return m_showResult;
    }
    MessageBox box{boxId, parent, std::move(descriptor), flag, answerByEvent != 0, true, std::nullopt};
    // Zero means that the caller takes the answer from the result pointer: the box is stored
    // already closed and answered. Otherwise it stays open and result is not written.
    if (answerByEvent == 0) {
        box.open = false;
        box.answer = m_waitingAnswer;
        if (result != nullptr) {
            *result = m_waitingAnswer;
        }
    }
    // The box must be in the list before it is answered, because answerMessageBox looks it up
    // there to close it and note the answer.
    m_messageBoxes.push_back(std::move(box));
    if (answerByEvent != 0 && m_answerDuringShow) {
        answerMessageBox(boxId, *m_answerDuringShow);
    } else if (answerByEvent != 0) {
        postQueuedAnswer(boxId);
    }
    return S_OK;
}

// The result code goes only to the journal; the box keeps no answer and the plug-in gets no event.
// An unknown or already closed id gives E_FAIL, so closing the same box twice fails the second
// time.
HRESULT SimHost::CloseMessageBox(UINT boxId, MESSAGE_RET_CODES result) {
    record("IMessageBoxHost", "CloseMessageBox", Arguments(boxId, result));
    MessageBox* box = findOpenBox(boxId);
    if (box == nullptr) {
        return E_FAIL;
    }
    box->open = false;
    return S_OK;
}

// Searches from the newest box back, since closed boxes stay in the list and an id may occur
// again. The pointer leads into the list, so use it before another box is added.
MessageBox* SimHost::findOpenBox(UINT boxId) {
    for (auto it = m_messageBoxes.rbegin(); it != m_messageBoxes.rend(); ++it) {
        if (it->boxId == boxId && it->open) {
            return &*it;
        }
    }
    return nullptr;
}

HRESULT SimHost::answerMessageBox(UINT boxId, MESSAGE_RET_CODES answer) {
    // The box is closed before the plug-in hears of it, so a handler that shows a new box under
    // the same id does not meet the old one. The event is sent even when no open box has this id.
    if (MessageBox* box = findOpenBox(boxId)) {
        box->open = false;
        box->answer = answer;
    }
    if (m_plugin == nullptr) {
        return E_NOINTERFACE;
    }
    IQuelvoMessageBoxEvents* events = nullptr;
    if (FAILED(m_plugin->QueryInterface(IQuelvoMessageBoxEvents::iid, reinterpret_cast<void**>(&events)))) {
        return E_NOINTERFACE;
    }
    // The plug-in hands out its broker without a counted reference, so nothing is released.
    return events->OnMessageBoxResult(boxId, answer);
}

// --- IHubHost -----------------------------------------------------------------------

HRESULT SimHost::RegisterHub(DWORD hubId, BSTR name, HWND window) {
    record("IHubHost", "RegisterHub", Arguments(hubId, Quoted(name), Handle(window)));
    // Only the latest hub id is remembered, and SignOutHub does not reset it.
    m_registeredHubId = hubId;
    return S_OK;
}

HRESULT SimHost::SignOutHub(DWORD hubId) {
    record("IHubHost", "SignOutHub", std::to_string(hubId));
    return S_OK;
}

HRESULT SimHost::OnTabActivated(DWORD tabId, DWORD hubId) {
    record("IHubHost", "OnTabActivated", Arguments(tabId, hubId));
    return S_OK;
}

HRESULT SimHost::OnTabDeactivated(DWORD tabId, DWORD hubId) {
    record("IHubHost", "OnTabDeactivated", Arguments(tabId, hubId));
    return S_OK;
}

HRESULT SimHost::TabCreated(DWORD tabId, DWORD hubId, HWND content, HWND second) {
    record("IHubHost", "TabCreated", Arguments(tabId, hubId, Handle(content), Handle(second)));
    return S_OK;
}

HRESULT SimHost::TabSelected(DWORD tabId, DWORD hubId,
                             std::shared_ptr<QuelvoSelectionContextStruct> context) {
    // Only the presence of the context is recorded, not its content; SendPayload and
    // PopulateSearchBox treat theirs the same way.
    record("IHubHost", "TabSelected", Arguments(tabId, hubId, context ? "context" : "null"));
    return S_OK;
}

HRESULT SimHost::PlaceContent(HWND window, DWORD hubId, HWND hostArea) {
    record("IHubHost", "PlaceContent", Arguments(Handle(window), hubId, Handle(hostArea)));
    return S_OK;
}

// --- ISearchAreaHost ----------------------------------------------------------------

HRESULT SimHost::RegisterSearchArea(DWORD areaId, HWND window, BSTR name, BSTR prompt, int kind, int, DWORD,
                                    DWORD, int, HWND overlay, int) {
    // Six of the eleven arguments are recorded; the unnamed ones leave no trace, so the overlay
    // handle directly follows kind.
    record("ISearchAreaHost", "RegisterSearchArea",
           Arguments(areaId, Handle(window), Quoted(name), Quoted(prompt), kind, Handle(overlay)));
    return S_OK;
}

HRESULT SimHost::PopulateSearchBox(DWORD areaId, std::shared_ptr<QuelvoSelectionContextStruct> context) {
    record("ISearchAreaHost", "PopulateSearchBox", Arguments(areaId, context ? "context" : "null"));
    return S_OK;
}

HRESULT SimHost::FocusSearchBox(DWORD areaId, int focus) {
    record("ISearchAreaHost", "FocusSearchBox", Arguments(areaId, focus));
    return S_OK;
}

HRESULT SimHost::SetPromptText(DWORD areaId, const wchar_t* prompt, const char* /*narrow*/) {
    // The narrow text is left out of the journal, so a difference between the two prompts does not
    // show there.
    record("ISearchAreaHost", "SetPromptText", Arguments(areaId, Quoted(prompt)));
    return S_OK;
}

HRESULT SimHost::SetSearchBoxRect(DWORD areaId, LONG left, LONG top, LONG right, LONG bottom) {
    record("ISearchAreaHost", "SetSearchBoxRect", Arguments(areaId, left, top, right, bottom));
    return S_OK;
}

}  // namespace host::sim
