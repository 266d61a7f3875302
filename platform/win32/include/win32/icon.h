#pragma once
// Icons of a module's icon-group resources, and the GDI bitmaps that describe them. The
// icons that GDI+ makes (win32/gdiplus.h) are icons here too: destroyed with DestroyIcon
// and described by GetIconInfo.
//
// An icon group is a resource of its module, found by its number: on the original
// platform the resource compiler builds it from an .ico file. Here it is a data file
// named "<number>.icon" built into the module with lanterra_embed_resources under the
// type "ICON" (so the resource "225.ICON" is icon group 225), whose text lists the
// pixel sizes of the square images the group holds, separated by blanks or line
// breaks, with "#" starting a comment to the end of its line ("16 32 64"). Pictures are
// not simulated. A simulation control can give any module (the host's, for example) an
// icon group as well (win32/iconsim.h).

#include "win32/types.h"

// LoadImageW.
inline constexpr UINT IMAGE_BITMAP = 0;
inline constexpr UINT IMAGE_ICON = 1;
inline constexpr UINT IMAGE_CURSOR = 2;
inline constexpr UINT LR_DEFAULTCOLOR = 0x0000;
inline constexpr UINT LR_LOADFROMFILE = 0x0010;
inline constexpr UINT LR_DEFAULTSIZE = 0x0040;
inline constexpr UINT LR_SHARED = 0x8000;

struct ICONINFO {
    BOOL fIcon = TRUE;
    DWORD xHotspot = 0;
    DWORD yHotspot = 0;
    HBITMAP hbmMask = nullptr;
    HBITMAP hbmColor = nullptr;
};

extern "C" {
// A new icon (the caller destroys it with DestroyIcon) from the module's icon group of
// that number (MAKEINTRESOURCEW), `cx` by `cy` pixels. A size of 0 means the desktop's
// icon size (SM_CXICON, SM_CYICON) with LR_DEFAULTSIZE, else the size of the group's
// first image. Only IMAGE_ICON by number is supported; null, with the last error
// ERROR_RESOURCE_NAME_NOT_FOUND, when the module has no such group (or it lists no
// valid size), for LR_LOADFROMFILE and for any other kind of image. LR_SHARED is not
// simulated: every call gives a new icon. Recorded.
HANDLE LoadImageW(HINSTANCE module, LPCWSTR name, UINT type, int cx, int cy, UINT flags);
// Describes a live icon (one that LoadImageW or GDI+ made): its hot spot (its centre)
// and two new bitmaps of its size (the mask and the colour image), which the caller
// deletes with DeleteObject. FALSE, with ERROR_INVALID_CURSOR_HANDLE, for any other
// handle.
BOOL GetIconInfo(HICON icon, ICONINFO* info);
// Destroys a live icon, one that LoadImageW or GDI+ (Bitmap::GetHICON) made; FALSE, with
// ERROR_INVALID_ICON_HANDLE, for any other handle, one destroyed already included.
// Recorded.
BOOL DestroyIcon(HICON icon);
// Deletes a bitmap that GetIconInfo made, or a bitmap or font of win32/gdi.h (a bitmap
// only while no device context holds it); FALSE for any other handle.
BOOL DeleteObject(HGDIOBJ object);
}
