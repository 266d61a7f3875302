#pragma once
// The library's report of a broken precondition: "CHECK failure: ", the expression and a
// line break, as one text on the debugger output.

namespace zwv {

void CheckFailed(const char* expression);

}  // namespace zwv
