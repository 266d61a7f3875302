/*
 * Pairs a state with its text id and animation flag, the skipped check mattering in the
 * discovering state alone.
 */
#include "signin/progress/progressstatus.h"

#include "text/displayhelpers.h"

ProgressStatus GetProgressStatus(QarnUnified::LifeCycleStateEnum::LifeCycleState state,
                                 bool networkCheckSkipped) {
    if (networkCheckSkipped && state == QarnUnified::LifeCycleStateEnum::DISCOVERING) {
        return {std::nullopt, false};
    }
    return {GetProgressStringId(state), true};
}
