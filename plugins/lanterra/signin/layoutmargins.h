#pragma once
// A control's four layout margins as the window class library reads and writes them
// (left, top, right, bottom; floats), and the one change the screens make to them: one
// margin set to a new value, the other three cut to whole numbers.

#include <array>

#include "oq/vexaapi.h"

using LayoutMargins = std::array<float, 4>;

enum class MarginSide { Left = 0, Top = 1, Right = 2, Bottom = 3 };

LayoutMargins ReplaceMargin(const LayoutMargins& margins, MarginSide side, float value);

// Reads the control's margins, changes the one side as ReplaceMargin does and writes
// them back; nothing without a control.
void SetControlMargin(HVEXAWND control, MarginSide side, float value);
