/*
 * Enters each observer in two lists, the wrapped controller's and its own, so that reports from
 * either reach it; Report() sends only to its own list.
 */
#include "scriptedlifecyclecontroller.h"

void ScriptedLifecycleController::AddObserver(std::weak_ptr<IObserverObject> observer) {
    // The wrapped controller gets a copy first, because the next line moves the pointer away.
    m_controller->AddObserver(observer);
    ObservableObject::AddObserver(std::move(observer));
}

void ScriptedLifecycleController::RemoveObserver(std::weak_ptr<IObserverObject> observer) {
    m_controller->RemoveObserver(observer);
    ObservableObject::RemoveObserver(std::move(observer));
}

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
