/*
 * Picks an effect from the held keys, masks it with what the source allows, and then adds copy
 * regardless of the mask.
 */
#include "hubscreen/dock/dockdragresult.h"

#include "win32/dragdrop.h"
#include "win32/messages.h"

DWORD DockDragResult(DWORD allowed, DWORD keys) {
    const bool shift = (keys & MK_SHIFT) != 0;
    if ((keys & MK_CONTROL) != 0) {
        return (allowed & (shift ? DROPEFFECT_LINK : DROPEFFECT_COPY)) | DROPEFFECT_COPY;
    }
    return (allowed & (shift ? DROPEFFECT_MOVE : DROPEFFECT_NONE)) | DROPEFFECT_COPY;
}
