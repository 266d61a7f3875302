#pragma once
// Subscriptions to framework notifiers are held as weak references to their connection
// objects. DisconnectSubscription ends one: it disconnects a connection that is still
// connected and leaves the holder empty. An empty or expired holder is allowed.

#include <memory>

#include "qarn/connection.h"

using SubscriptionHolder = std::weak_ptr<QarnUnified::Connection>;

void DisconnectSubscription(SubscriptionHolder& holder);
