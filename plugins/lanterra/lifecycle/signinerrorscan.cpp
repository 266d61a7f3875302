/*
 * Walks the error list once, skipping null entries; a null list gives the defaults, which show the
 * sign-in screen.
 */
#include "lifecycle/signinerrorscan.h"

namespace {

constexpr int kForcedSignOutCategory = 2;
constexpr int kCheckEmailCode = 1210;

}  // namespace

SignInErrorScan ScanSignInErrors(const QarnUnified::ServiceEventList& errors) {
    SignInErrorScan scan;
    if (!errors) {
        return scan;
    }
    for (const std::shared_ptr<QarnUnified::ServiceEvent>& error : *errors) {
        if (!error) {
            continue;
        }
        if (error->getCategory() == kForcedSignOutCategory) {
            scan.forcedSignOut = true;
            // showSignIn keeps its default of true: a 1210 followed by a category 2 gives one
            // check-e-mail show and the sign-in screen as well.
            return scan;
        }
        if (error->getCode() == kCheckEmailCode) {
            ++scan.checkEmailShows;
        }
    }
    scan.showSignIn = scan.checkEmailShows == 0;
    return scan;
}
