/*
 * Builds windows from stored layout objects and takes them down again. CreateObjectWindow looks
 * the object up, adds it to WindowTable, creates the native hosts, attaches the factory and sends
 * WM_CREATE, in that order. DestroyElementTree sends WM_DESTROY while the records still exist and
 * then removes them. SendDestroyToElements does only the sending, for a dialog whose records are
 * removed later.
 */
#include "objectfactory.h"

#include <optional>

#include "appstate.h"
#include "elementhosts.h"
#include "layoutstore.h"
#include "messagerouter.h"
#include "win32/messages.h"
#include "windowtable.h"

namespace OQ {

namespace {

std::optional<std::pair<HINSTANCE, LayoutElement>> FindObject(HINSTANCE module, UINT objectId) {
    if (module != nullptr) {
        // A given module is searched alone: a number missing there is not looked for in other
        // modules.
        if (auto layout = LayoutStore::instance().find(module, objectId)) {
            return std::make_pair(module, std::move(*layout));
        }
        return std::nullopt;
    }
    return LayoutStore::instance().findInAnyModule(objectId);
}

HINSTANCE ModuleOf(HVEXAWND window) {
    const auto found = WindowTable::instance().find(window);
    return found ? found->module : nullptr;
}

void Forget(HVEXAWND window) {
    const HVEXAWND focus = AppState::instance().focus();
    for (const HVEXAWND below : WindowTable::instance().subtree(window)) {
        if (below == focus) {
            AppState::instance().setFocus(nullptr);
        }
    }
    // The hosts are listed while the records still exist, but destroyed only after the records are
    // removed and the maps detached.
    const std::vector<HWND> hosts = ElementHostsBelow(window);
    for (CWndMsgMap* delegate : WindowTable::instance().removeTree(window)) {
        delegate->Attach(nullptr);
    }
    DestroyElementHosts(hosts);
}

void SendDestroy(HVEXAWND window) {
    LRESULT ignored = 0;
    // Each window is looked up again, since a handler that ran before may have removed it. Only
    // the message maps get the message; the element's default handling is left out and the answer
    // dropped.
    if (const auto found = WindowTable::instance().find(window)) {
        RouteToDelegates(window, found->native, WM_DESTROY, 0, 0, ignored);
    }
}

}  // namespace

HVEXAWND CreateObjectWindow(HVEXAWND parent, UINT objectId, HINSTANCE module, CWndMsgMap* factory,
                            bool takesNotices) {
    if (!WindowTable::instance().find(parent)) {
        return nullptr;
    }
    // Without a module the parent's is used; if the parent has none either, FindObject searches
    // every loaded module.
    const auto object = FindObject(module != nullptr ? module : ModuleOf(parent), objectId);
    if (!object) {
        return nullptr;
    }
    const HVEXAWND window = WindowTable::instance().addObject(object->second, parent, object->first, factory,
                                                              takesNotices && factory != nullptr);
    if (window == nullptr) {
        return nullptr;
    }
    CreateElementHosts(window);
    // The factory is attached before WM_CREATE is sent, so that it already knows its window when
    // it handles that message.
    if (factory != nullptr) {
        factory->Attach(window);
    }
    // As with native windows, -1 refuses the creation; the tree then goes the normal way,
    // WM_DESTROY included.
    if (SendToElement(window, WM_CREATE, 0, 0) == -1) {
        DestroyElementTree(window);
        return nullptr;
    }
    // A handler of WM_CREATE may have destroyed the window, so its handle is returned only if the
    // table still knows it.
    return WindowTable::instance().find(window) ? window : nullptr;
}

void DestroyElementTree(HVEXAWND window) {
    for (const HVEXAWND below : WindowTable::instance().subtree(window)) {
        SendDestroy(below);
    }
    Forget(window);
}

void SendDestroyToElements(HVEXAWND top) {
    for (const HVEXAWND below : WindowTable::instance().subtree(top)) {
        const auto found = WindowTable::instance().find(below);
        // The top is skipped because DialogProcedure has already routed WM_DESTROY to its maps,
        // and a window without maps has nobody to tell.
        if (below != top && found && !found->delegates.empty()) {
            SendDestroy(below);
        }
    }
}

}  // namespace OQ
