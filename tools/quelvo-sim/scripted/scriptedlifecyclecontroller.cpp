#include "scriptedlifecyclecontroller.h"

#include <algorithm>

namespace {

// The view in which the real controller shows the sign-in screens: here it only keeps
// the hub window as its observer and never asks it for room.
class ScriptedLifecycleView final : public ILifecycleView {
public:
    void AddObserver(std::weak_ptr<IObserverObject> observer) override {
        m_observers.push_back(std::move(observer));
    }
    void RemoveObserver(std::weak_ptr<IObserverObject> observer) override {
        std::erase_if(m_observers, [&observer](const auto& held) {
            return !held.owner_before(observer) && !observer.owner_before(held);
        });
    }

private:
    std::vector<std::weak_ptr<IObserverObject>> m_observers;
};

}  // namespace

ScriptedLifecycleController::ScriptedLifecycleController()
    : m_view(std::make_shared<ScriptedLifecycleView>()) {}

void ScriptedLifecycleController::AddObserver(std::weak_ptr<IObserverObject> observer) {
    m_observers.push_back(std::move(observer));
}

void ScriptedLifecycleController::RemoveObserver(std::weak_ptr<IObserverObject> observer) {
    std::erase_if(m_observers, [&observer](const auto& held) {
        return !held.owner_before(observer) && !observer.owner_before(held);
    });
}

void ScriptedLifecycleController::Stop() { Notify(&ILifecycleControllerObserver::OnReadyForShutdown); }

bool ScriptedLifecycleController::Report(std::string_view name) {
    if (name == "loginSuccess") {
        Notify(&ILifecycleControllerObserver::OnLoginSuccess);
    } else if (name == "credentialsRequired") {
        Notify(&ILifecycleControllerObserver::OnCredentialsRequired);
    } else if (name == "waitingForNetwork") {
        Notify(&ILifecycleControllerObserver::OnNetworkUnavailable);
    } else {
        return false;
    }
    return true;
}

void ScriptedLifecycleController::Notify(void (ILifecycleControllerObserver::*report)()) {
    for (const std::weak_ptr<IObserverObject>& entry : std::vector(m_observers)) {
        if (const auto observer = std::dynamic_pointer_cast<ILifecycleControllerObserver>(entry.lock())) {
            ((*observer).*report)();
        }
    }
}
