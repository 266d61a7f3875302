/*
 * Unwraps both secure strings into local buffers that last until the listener returns, so a
 * listener must copy any text it keeps.
 */
#include "browser/navigationreport.h"

void TellNavigationResult(QarnUnified::SSOBrowserListener& listener,
                          QarnUnified::NavigationResultEnum::NavigationResult result,
                          const qarn::SecureString& url, const qarn::SecureString& pageHtml) {
    qarn::SecureBuffer clearUrl;
    url.get(clearUrl);
    qarn::SecureBuffer clearPage;
    pageHtml.get(clearPage);
    listener.OnNavigationResult(result, clearUrl.c_str(), clearPage.c_str());
}
