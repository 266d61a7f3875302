#pragma once
// The host's side of content dragged onto the docked window: whether it may be dropped
// there, and the drop itself. What the content becomes is the host's business.

#include "com/unknown.h"
#include "win32/types.h"

// The window class library's record of a drag, as the plug-in hands it over
// (oq/vexadragdrop.h declares it).
struct VEXADROPINFO;

struct IDragDropHost : IUnknown {
    static constexpr IID iid = MakeGuid("53B52823-3EDF-4705-B574-326F77560BD2");

    // 3: sets *accept when the docked window may take the content being dragged.
    virtual HRESULT STDMETHODCALLTYPE CanAcceptDrop(VEXADROPINFO* drop, bool* accept) = 0;
    // 4: the content was dropped on the docked window.
    virtual HRESULT STDMETHODCALLTYPE Drop(VEXADROPINFO* drop) = 0;

protected:
    ~IDragDropHost() = default;
};
