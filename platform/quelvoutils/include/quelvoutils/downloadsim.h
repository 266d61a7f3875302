#pragma once
// Simulation controls of the HTTP downloader (quelvoutils/httpdownloader.h): what each
// transfer asked and how it ended. Used by tests and the simulated client, never by the
// plug-in. quelvoutils::sim::reset() forgets them.

#include <string>
#include <vector>

namespace quelvoutils::sim {

struct DownloadRecord {
    std::string url;
    std::string path;
    bool useSystemProxy = false;
    // "running" until it ends; then "succeeded", "failed" or "cancelled" (cancelled
    // also when the cancel came after the transfer, before its completion ran).
    std::string state;
};
// Every transfer started since the last reset, in order.
std::vector<DownloadRecord> downloads();

}  // namespace quelvoutils::sim
