#pragma once
// The host's drawing of owner-drawn menu items: the hub window hands it the owner-drawn
// menu messages it receives, so that the host can draw the items of its own menus.

#include "com/unknown.h"
#include "win32/types.h"

struct IMenuDrawHost : IUnknown {
    static constexpr IID iid = MakeGuid("A33876A3-0A41-4D1A-81D5-DE1967D0F87D");

    // WM_MEASUREITEM and WM_DRAWITEM with their parameters.
    virtual HRESULT STDMETHODCALLTYPE MeasureItem(WPARAM wParam, LPARAM lParam) = 0;  // 3
    virtual HRESULT STDMETHODCALLTYPE DrawItem(WPARAM wParam, LPARAM lParam) = 0;     // 4
    // WM_MENUCHAR: sets *handled when a menu of the host knows the character, and then
    // writes the answer to *result.
    virtual HRESULT STDMETHODCALLTYPE MenuChar(WPARAM wParam, LPARAM lParam, LRESULT* result,
                                               BOOL* handled) = 0;  // 5

protected:
    ~IMenuDrawHost() = default;
};
