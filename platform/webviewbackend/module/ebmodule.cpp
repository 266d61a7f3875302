// A back-end module: the three exports, which hand every request to the back end's own
// library, naming the module by its label (WEBVIEW_BACKEND_LABEL). Built once as the web
// view's back end beside the plug-in's library and, by the tests, as variants: another
// identifier (WEBVIEW_BACKEND_ID), no "DllEBGetId" (WEBVIEW_BACKEND_WITHOUT_ID), no
// "DllEBGetClassObject" (WEBVIEW_BACKEND_WITHOUT_CLASS), or one that never serves the
// class (WEBVIEW_BACKEND_REFUSES).

#include "webviewbackend/module.h"
#include "webviewcontract/exports.h"

#if !defined(WEBVIEW_BACKEND_ID) || !defined(WEBVIEW_BACKEND_LABEL)
#error "WEBVIEW_BACKEND_ID and WEBVIEW_BACKEND_LABEL name the module"
#endif

#define WEBVIEW_BACKEND_EXPORT extern "C" __attribute__((visibility("default")))

WEBVIEW_BACKEND_EXPORT GUID DllEBGetId();
WEBVIEW_BACKEND_EXPORT int DllEBGetClassObject(GUID classId, GUID interfaceId, void** object);
WEBVIEW_BACKEND_EXPORT int DllEBCanUnloadNow();

namespace {

constexpr GUID kModuleId = MakeGuid(WEBVIEW_BACKEND_ID);

#ifdef WEBVIEW_BACKEND_REFUSES
constexpr bool kServes = false;
#else
constexpr bool kServes = true;
#endif

__attribute__((constructor)) void Attached() { webviewbackend::ModuleAttached(WEBVIEW_BACKEND_LABEL); }
__attribute__((destructor)) void Detached() { webviewbackend::ModuleDetached(WEBVIEW_BACKEND_LABEL); }

}  // namespace

#ifndef WEBVIEW_BACKEND_WITHOUT_ID
WEBVIEW_BACKEND_EXPORT GUID DllEBGetId() { return kModuleId; }
#endif

#ifndef WEBVIEW_BACKEND_WITHOUT_CLASS
WEBVIEW_BACKEND_EXPORT int DllEBGetClassObject(GUID classId, GUID interfaceId, void** object) {
    return webviewbackend::ServeClassObject(WEBVIEW_BACKEND_LABEL, classId, interfaceId, object, kServes);
}
#endif

WEBVIEW_BACKEND_EXPORT int DllEBCanUnloadNow() { return webviewbackend::CanUnloadNow(WEBVIEW_BACKEND_LABEL); }
