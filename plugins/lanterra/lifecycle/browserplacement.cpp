/*
 * Picks the browser's placement from three flags; the external window matters only in the hub view
 * when rendering is not required.
 */
#include "lifecycle/browserplacement.h"

BrowserPlacement BrowserPlacementFor(bool inHubView, bool renderRequired, bool externalWindowAbsent) {
    if (!inHubView) {
        return renderRequired ? BrowserPlacement::ReplaceScreen : BrowserPlacement::ReplaceWithSpinner;
    }
    if (renderRequired) {
        return BrowserPlacement::BesideHub;
    }
    return externalWindowAbsent ? BrowserPlacement::NoneBesideHub : BrowserPlacement::DetachFromHub;
}
