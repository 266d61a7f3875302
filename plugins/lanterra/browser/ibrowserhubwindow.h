#pragma once
// What the browser view needs of the hub window, which implements it: bringing the
// window back from the notification area before the browser is shown inside it, and
// the framework's service factory that the engines are given.

#include "qarn/servicefactory.h"

class IBrowserHubWindow {
public:
    virtual ~IBrowserHubWindow() = default;
    virtual void RestoreFromTray() = 0;
    virtual QarnUnified::ServiceFactory* ServiceFactory() const = 0;
};
