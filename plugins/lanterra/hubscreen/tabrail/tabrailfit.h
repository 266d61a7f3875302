#pragma once
// The tab rail's overflow rule, over the heights of its tab buttons in rail order: the
// first buttons that fit the available height stay shown, everything from the first
// button that does not fit to the end of the rail goes behind "More". The running sum
// of the heights is cut to whole units at each step; a button fits when it and the
// "More" button fit, or, for the last button, when it alone fits (the "More" button is
// not needed then).

#include <cstddef>
#include <vector>

// How many buttons, from the first, stay shown; all of them when nothing overflows.
std::size_t FitTabRail(const std::vector<float>& tabHeights, int available, int moreHeight);
