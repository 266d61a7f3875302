#pragma once
// A sign-in screen's banner: a new banner window in the screen's banner area, observed
// by the screen (when it gives itself), showing one message of a kind and announcing it.

#include <memory>
#include <string>

#include "oq/vexaapi.h"
#include "signin/banner/imessagewidget.h"
#include "signin/banner/imessagewidgetviewobserver.h"

std::shared_ptr<IMessageWidget> ShowScreenBanner(HVEXAWND area, IMessageWidget::MessageType kind,
                                                 const std::wstring& text,
                                                 const std::shared_ptr<IMessageWidgetViewObserver>& screen);
