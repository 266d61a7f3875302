#pragma once
// The simulated desktop between two runs of a benchmark's body, as a test finds it: no
// windows, an empty UI queue and journals, a manual clock at 0, the default theme and
// English, no loaded layout resources, timers, commands or power-event observers.

void ResetSimulatedDesktop();
