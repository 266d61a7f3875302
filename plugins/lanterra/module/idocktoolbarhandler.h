#pragma once
// What the docked window's buttons ask of the plug-in object. The docked window, below
// the plug-in object, declares the interface (hubscreen/idocktoolbarhandler.h).

#include "hubscreen/idocktoolbarhandler.h"
