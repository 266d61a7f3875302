#pragma once
// The fingerprint of the system's connection settings ("DefaultConnectionSettings", a
// binary value): its bytes from the first run of ten bytes without a zero byte (a run
// that reaches the end of the value may be shorter), with every zero byte left out. The
// counters and flags before that run, and the zero bytes, change without the proxy
// settings changing. No such run: the empty fingerprint.

#include <string>
#include <vector>

#include "win32/types.h"

std::string ConnectionSettingsFingerprint(const std::vector<BYTE>& value);
