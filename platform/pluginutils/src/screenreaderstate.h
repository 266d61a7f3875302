#pragma once

namespace pluginutils {

// What checkIfScreenReaderIsRunning answers from now on (the simulation's control).
void SetScreenReaderRunning(bool running);

}  // namespace pluginutils
