#pragma once
// An object that has observers. Always inherited virtually, so that an object has one
// list of observers whichever of its interfaces it is reached through.

#include <memory>

#include "signin/iobserverobject.h"

class IObservableObject {
public:
    virtual ~IObservableObject() = default;                                    // 0
    virtual void AddObserver(std::weak_ptr<IObserverObject> observer) = 0;     // 1
    virtual void RemoveObserver(std::weak_ptr<IObserverObject> observer) = 0;  // 2
};
