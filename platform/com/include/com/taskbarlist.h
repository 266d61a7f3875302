#pragma once
// The shell's task-bar list: the object through which a window's task-bar button gets
// an overlay icon over its icon (a badge, with an accessible description) and a
// thumbnail toolbar of up to seven buttons in its preview. Created with
// CoCreateInstance(CLSID_TaskbarList, ..., IID_ITaskbarList3); HrInit must succeed
// before the other operations do anything (they answer E_UNEXPECTED until it has).
//
// What the shell keeps belongs to the window's button, not to the list object: a second
// list sees what the first set. A user's click on a thumbnail button reaches the window
// as WM_COMMAND with THBN_CLICKED in the high word of wParam and the button's id in the
// low word, sent by the shell's process. The simulated shell records every call
// (com/sim.h).

#include "com/guid.h"
#include "com/hresult.h"
#include "com/unknown.h"
#include "win32/types.h"

inline constexpr CLSID CLSID_TaskbarList = MakeGuid("56FDF344-FD6D-11D0-958A-006097C9A090");

// THUMBBUTTON.dwMask: which fields an add or an update takes.
inline constexpr DWORD THB_BITMAP = 0x1;
inline constexpr DWORD THB_ICON = 0x2;
inline constexpr DWORD THB_TOOLTIP = 0x4;
inline constexpr DWORD THB_FLAGS = 0x8;

// THUMBBUTTON.dwFlags.
inline constexpr DWORD THBF_ENABLED = 0x0;
inline constexpr DWORD THBF_DISABLED = 0x1;
inline constexpr DWORD THBF_DISMISSONCLICK = 0x2;
inline constexpr DWORD THBF_NOBACKGROUND = 0x4;
inline constexpr DWORD THBF_HIDDEN = 0x8;
inline constexpr DWORD THBF_NONINTERACTIVE = 0x10;

// The notification code of a thumbnail-button click (WM_COMMAND's high word).
inline constexpr WORD THBN_CLICKED = 0x1800;

// A thumbnail toolbar holds at most this many buttons.
inline constexpr UINT kMaxThumbnailButtons = 7;

struct THUMBBUTTON {
    DWORD dwMask = 0;
    UINT iId = 0;
    UINT iBitmap = 0;
    HICON hIcon = nullptr;
    WCHAR szTip[260] = {};
    DWORD dwFlags = THBF_ENABLED;
};

// Slots 3 to 20, those the system does not use left as placeholders.
struct ITaskbarList3 : IUnknown {
    static constexpr IID iid = MakeGuid("EA1AFB91-9E28-4B86-90E9-9E9F8A5EEFAF");

    // Makes the list ready; until it succeeds every other operation answers E_UNEXPECTED.
    virtual HRESULT STDMETHODCALLTYPE HrInit() = 0;  // 3
    virtual HRESULT STDMETHODCALLTYPE Reserved4() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved5() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved6() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved7() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved8() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved9() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved10() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved11() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved12() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved13() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved14() = 0;
    // Gives the window's button its thumbnail toolbar: once per button (a second call
    // answers E_INVALIDARG), at most seven buttons, the fields that each button's mask
    // names. E_INVALIDARG for a window that does not exist, no buttons or too many.
    virtual HRESULT STDMETHODCALLTYPE ThumbBarAddButtons(HWND window, UINT count,
                                                         const THUMBBUTTON* buttons) = 0;  // 15
    // Changes the fields that each button's mask names, for buttons found by id; E_INVALIDARG
    // before the toolbar was added or for an id it does not hold.
    virtual HRESULT STDMETHODCALLTYPE ThumbBarUpdateButtons(HWND window, UINT count,
                                                            const THUMBBUTTON* buttons) = 0;  // 16
    virtual HRESULT STDMETHODCALLTYPE Reserved17() = 0;
    // The overlay icon and its description; a null icon removes the overlay. The shell
    // keeps its own copy of the icon: the caller may destroy its icon afterwards.
    // E_INVALIDARG for a window that does not exist.
    virtual HRESULT STDMETHODCALLTYPE SetOverlayIcon(HWND window, HICON icon, LPCWSTR description) = 0;  // 18
    virtual HRESULT STDMETHODCALLTYPE Reserved19() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved20() = 0;

protected:
    ~ITaskbarList3() = default;
};

inline constexpr IID IID_ITaskbarList3 = ITaskbarList3::iid;
