#pragma once
// The window operations of a sign-in screen's view, for fakes without a window: nothing
// is shown, enabled or marked busy, and no external window is missing.

#include <memory>

#include "signin/ivisualwindow.h"
#include "signin/observableobject.h"

template <class View>
class WindowlessView : public View, public ObservableObject {
public:
    void Initialize(std::shared_ptr<IVisualWindow>) override {}
    bool HasWindow() override { return false; }
    void ShowWindow() override {}
    void HideWindow() override {}
    void Enable() override {}
    void Disable() override {}
    void SetBusy() override {}
    void SetReady() override {}
    bool IsExternalWindowAbsent() override { return true; }
};
