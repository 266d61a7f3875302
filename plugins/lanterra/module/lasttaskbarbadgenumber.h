#pragma once
// The number that the task-bar button's badge showed last, one for the process: the hub
// draws a badge only for a total that differs from it.

int LastTaskbarBadgeNumber();
void SetLastTaskbarBadgeNumber(int number);
