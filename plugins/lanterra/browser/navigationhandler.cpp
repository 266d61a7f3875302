/*
 * A zero completion code and a completed navigation share one completion call, so it may run twice
 * for the same handler.
 */
#include "browser/navigationhandler.h"

void NavigationHandler::OnComplete(long code, std::string /*message*/) {
    if (code == 0) {
        Complete();
    }
}

long NavigationHandler::OnNavigationCompleted(const std::wstring& /*url*/, long /*status*/) {
    Complete();
    return 0;
}

void NavigationHandler::Complete() {
    if (m_completion) {
        m_completion(shared_from_this());
    }
}
