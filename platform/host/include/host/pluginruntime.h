#pragma once
// The host's plug-in runtime, handed to the plug-in by initPlugin. Its operations keep
// their positions after IUnknown's three; positions the plug-in never calls are
// reserved slots.

#include "com/bstr.h"
#include "com/unknown.h"
#include "win32/types.h"

#include <memory>
#include <string>
#include <vector>

struct QuelvoSelectionContextStruct;

// The four numbers of the product's version as the runtime reports them.
struct ProductVersionRecord {
    DWORD numbers[4] = {};
};

struct IPluginRuntime : IUnknown {
    virtual void STDMETHODCALLTYPE ShutdownClient(bool robust) = 0;                          // 3
    virtual void STDMETHODCALLTYPE ReadyForCleanup() = 0;                                    // 4
    virtual void STDMETHODCALLTYPE SignOutCompleted() = 0;                                   // 5
    virtual void STDMETHODCALLTYPE Relaunch() = 0;                                           // 6
    virtual void STDMETHODCALLTYPE NotifyLoginCompleted() = 0;                               // 7
    virtual void STDMETHODCALLTYPE NotifyLoginStarted() = 0;                                 // 8
    virtual void STDMETHODCALLTYPE BroadcastMessage(BSTR message) = 0;                       // 9
    virtual void STDMETHODCALLTYPE FireLocalEvent(BSTR name, LONG value1, LONG value2) = 0;  // 10
    virtual void STDMETHODCALLTYPE Log(int level, const char* sourceFile, const wchar_t* moduleFile, int line,
                                       const char* method, const wchar_t* text) = 0;  // 11
    virtual void STDMETHODCALLTYPE LogAutomation(int level, const char* sourceFile, const wchar_t* moduleFile,
                                                 int line, const char* method,
                                                 const wchar_t* text) = 0;  // 12
    virtual bool STDMETHODCALLTYPE IsLogLevelEnabled(int level) = 0;        // 13
    virtual bool STDMETHODCALLTYPE IsAutomationMode() = 0;                  // 14
    virtual DWORD STDMETHODCALLTYPE NewId() = 0;                            // 15
    virtual void STDMETHODCALLTYPE Reserved16() = 0;
    virtual void STDMETHODCALLTYPE Reserved17() = 0;
    virtual void STDMETHODCALLTYPE Reserved18() = 0;
    virtual void STDMETHODCALLTYPE Reserved19() = 0;
    virtual void STDMETHODCALLTYPE Reserved20() = 0;
    virtual void STDMETHODCALLTYPE SetInstantMessagingEnabled(bool enabled) = 0;  // 21
    virtual void STDMETHODCALLTYPE SetProductMode(BSTR mode) = 0;                 // 22
    // 23: the product mode the client runs in (the text slot 22 gave it); caller frees.
    virtual BSTR STDMETHODCALLTYPE GetProductMode() = 0;
    // 24: the language of the client's user interface, a 16-bit language id (the primary
    // language in the low ten bits).
    virtual WORD STDMETHODCALLTYPE GetUILanguage() = 0;
    virtual void STDMETHODCALLTYPE Reserved25() = 0;
    virtual void STDMETHODCALLTYPE Reserved26() = 0;
    virtual void STDMETHODCALLTYPE Reserved27() = 0;
    virtual void STDMETHODCALLTYPE Reserved28() = 0;
    virtual BSTR STDMETHODCALLTYPE GetProductName() = 0;         // 29: caller frees
    virtual BSTR STDMETHODCALLTYPE GetProductDisplayName() = 0;  // 30: caller frees
    virtual HRESULT STDMETHODCALLTYPE GetHostIcon(BSTR name, HINSTANCE* module, UINT* resourceId) = 0;  // 31
    virtual void STDMETHODCALLTYPE Reserved32() = 0;
    virtual LONG_PTR STDMETHODCALLTYPE GetLayoutLoadValue() = 0;  // 33
    virtual void STDMETHODCALLTYPE SendPayload(std::shared_ptr<QuelvoSelectionContextStruct> payload,
                                               BSTR text) = 0;                      // 34
    virtual void STDMETHODCALLTYPE StartProblemReport(int theme, int trigger) = 0;  // 35
    virtual void STDMETHODCALLTYPE NotifyHubWindow(int notice) = 0;                 // 36
    virtual void STDMETHODCALLTYPE SendAnalyticsEvent(BSTR category, BSTR event,
                                                      const std::vector<std::wstring>& texts) = 0;  // 37
    virtual void STDMETHODCALLTYPE Reserved38() = 0;
    virtual void STDMETHODCALLTYPE Reserved39() = 0;
    virtual void STDMETHODCALLTYPE Reserved40() = 0;
    virtual void STDMETHODCALLTYPE SetAccountText(BSTR text) = 0;  // 41
    // 42: the product's version numbers (the fourth is the build number) and the date of
    // the build; either pointer may be null.
    virtual void STDMETHODCALLTYPE GetProductVersion(ProductVersionRecord* record, SYSTEMTIME* buildDate) = 0;
    // 43: the runtime's own version text (for example "(4.2.1 release)"); caller frees.
    virtual BSTR STDMETHODCALLTYPE GetVersionText() = 0;
    virtual void STDMETHODCALLTYPE SetLastLogFlushResult(BSTR result) = 0;  // 44
    virtual void STDMETHODCALLTYPE Reserved45() = 0;
    virtual void STDMETHODCALLTYPE Reserved46() = 0;
    virtual void STDMETHODCALLTYPE Reserved47() = 0;
    virtual void STDMETHODCALLTYPE Reserved48() = 0;
    virtual void STDMETHODCALLTYPE Reserved49() = 0;
    virtual void STDMETHODCALLTYPE SetAnalyticsServer(BSTR url) = 0;           // 50
    virtual void STDMETHODCALLTYPE SetAnalyticsEventListSize(ULONG size) = 0;  // 51
    virtual void STDMETHODCALLTYPE NotifySignedIn(BSTR value) = 0;             // 52
    virtual void STDMETHODCALLTYPE Reserved53() = 0;
    virtual void STDMETHODCALLTYPE Reserved54() = 0;
    virtual void STDMETHODCALLTYPE Reserved55() = 0;
    virtual void STDMETHODCALLTYPE AddDiagnosticsFolder(BSTR folder, BSTR name) = 0;  // 56
    // The host's value of that name (the sign-in screens ask for their logo picture this
    // way); a negative result when the host has none, the value then 0.
    virtual HRESULT STDMETHODCALLTYPE GetNamedValue(BSTR name, ULONGLONG* value) = 0;  // 57

protected:
    ~IPluginRuntime() = default;
};
