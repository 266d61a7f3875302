/*
 * Turns each check or installation into one call to BackEndState, which picks the answer and
 * records the request, and then passes that answer to the callback.
 */
#include "installerimpl.h"

#include "backendstate.h"

namespace webviewbackend {

bool InstallerImpl::IsRuntimeUsable() { return BackEndState::instance().runtimeUsable(); }

void InstallerImpl::CheckRuntime(bool installAutomatically, const std::wstring& downloadLink,
                                 wv2::CodeCallback status) {
    const int answer = BackEndState::instance().takeRuntimeStatus(installAutomatically, downloadLink);
    // A null callback is allowed; the check has still used up a scripted status by then.
    if (status) {
        status(answer);
    }
}

void InstallerImpl::InstallRuntime(wv2::CodeCallback result) {
    const int answer = BackEndState::instance().install();
    if (result) {
        result(answer);
    }
}

}  // namespace webviewbackend
