// SimHost: the host's notice of the single-sign-on session. The call is recorded and
// succeeds.

#include "host/sim.h"

namespace host::sim {

HRESULT SimHost::Notify() {
    record("ISSOSessionHost", "Notify");
    return S_OK;
}

}  // namespace host::sim
