#pragma once
// The look that the framework's state gives the sign-in screen shown now: busy while it
// signs in, discovers or signs out; ready (with the sign-in frame enabled) once it is
// signed out, signed in or shows the browser, and always while the hub view is shown;
// unchanged while it resets and for a state it does not know.

enum class ScreenLook { Busy, Ready, Unchanged };

ScreenLook ScreenLookFor(bool inHubView, int state);
