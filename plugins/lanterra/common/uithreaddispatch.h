#pragma once
// The plug-in's one way onto the UI thread. The service framework calls its subscribers
// and callbacks on whatever thread raises a notification; what touches a window or
// shared state is posted to the UI queue through these helpers (the client utility
// library's dispatch-for-execution) and runs there after the current message, in
// posting order. The target is held weakly: a step whose target is gone by the time it
// runs does nothing, and a posted step never keeps its target alive.
//
// Every posted step holds a unit of the module lock count until it has run or been
// dropped, so the library is never unloaded with its code still on the queue.

#include <functional>
#include <memory>
#include <thread>
#include <utility>

#include "common/modulelock.h"
#include "quelvoutils/windowsmessagequeuehelper.h"

// Runs `step()` on the UI thread, later. Any thread may call. For a step that needs no
// object of the plug-in (it reaches only the runtime or handles).
template <class Step>
void PostToUiThread(Step step) {
    quelvoutils::WindowsMessageQueueHelper::dispatchForExecution(
        [step = std::move(step), lock = ModuleLock()]() mutable { step(); });
}

// Runs `step(target)` on the UI thread, later, if the target still exists then. Any
// thread may call.
template <class Target, class Step>
void DispatchToUiThread(std::weak_ptr<Target> target, Step step) {
    PostToUiThread([target = std::move(target), step = std::move(step)]() mutable {
        if (const std::shared_ptr<Target> alive = target.lock()) {
            step(*alive);
        }
    });
}

// A callable for a framework notifier: each call posts the target's member function, with
// the bound arguments, to the UI thread.
template <class Target, class... Parameters, class... Bound>
std::function<void()> MakeUiThreadCallback(std::weak_ptr<Target> target,
                                           void (Target::*member)(Parameters...), Bound... bound) {
    return [target = std::move(target), member, bound...] {
        DispatchToUiThread(target, [member, bound...](Target& alive) { (alive.*member)(bound...); });
    };
}

// A new object in shared ownership that is always destroyed on the thread that made it
// (the UI thread), also when a framework thread drops the last reference, as the
// framework does with a callback it was still calling when the plug-in let go of it: the
// destruction is then posted to the UI queue. For objects that own windows.
template <class Object, class... Arguments>
std::shared_ptr<Object> MakeUiThreadOwned(Arguments&&... arguments) {
    return std::shared_ptr<Object>(new Object(std::forward<Arguments>(arguments)...),
                                   [uiThread = std::this_thread::get_id()](Object* object) {
                                       if (std::this_thread::get_id() == uiThread) {
                                           delete object;
                                           return;
                                       }
                                       PostToUiThread([object] { delete object; });
                                   });
}
