#pragma once
// What the progress screen shows in a life-cycle state: the id of its status text (none:
// the empty text) and whether the progress animation plays. While discovering with the
// network check switched off the screen stays blank and still.

#include <optional>

#include "qarn/lifecycle.h"

struct ProgressStatus {
    std::optional<int> textId;
    bool animationVisible = true;

    bool operator==(const ProgressStatus&) const = default;
};

ProgressStatus GetProgressStatus(QarnUnified::LifeCycleStateEnum::LifeCycleState state,
                                 bool networkCheckSkipped);
