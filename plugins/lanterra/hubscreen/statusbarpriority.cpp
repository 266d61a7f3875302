/*
 * One pass over the panes keeps the best left pane so far and notes whether the right area has
 * any.
 */
#include "hubscreen/statusbarpriority.h"

StatusPaneChoice ChooseStatusPanes(const std::vector<StatusPaneRank>& panes) {
    StatusPaneChoice choice;
    std::optional<INT> best;
    for (const StatusPaneRank& pane : panes) {
        if (pane.rightSide) {
            choice.rightAreaUsed = true;
        } else if (!best || pane.priority <= *best) {
            // With priorities 3, 1, 1 for ids 5, 6, 7 the choice moves from 5 to 6 and, on the
            // tie, to 7.
            best = pane.priority;
            choice.leftShown = pane.id;
        }
    }
    return choice;
}
