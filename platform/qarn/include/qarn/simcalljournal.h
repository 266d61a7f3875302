#pragma once
// The record of calls that a simulated service keeps, one readable line a call, shared
// by the parts of one service: the last simjournal::kKeptEntries lines, with a count of
// those let go. Any thread may add to it while another reads it: it locks as the
// framework's own records do. Used by tests and the simulated client, never by the
// plug-in.

#include "simjournal/linejournal.h"

namespace QarnUnified::sim {

using SimCallJournal = simjournal::LineJournal;

}  // namespace QarnUnified::sim
