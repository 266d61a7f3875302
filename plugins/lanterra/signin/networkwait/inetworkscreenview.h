#pragma once
// The network-wait screen's view: the user's picture and name, a progress animation,
// "Waiting for network..." and a Cancel button. It shows no banner.

#include <memory>
#include <string>

#include "qarn/photo.h"
#include "signin/iview.h"

class INetworkScreenView : public IView {
public:
    virtual void SetDisplayName(const std::wstring& name) = 0;
    // Shows the photo's picture when it has data; otherwise the picture stays as it is.
    virtual void SetImage(std::shared_ptr<QarnUnified::Photo> photo) = 0;
};
