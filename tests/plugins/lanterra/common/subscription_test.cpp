/*
 * Checks that DisconnectSubscription closes a live connection once and leaves the holder empty in
 * every case tried here. The holder is a weak reference, so the tests decide through their own
 * shared pointer whether the connection still exists.
 */
#include "common/subscription.h"

#include <gtest/gtest.h>

namespace {

// Counts each disconnect call, even on a closed connection, so a superfluous call shows up.
class CountingConnection final : public QarnUnified::Connection {
public:
    explicit CountingConnection(bool connected) : m_connected(connected) {}
    void disconnect() override {
        ++disconnects;
        m_connected = false;
    }
    bool isConnected() const override { return m_connected; }
    int disconnects = 0;

private:
    bool m_connected;
};

TEST(DisconnectSubscription, DisconnectsAConnectedSubscriptionAndEmptiesTheHolder) {
    const auto connection = std::make_shared<CountingConnection>(true);
    SubscriptionHolder holder = connection;
    DisconnectSubscription(holder);
    EXPECT_EQ(connection->disconnects, 1);
    // The test still owns the connection, so the holder can be expired only because it was
    // emptied.
    EXPECT_TRUE(holder.expired());
    DisconnectSubscription(holder);
    EXPECT_EQ(connection->disconnects, 1);
}

TEST(DisconnectSubscription, LeavesEmptyExpiredAndDisconnectedHoldersAlone) {
    SubscriptionHolder empty;
    DisconnectSubscription(empty);
    EXPECT_TRUE(empty.expired());

    // The temporary is the sole owner and dies with this statement, leaving a holder that was set
    // but has already expired.
    SubscriptionHolder expired = std::make_shared<CountingConnection>(true);
    DisconnectSubscription(expired);
    EXPECT_TRUE(expired.expired());

    const auto closed = std::make_shared<CountingConnection>(false);
    SubscriptionHolder holder = closed;
    DisconnectSubscription(holder);
    EXPECT_EQ(closed->disconnects, 0);
    EXPECT_TRUE(holder.expired());
}

}  // namespace
