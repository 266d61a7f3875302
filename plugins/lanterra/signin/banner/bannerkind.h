#pragma once
// The banner kind in which a screen shows a message of a display type: an error as
// Error, an alert as Alert, information as Info only on a screen that shows it (the
// others give it, as every other type, the kind without a look).

#include "signin/banner/imessagewidget.h"

IMessageWidget::MessageType BannerKindOf(int displayType, bool showsInformation);
