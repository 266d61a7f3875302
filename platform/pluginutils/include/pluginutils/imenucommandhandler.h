#pragma once
// What a menu host of the plug-in utility library tells its owner: a command of one of
// its items was chosen, a menu is about to open or has closed, and log lines. The owner
// implements it; a host holds it as a plain pointer, never owning it. Slots in this
// order; the interface has no destructor slot.

#include <memory>

#include "host/quelvoselectioncontextstruct.h"
#include "win32/types.h"

class IMenuCommandHandler {
public:
    // 0: the user chose the item `itemId` of a host (the id its owner gave the item),
    // with the value its owner gave it.
    virtual void OnMenuHostCommandContext(UINT itemId, DWORD value) = 0;
    // 1: the menu is about to open.
    virtual void OnMenuHostCommand(DWORD menuId, const wchar_t* menuName,
                                   std::shared_ptr<QuelvoSelectionContextStruct> context) = 0;
    // 2: the menu has closed.
    virtual void OnMenuHostNotify(DWORD menuId, DWORD value) = 0;
    // 3: a log line of the host.
    virtual void OnLogMessage(const wchar_t* text) = 0;

protected:
    ~IMenuCommandHandler() = default;
};
