#pragma once
// Simulation controls of the connectivity test (SystemUtils::isNetworkConnectionAvailable
// in quelvoutils/systemutils.h): whether the network is up, and the IP modes asked
// about. Used by tests and the simulated client, never by the plug-in.
// quelvoutils::sim::reset() brings the network up and forgets the questions.

#include <cstddef>
#include <string>
#include <vector>

namespace quelvoutils::sim {

// Whether the network can be used, in every IP mode (at the start: yes).
void setNetworkConnectionAvailable(bool available);

// The IP modes that the connectivity test was asked about, in order.
std::vector<std::wstring> networkConnectionQueries();
// How many went to keep the last 10,000, since the last reset.
std::size_t droppedNetworkConnectionQueries();

}  // namespace quelvoutils::sim
