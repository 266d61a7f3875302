/*
 * Settles which engine the login uses from one setting kept in two places.
 * readBrowserEngineForLogin fetches both texts, and BrowserEngineFromSettings decides between them
 * without touching either source.
 */
#include "browser/browserengine.h"

#include "common/globalconstants.h"
#include "plekcoreutils/fileutils.h"
#include "plekcoreutils/propertyfileutil.h"
#include "plekcoreutils/stringutils.h"

int BrowserEngineFromSettings(std::string_view bootstrapText, const std::optional<std::wstring>& configText) {
    using PlekCoreUtils::caseInsensitiveStringCompare;
    int engine = BrowserEngine::InternetExplorer;
    if (caseInsensitiveStringCompare(bootstrapText, "CHROME") == 0) {
        engine = BrowserEngine::Cef;
    } else if (caseInsensitiveStringCompare(bootstrapText, "EDGE") == 0) {
        engine = BrowserEngine::WebView2;
    }
    // A missing configuration text and an unknown one end alike: with "EDGE" in the file both give
    // 3, whereas the text "ie" gives 2.
    if (!configText) {
        return engine;
    }
    if (caseInsensitiveStringCompare(*configText, L"CHROME") == 0) {
        return BrowserEngine::Cef;
    }
    if (caseInsensitiveStringCompare(*configText, L"EDGE") == 0) {
        return BrowserEngine::WebView2;
    }
    // Tested although it is the default: with "CHROME" in the file, falling through would return 1
    // instead of 2.
    if (caseInsensitiveStringCompare(*configText, L"IE") == 0) {
        return BrowserEngine::InternetExplorer;
    }
    return engine;
}

int readBrowserEngineForLogin(const std::shared_ptr<QarnUnified::ConfigService>& config) {
    const PlekCoreUtils::PropertyFileUtil bootstrap(PlekCoreUtils::FileUtils::getBootstrapFilePath());
    // Stays empty without a configuration service or without a value for the key.
    std::optional<std::wstring> configText;
    if (config) {
        if (const std::shared_ptr<QarnUnified::ConfigValue> value =
                config->getConfigValue(ConfigKeys::BrowserEngineForLogin)) {
            configText = value->getValue();
        }
    }
    return BrowserEngineFromSettings(
        bootstrap.getValue(PlekCoreUtils::toString(ConfigKeys::BrowserEngineForLogin)), configText);
}
