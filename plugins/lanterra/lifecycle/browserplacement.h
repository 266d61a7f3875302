#pragma once
// Where the single-sign-on browser goes when the framework shows or hides it. Before
// sign-in it is a screen of the sign-in frame: shown, it replaces the screen shown now;
// hidden, the spinner replaces it. In the hub view the hub stays: the browser is
// switched in beside it, and out again; while its pop-out window exists it is only
// taken out of the frame.

enum class BrowserPlacement { ReplaceScreen, ReplaceWithSpinner, BesideHub, NoneBesideHub, DetachFromHub };

BrowserPlacement BrowserPlacementFor(bool inHubView, bool renderRequired, bool externalWindowAbsent);
