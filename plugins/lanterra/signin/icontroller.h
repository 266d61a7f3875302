#pragma once
// The progress part of the screen controllers that show the framework's progress.

#include "qarn/lifecycle.h"

class IController {
public:
    virtual ~IController() = default;
    virtual void ShowProgressState(QarnUnified::LifeCycleStateEnum::LifeCycleState state) = 0;  // 1
};
