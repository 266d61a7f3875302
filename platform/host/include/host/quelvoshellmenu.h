#pragma once
// Items of the two shell menus. The plug-in implements it for other plug-ins' items;
// the host implements it for the plug-in's own items.

#include <memory>

#include "com/bstr.h"
#include "com/unknown.h"
#include "win32/types.h"

struct MenuItemsStruct;

struct IQuelvoShellMenu : IUnknown {
    static constexpr IID iid = MakeGuid("8488C14F-3F34-4A35-B9FF-B52D0715DFBC");

    virtual HRESULT STDMETHODCALLTYPE addMenu(DWORD menuId, BSTR menuName, DWORD itemId, BSTR commandName,
                                              BSTR label, BOOL checked, BOOL enabled, BSTR subMenuName,
                                              BSTR groupName,
                                              DWORD extra) = 0;  // 3
    // The list of items belongs to the callee, which releases it.
    virtual HRESULT STDMETHODCALLTYPE addMenuItems(DWORD menuId, BSTR menuName, BSTR firstText,
                                                   BSTR secondText, BOOL firstFlag, BOOL secondFlag,
                                                   std::shared_ptr<MenuItemsStruct> items, BSTR subMenuName,
                                                   BSTR groupName, DWORD extra) = 0;  // 4
    virtual HRESULT STDMETHODCALLTYPE updateMenuItem(DWORD menuId, DWORD itemId, BSTR text, BOOL checked,
                                                     BOOL enabled) = 0;             // 5
    virtual HRESULT STDMETHODCALLTYPE ShellMenuReserved6(DWORD, DWORD, DWORD) = 0;  // 6
    virtual HRESULT STDMETHODCALLTYPE updateMenuItemState(DWORD menuId, DWORD itemId, BOOL checked,
                                                          BOOL enabled) = 0;           // 7
    virtual HRESULT STDMETHODCALLTYPE removeMenuItem(DWORD menuId, DWORD itemId) = 0;  // 8

protected:
    ~IQuelvoShellMenu() = default;
};
