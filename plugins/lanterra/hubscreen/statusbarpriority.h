#pragma once
// Which of the hub screen's status-bar panes show: of the left area's panes only the one
// with the smallest priority number (compared as signed numbers; of equal ones the pane
// with the largest id, since a later pane replaces the best one on a tie), and every
// pane of the right area.

#include <optional>
#include <vector>

#include "win32/types.h"

struct StatusPaneRank {
    DWORD id = 0;
    INT priority = 0;
    bool rightSide = false;
};

struct StatusPaneChoice {
    std::optional<DWORD> leftShown;  // none: the left area has no pane
    bool rightAreaUsed = false;
};

// `panes` in ascending id order.
StatusPaneChoice ChooseStatusPanes(const std::vector<StatusPaneRank>& panes);
