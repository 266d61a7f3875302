#pragma once
// The simulated client's commands on the elements of the hub window, as the user sees and
// uses them: an element's state, a click on it, typing into an edit.

#include <ostream>
#include <string>
#include <vector>

// `element show|click ID` and `element type ID TEXT`: ID is an element's id or number in
// the hub window. `show` writes one line: the number, the class, the text (a password
// edit's as bullets), the hint, shown or hidden, enabled or disabled, and "checked" for
// a checked button. Returns what is wrong with the arguments or the state, or the empty
// text when it ran; what it did goes to `out`.
std::string HubElement(const std::vector<std::string>& arguments, std::ostream& out);
// Whether ID names a password edit of the hub window, as `element type` takes it.
bool IsPasswordElement(const std::string& id);
