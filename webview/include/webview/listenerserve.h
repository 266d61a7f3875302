#pragma once
// zwv::ListenerServe: the list of sinks of a web view, at most one of each concrete type.
// A sink added before the web view has its browser is only listed; the web view
// registers every listed sink when the back end reports its browser made.

#include <memory>
#include <typeinfo>
#include <vector>

#include "webview/zeventsink.h"

namespace zwv {

template <class Base>
class ListenerServe : public Base {
public:
    // Lists the sink and registers it (AddObserver), unless a listed sink has the type T.
    template <class T>
    void AddListener(std::shared_ptr<T> sink) {
        if (!sink || HasListener<T>()) {
            return;
        }
        listeners_.push_back(sink);
        this->AddObserver(sink);
    }

    // Takes every listed sink of the type T back (RemoveObserver) and off the list.
    template <class T>
    void RemoveListener() {
        const std::vector<std::shared_ptr<ZEventSink>> listed = listeners_;
        for (const std::shared_ptr<ZEventSink>& sink : listed) {
            if (IsOfType<T>(*sink)) {
                this->RemoveObserver(sink);
                std::erase(listeners_, sink);
            }
        }
    }

    template <class T>
    bool HasListener() const {
        for (const std::shared_ptr<ZEventSink>& sink : listeners_) {
            if (IsOfType<T>(*sink)) {
                return true;
            }
        }
        return false;
    }

    const std::vector<std::shared_ptr<ZEventSink>>& Listeners() const { return listeners_; }

protected:
    std::vector<std::shared_ptr<ZEventSink>> listeners_;

private:
    // Whether the sink's dynamic type is exactly T.
    template <class T>
    static bool IsOfType(const ZEventSink& sink) {
        return typeid(sink) == typeid(T);
    }
};

}  // namespace zwv
