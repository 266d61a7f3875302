#pragma once
// The configuration that the web-view engine gives a new web view, from what it read of
// the framework's configuration and the bootstrap property file. A pure function over
// values.

#include <optional>
#include <string>

#include "webview/webviewconfig.h"

struct Wv2Settings {
    // Whether any configuration was read (the engine has a service factory).
    bool configured = false;
    std::wstring installAutomatically;  // "InstallEdgeRuntimeAutomatically"
    std::wstring downloadLink;          // "EdgeRuntimeDownloadLink"
    std::wstring engineForLogin;        // "BrowserEngineForLogin"
    std::wstring engineForCustomTab;    // "BrowserEngineForCustomTab"
    // "DisableEdgeWebViewUniqueWindowClass": the configuration's value when it is defined
    // there, and the bootstrap file's.
    std::optional<std::wstring> disableUniqueWindowClass;
    std::string bootstrapDisableUniqueWindowClass;
    std::wstring initialUrl;
    std::wstring dataFolder;
    std::wstring language;
};

// The download link handed on when none is configured, or when the configured one is
// not https: a placeholder that reaches nothing.
inline constexpr wchar_t kBuiltInRuntimeDownloadLink[] = L"https://webview-runtime.invalid/download";
inline constexpr wchar_t kUniqueWindowClassArgument[] = L"--edge-webview-unique-window-class";

zwv::WebViewConfig MakeWebViewConfig(const Wv2Settings& settings);
