#pragma once
// The simulated client's view of the hub screen: the host's status-bar calls, and what
// the dump shows of the hub screen (its elements and the commands run by name). Each
// command returns what is wrong with its arguments or its state, or the empty text when
// it ran; what it did goes to `out`.

#include <nlohmann/json.hpp>

#include <ostream>
#include <string>
#include <vector>

#include "com/unknown.h"
#include "host/sim.h"

// `status add ID left|right PRIORITY`, `status text ID PRIORITY [TEXT] [spinner]` (TEXT
// the rest of the line, a last word "spinner" shows the spinner), `status remove ID`:
// the host's status-bar calls for the registered hub; PRIORITY a signed number, handed
// over in the host's unsigned field.
std::string HubStatusBar(IUnknown* plugin, const host::sim::SimHost& host, const std::string& arguments,
                         std::ostream& out);

// The hub screen inside the hub window: each element (number, id, class, text, visible,
// rectangle), depth first; null while there is none. And every command run by name:
// its name, whether a command of that name ran, its context's flag and arguments.
nlohmann::ordered_json HubScreenDump();
