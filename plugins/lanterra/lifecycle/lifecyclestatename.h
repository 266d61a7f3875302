#pragma once
// The framework's life-cycle state as log texts show it: its name and its number in
// parentheses ("SIGNEDIN(2)"); a number outside the states is "Unknown".

#include <string>

std::wstring LifeCycleStateToString(int state);
