#pragma once
// The client's UI log: the log that the user-interface code of the client writes
// beside the framework's logs.

namespace quelvoutils {

class Logger {
public:
    Logger() = delete;

    // Writes out what the UI log holds, before a problem report collects the logs. The
    // simulated client has no UI log file: each flush is counted (quelvoutils/sim.h).
    static void UILogFlush();

    // Deletes what the UI log holds, as a reset of the client's data does. The simulated
    // client has no UI log file: each purge is counted (quelvoutils/sim.h).
    static void UILogPurge();
};

}  // namespace quelvoutils
