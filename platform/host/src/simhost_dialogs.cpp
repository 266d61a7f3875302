// SimHost: the host interfaces that open the host's own dialogs (the options dialog and
// the prompt for a new custom status). Each call is recorded and succeeds.

#include "callformat.h"
#include "host/sim.h"

namespace host::sim {

HRESULT SimHost::OpenOptionsDialog(BSTR tabName) {
    record("IOptionsDialogHost", "OpenOptionsDialog", Quoted(tabName));
    return S_OK;
}

HRESULT SimHost::AddCustomStatus() {
    record("ICustomStatusHost", "AddCustomStatus");
    return S_OK;
}

}  // namespace host::sim
