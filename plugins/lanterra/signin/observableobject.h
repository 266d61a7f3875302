#pragma once
// The one list of observers of an object, in order of registration, held weakly. An
// observer that has gone stays in the list and is passed by; the same observer added
// twice is called twice. Notify is how every object of the sign-in flow tells its
// observers something: each live entry that implements the interface is called, in
// order. No lock: the list is used on one thread at a time.

#include <memory>
#include <utility>
#include <vector>

#include "signin/iobservableobject.h"

class ObservableObject : public virtual IObservableObject {
public:
    void AddObserver(std::weak_ptr<IObserverObject> observer) override;
    // Removes the first entry that refers to the same observer part; an observer that
    // has gone changes nothing.
    void RemoveObserver(std::weak_ptr<IObserverObject> observer) override;

protected:
    template <class Interface, class... Parameters, class... Arguments>
    void Notify(void (Interface::*report)(Parameters...), Arguments&&... arguments) const {
        for (const std::weak_ptr<IObserverObject>& entry : std::vector(m_observers)) {
            if (const auto observer = std::dynamic_pointer_cast<Interface>(entry.lock())) {
                ((*observer).*report)(arguments...);
            }
        }
    }

private:
    std::vector<std::weak_ptr<IObserverObject>> m_observers;
};

// Registers `observer` through its observer part `Interface`: the plain conversion of an
// object with several observer interfaces to IObserverObject is ambiguous, and removal
// finds an observer only through the part it was added with.
template <class Interface, class Observer>
void AddObserverAs(IObservableObject& observable, const std::shared_ptr<Observer>& observer) {
    const std::shared_ptr<Interface> part = observer;
    observable.AddObserver(std::weak_ptr<IObserverObject>(std::shared_ptr<IObserverObject>(part)));
}
