#pragma once
// A press on a message banner. No banner sends it: the banner has no control to press.

#include "signin/iobserverobject.h"

class IMessageWidgetViewObserver : public IObserverObject {
public:
    virtual void OnMessagePressed() = 0;  // 1
};
