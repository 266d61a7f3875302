// SimHost: the drag-and-drop host of the docked window. Each call is recorded with the
// record's address; the answer to CanAcceptDrop is scripted.

#include "callformat.h"
#include "host/sim.h"

namespace host::sim {

void SimHost::setDropAccepted(bool accepted) { m_dropAccepted = accepted; }

HRESULT SimHost::CanAcceptDrop(VEXADROPINFO* drop, bool* accept) {
    record("IDragDropHost", "CanAcceptDrop", Handle(drop));
    if (accept != nullptr) {
        *accept = m_dropAccepted;
    }
    return S_OK;
}

HRESULT SimHost::Drop(VEXADROPINFO* drop) {
    record("IDragDropHost", "Drop", Handle(drop));
    return S_OK;
}

}  // namespace host::sim
