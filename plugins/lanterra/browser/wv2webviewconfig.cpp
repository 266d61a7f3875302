#include "browser/wv2webviewconfig.h"

#include "plekcoreutils/stringutils.h"

namespace {

using PlekCoreUtils::caseInsensitiveStringCompare;

bool IsTrue(std::wstring_view text) { return caseInsensitiveStringCompare(text, L"TRUE") == 0; }
bool IsEdge(std::wstring_view text) { return caseInsensitiveStringCompare(text, L"EDGE") == 0; }

// A link the installer is handed must come over https; anything else gives way to the
// placeholder.
std::wstring DownloadLinkOf(const Wv2Settings& settings) {
    if (!settings.configured) {
        return {};
    }
    constexpr std::wstring_view kHttps = L"https://";
    const std::wstring& link = settings.downloadLink;
    if (link.size() > kHttps.size() &&
        caseInsensitiveStringCompare(std::wstring_view(link).substr(0, kHttps.size()), kHttps) == 0) {
        return link;
    }
    return kBuiltInRuntimeDownloadLink;
}

// Defined in the configuration, its value decides; else a non-empty value of the
// bootstrap file; else the argument is added.
bool AddsUniqueWindowClass(const Wv2Settings& settings) {
    if (!settings.configured) {
        return true;
    }
    if (settings.disableUniqueWindowClass) {
        return !IsTrue(*settings.disableUniqueWindowClass);
    }
    if (!settings.bootstrapDisableUniqueWindowClass.empty()) {
        return caseInsensitiveStringCompare(settings.bootstrapDisableUniqueWindowClass, "TRUE") != 0;
    }
    return true;
}

}  // namespace

zwv::WebViewConfig MakeWebViewConfig(const Wv2Settings& settings) {
    zwv::WebViewConfig config;
    config.installRuntimeAutomatically = settings.configured && IsTrue(settings.installAutomatically);
    config.runtimeDownloadLink = DownloadLinkOf(settings);
    config.initialUrl = settings.initialUrl;
    config.cacheFolder = settings.dataFolder;
    config.userDataFolder = settings.dataFolder;
    config.skipRuntimeCheck =
        !settings.configured || !(IsEdge(settings.engineForLogin) || IsEdge(settings.engineForCustomTab));
    config.language = settings.language;
    config.browserArguments = AddsUniqueWindowClass(settings) ? kUniqueWindowClassArgument : L"";
    return config;
}
