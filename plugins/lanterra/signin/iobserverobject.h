#pragma once
// The mark of every observer: an observable object keeps its observers as weak
// references to this interface and casts each to the observer interface it notifies.

class IObserverObject {
public:
    virtual ~IObserverObject() = default;
};
