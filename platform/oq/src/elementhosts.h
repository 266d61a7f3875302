#pragma once
// The native windows of the elements that the layout gives one ("native"): the host of
// the client places its own windows into them. Each is a child of the native window of
// the nearest element above that has one, else of the tree's native window, placed at
// the element's rectangle in pixels and shown while the element is shown in its tree; it
// goes with its element.

#include <vector>

#include "oq/vexaapi.h"

namespace OQ {

// Makes the native windows that the elements of the tree below `root` (the root
// included) are due and do not have yet. Nothing for a tree without a native window.
void CreateElementHosts(HVEXAWND root);

// Places, shows and hides the native windows below `root` as their elements are now.
void SyncElementHosts(HVEXAWND root);

// The native windows of the elements below `root`, which go with the elements.
std::vector<HWND> ElementHostsBelow(HVEXAWND root);
void DestroyElementHosts(const std::vector<HWND>& hosts);

}  // namespace OQ
