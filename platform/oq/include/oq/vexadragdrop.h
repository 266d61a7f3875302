#pragma once
// Content dragged over a dialog of the library (from another program or window): the
// library sends the dialog's native window these messages, lParam pointing to the drag's
// record, and asks with the first two what the dialog would do with the content.

#include "win32/dragdrop.h"
#include "win32/types.h"

// The content enters the dialog and moves over it: the answer is the drop effect the
// dialog would take (DROPEFFECT_NONE: it would not take the content).
inline constexpr UINT VEXAM_DRAGENTER = 0x8172;
inline constexpr UINT VEXAM_DRAGOVER = 0x8173;
// The content is dropped on the dialog, or leaves it without a drop.
inline constexpr UINT VEXAM_DROP = 0x8174;
inline constexpr UINT VEXAM_DRAGLEAVE = 0x8175;

// The record of a drag: the dragged data (null when there is nothing), the drop effects
// that its source allows (DROPEFFECT_ bits) and the keys held (MK_SHIFT, MK_CONTROL).
struct VEXADROPINFO {
    void* data = nullptr;
    DWORD allowedEffects = 0;
    DWORD keyState = 0;
};
