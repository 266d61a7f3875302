/*
 * Appends observers without looking for duplicates, and removes one by comparing locked pointers,
 * so only a living observer can match.
 */
#include "signin/observableobject.h"

void ObservableObject::AddObserver(std::weak_ptr<IObserverObject> observer) {
    m_observers.push_back(std::move(observer));
}

void ObservableObject::RemoveObserver(std::weak_ptr<IObserverObject> observer) {
    const std::shared_ptr<IObserverObject> wanted = observer.lock();
    if (!wanted) {
        return;
    }
    for (auto entry = m_observers.begin(); entry != m_observers.end(); ++entry) {
        if (entry->lock() == wanted) {
            m_observers.erase(entry);
            // erase has invalidated the loop's iterator, so the loop must end here.
            return;
        }
    }
}
