/*
 * Reads one optional argument to choose the kind of sign-out, passes it to the system service if
 * that is found, then reports completion to the runtime.
 */
#include "module/logoutcommand.h"

#include "common/globalconstants.h"
#include "common/servicelookup.h"
#include "quelvoutils/configutils.h"

void LogoutCommand::execute(std::shared_ptr<QuelvoSelectionContextStruct> context) {
    // A null context or factory leaves this null, which skips the service call below.
    const com::Bstr* fastLogin = context && m_serviceFactory != nullptr
                                     ? context->FindProperty(CommandArguments::ArgumentFastLogin)
                                     : nullptr;
    if (fastLogin != nullptr && !fastLogin->IsNull()) {
        if (const std::shared_ptr<QarnUnified::SystemService> system = GetSystemService(m_serviceFactory)) {
            system->signOut(fastLogin->View() == quelvoutils::ConfigUtils::TRUEStr);
        }
    }
    m_runtime->SignOutCompleted();
}

std::string LogoutCommand::getName() const { return CommandNames::RequestLogout; }
