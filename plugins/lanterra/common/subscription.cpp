/*
 * Ends a subscription, locking its weak holder so the connection survives check and disconnect.
 */
#include "common/subscription.h"

void DisconnectSubscription(SubscriptionHolder& holder) {
    if (const auto connection = holder.lock(); connection && connection->isConnected()) {
        connection->disconnect();
    }
    holder.reset();
}
