/*
 * Passes a key's pressed state on to the shared input state.
 */
#include "win32/keystatesim.h"

#include "inputstate.h"

namespace win32::sim {

void setKeyDown(UINT key, bool down) { InputState::instance().setDown(key, down); }

}  // namespace win32::sim
