#pragma once
// The library's application object: the resources loaded for each module, the dialogs
// made from their layout templates, the keyboard focus among library windows and a few
// numbered values that the library keeps for its users. One per process; UI thread.

#include <cstddef>

#include "com/comptr.h"
#include "oq/vexaapi.h"
#include "oq/vexaimage.h"
#include "oq/vexapic.h"
#include "oq/wndmsgmap.h"

namespace OQ {

class CVexaApp {
public:
    // The application value in which a client keeps the last high-contrast state it saw
    // (a flag, 0 or 1).
    static constexpr UINT HighContrastValue = 19;

    // The application object of the process.
    static CVexaApp* GetCurrentSession();

    CVexaApp(const CVexaApp&) = delete;
    CVexaApp& operator=(const CVexaApp&) = delete;

    // Loads the module's layout resource `name` (type "XML", found with FindResourceW
    // under the module's handle), whose templates dialogs are then made from. Loading a
    // name again replaces what it held. `option` is the caller's (a pointer-sized value
    // that the host runtime hands out) and is kept as it is given. FALSE, with nothing
    // changed, when the module holds no such resource or it is no valid layout.
    BOOL LoadVexaResource(HINSTANCE module, LPCWSTR name, LONG_PTR option);

    // Loads the module's skin resource `skinName` (type "XML") and makes it the module's
    // skin: the form with no layout name, which a client uses when its colour theme
    // changes (LoadVexaResource(module, nullptr, skinName)). The layouts stay as they are.
    // FALSE, with nothing changed, when the name is null, the module holds no such
    // resource or it is no valid skin.
    BOOL LoadVexaResource(HINSTANCE module, std::nullptr_t noLayout, LPCWSTR skinName);

    // Forgets every resource loaded for the module, its skin included; dialogs made
    // already stay. FALSE when none was loaded.
    BOOL UnloadVexaResource(HINSTANCE module);

    // Makes a dialog from template `templateId` of the module's loaded layouts: a
    // top-level native window of the template's size at the current system DPI, owned
    // by `parent` (may be null), shown when the template is visible, and the library
    // window of the template with its elements inside it. `handler` is attached to the
    // window and subclasses it before its first message, and receives WM_INITDIALOG
    // once everything exists. The library window, or null when there is no such
    // template, or the window could not be made or was destroyed during WM_INITDIALOG.
    HVEXAWND CreateVexaDialog(HINSTANCE module, UINT templateId, HWND parent, CWndMsgMap* handler);

    // The library window with the keyboard focus, or null.
    HVEXAWND GetFocus() const;
    // Gives the keyboard focus to the window (null: to none). `reason` is the caller's.
    // FALSE, with the focus unchanged, for a handle that is no library window.
    BOOL SetFocus(HVEXAWND window, DWORD reason = 0);

    // A numbered 32-bit value; 0 until set.
    DWORD GetAppValue(UINT index) const;
    void SetAppValue(UINT index, DWORD value);

    // The picture of that number in the module's loaded layout resources (the first
    // loaded first), made for the DPI; empty when none of them names such a picture.
    com::ComPtr<IVexaPic> GetVexaPicture(HINSTANCE module, UINT pictureId, UINT dpi) const;

    // The module's resource `name` of type `type` ("vexapic" for the pictures an image is
    // made from, oq/vexaimage.h) as a stream of its bytes, or null when the module holds
    // no such resource. The caller lets it go with StreamRelease.
    HVEXASTREAM OpenResourceStream(HINSTANCE module, LPCWSTR name, LPCWSTR type) const;

private:
    CVexaApp() = default;
};

}  // namespace OQ
