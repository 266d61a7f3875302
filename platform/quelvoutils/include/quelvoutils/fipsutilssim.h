#pragma once
// Simulation control of quelvoutils/fipsutils.h: what IsFipsMode answers from now on
// (false at the start and after quelvoutils::sim::reset()). Never used by the plug-in.

namespace quelvoutils::sim {

void setFipsMode(bool on);

}  // namespace quelvoutils::sim
