#pragma once
// The look of each banner kind: background and icon pictures of the library's layout
// and the theme colour index of the text. Built once per process and shared.

#include <map>
#include <memory>

#include "signin/banner/imessagewidget.h"
#include "text/iresourceobject.h"

struct MessageResources {
    std::shared_ptr<Resource::IResourceObject> background;
    std::shared_ptr<Resource::IResourceObject> icon;
    int colourIndex = 0;
};

// The kinds Alert, Error and Info; no other kind has a look.
const std::map<IMessageWidget::MessageType, std::shared_ptr<MessageResources>>& MessageKindTable();
