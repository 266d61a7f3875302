#pragma once
// How a screen controller is made and wired to its view: the controller is made in
// shared ownership and registered with its view through the view's observer part, so
// the view holds it only weakly. The caller checks the screen's required inputs first
// and gives no controller when one is missing.

#include <memory>
#include <utility>

#include "signin/observableobject.h"

template <class Controller, class ViewObserver, class View, class... Inputs>
std::shared_ptr<Controller> MakeScreenController(const std::shared_ptr<View>& view, Inputs&&... inputs) {
    auto controller = std::make_shared<Controller>(view, std::forward<Inputs>(inputs)...);
    AddObserverAs<ViewObserver>(*view, controller);
    return controller;
}
