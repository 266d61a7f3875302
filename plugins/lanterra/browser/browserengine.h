#pragma once
// The engines of the single-sign-on browser and the choice among them by the settings.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "qarn/configservice.h"

// A 32-bit number naming an engine; 0 while none is chosen.
namespace BrowserEngine {
inline constexpr int None = 0;
inline constexpr int Cef = 1;
inline constexpr int InternetExplorer = 2;  // the default
inline constexpr int WebView2 = 3;
}  // namespace BrowserEngine

// The framework's caller that always gets CEF when it asks first.
inline constexpr int kCefCallerId = 4000;

// The engine that the two texts of "BrowserEngineForLogin" give, each compared without
// regard to case: the bootstrap file's ("CHROME" 1, "EDGE" 3, else 2), then, overriding
// it, the configuration's when it is "CHROME", "EDGE" or "IE" (2); any other
// configuration text, and none, leave the file's choice.
int BrowserEngineFromSettings(std::string_view bootstrapText, const std::optional<std::wstring>& configText);

// The engine the bootstrap property file and the configuration (which may be missing)
// give now; the file is read anew on every call.
int readBrowserEngineForLogin(const std::shared_ptr<QarnUnified::ConfigService>& config);
