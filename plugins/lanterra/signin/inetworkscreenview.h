#pragma once
// The network-wait screen's view: the user's picture and name, a progress animation,
// "Waiting for network..." and a Cancel button. It shows no banner.

#include "signin/iview.h"

class INetworkScreenView : public IView {};
