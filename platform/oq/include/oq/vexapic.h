#pragma once
// A picture of a module's layout resource (an SVG file that the layout names under a
// picture number), made for one DPI. A counted COM object: the holder releases it.
// Pictures are not drawn here; a picture tells which picture it is.

#include "com/unknown.h"
#include "win32/types.h"

namespace OQ {

struct IVexaPic : IUnknown {
    static constexpr IID iid = MakeGuid("6B2A4C1E-8F3D-4E57-9A61-2C7D5B0E9F14");

    // The picture number in the layout resource.
    virtual UINT STDMETHODCALLTYPE GetPictureId() = 0;
    // The file the layout names for it ("Presence_SVG_Icon_Away.svg").
    virtual const wchar_t* STDMETHODCALLTYPE GetFileName() = 0;
    // The DPI it was made for.
    virtual UINT STDMETHODCALLTYPE GetDpi() = 0;
    // Its size in pixels at that DPI: the layout's size (at 96 dpi) scaled to it, rounded
    // to the nearest pixel; 0 by 0 when the layout gives none.
    virtual SIZE STDMETHODCALLTYPE GetSize() = 0;

protected:
    ~IVexaPic() = default;
};

}  // namespace OQ
