#pragma once
// The hub window's private message that creates a problem report for the telephony
// service (trigger source 4): the problem-report listener sends it to the hub window,
// whose message table handles it.

#include "win32/types.h"

inline constexpr UINT WM_HUB_REPORT_PROBLEM_TELEPHONY = 0x600;
