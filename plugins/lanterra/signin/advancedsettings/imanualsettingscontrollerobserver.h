#pragma once
// What the advanced server settings report to the life-cycle controller: the user's
// choice was written (Save), or the dialog was dismissed.

#include "signin/iobserverobject.h"

class IManualSettingsControllerObserver : public IObserverObject {
public:
    virtual void OnManualConnectionSettingsApplied() = 0;    // 1
    virtual void OnManualConnectionSettingsDismissed() = 0;  // 2
};
