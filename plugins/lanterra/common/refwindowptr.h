#pragma once
// A window object of the window class library in its reference-counted holder
// (OQ::CRefWindow, count 1), held through a shared pointer whose last owner gives the
// holder's reference back. The object itself goes once that reference is back and its
// window is gone, whichever comes last, so a window never outlives the object that
// handles its messages.

#include <memory>
#include <utility>

#include "oq/refwindow.h"

template <class T, class... Arguments>
std::shared_ptr<T> MakeRefWindow(Arguments&&... arguments) {
    auto* holder = new OQ::CRefWindow<T>(std::forward<Arguments>(arguments)...);
    return std::shared_ptr<T>(holder, [holder](T*) { holder->Release(); });
}
