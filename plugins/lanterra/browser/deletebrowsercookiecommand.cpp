/*
 * Carries a cookie deletion request from the calling plug-in to the browser controller.
 */
#include "browser/deletebrowsercookiecommand.h"

#include <vector>

#include "browser/browsercontroller.h"
#include "common/globalconstants.h"
#include "common/quelvoselectioncontextstruct.h"
#include "common/uithreaddispatch.h"

void DeleteBrowserCookieCommand::execute(std::shared_ptr<QuelvoSelectionContextStruct> context) {
    const std::vector<std::string>* urls = context ? FindCommandArgument(*context) : nullptr;
    if (urls == nullptr) {
        return;
    }
    // The lambda owns its copy because the caller's vector may be gone when the UI thread runs it.
    DispatchToUiThread(m_controller,
                       [copy = *urls](BrowserController& controller) { controller.DeleteCookies(copy); });
}

std::string DeleteBrowserCookieCommand::getName() const { return CommandNames::DeleteBrowserCookie; }
