/*
 * Plays the telephony side of the framework: connection reports, a softphone that comes and goes,
 * its secure mode, and video background calls. Tests subscribe through the notifiers, then raise
 * changes on the service and compare what the handlers read back. Subscriber counts and the
 * journal show whether subscriptions were really added and dropped.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "qarn/sim.h"

namespace {

using QarnUnified::TelephonyService;
using QarnUnified::sim::SimTelephonyService;

TEST(SimTelephonyService, EveryConnectionReportIsNotifiedAlsoARepeatedOne) {
    SimTelephonyService telephony;
    EXPECT_NE(telephony.getConnectionStatus(), TelephonyService::CONNECTED);
    std::vector<TelephonyService::ConnectionStatus> seen;
    // The handler gets no value and reads the status itself, so the new status has to be in place
    // before subscribers are told.
    const auto connection = telephony.getNotifiers()->getConnectionStatusNotifier()->connect(
        [&] { seen.push_back(telephony.getConnectionStatus()); });
    EXPECT_EQ(telephony.connectionStatusSubscriberCount(), 1u);

    const auto disconnected = static_cast<TelephonyService::ConnectionStatus>(1);
    telephony.reportConnectionStatus(TelephonyService::CONNECTED);
    telephony.reportConnectionStatus(TelephonyService::CONNECTED);
    // Reported from another thread, yet compared right after, so the handler must have run by the
    // time this call returns.
    QarnUnified::sim::raiseOnWorkerThread([&] { telephony.reportConnectionStatus(disconnected); });
    EXPECT_EQ(seen, (std::vector{TelephonyService::CONNECTED, TelephonyService::CONNECTED, disconnected}));

    // Once disconnected, a further report adds nothing and the count falls back to 0.
    connection.lock()->disconnect();
    telephony.reportConnectionStatus(TelephonyService::CONNECTED);
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(telephony.connectionStatusSubscriberCount(), 0u);
}

TEST(SimTelephonyService, TheSoftphoneIsDeviceZeroWhileItIsThere) {
    SimTelephonyService telephony;
    ASSERT_NE(telephony.getDevice(0), nullptr);
    EXPECT_EQ(telephony.getDevice(1), nullptr);
    EXPECT_FALSE(telephony.getDevice(0)->isSoftphoneSecureMode());

    int changes = 0;
    const auto connection = telephony.getNotifiers()->getDeviceChangeNotifier()->connect([&] { ++changes; });
    // Holding the old device keeps its address in use, so the comparison at the end cannot be
    // fooled by a new device placed at the same spot.
    const auto first = telephony.getDevice(0);
    telephony.setDevicePresent(true);  // there already: no change
    telephony.setDevicePresent(false);
    EXPECT_EQ(telephony.getDevice(0), nullptr);
    telephony.setDevicePresent(true);
    // One change for going away and one for coming back; the call that altered nothing adds none.
    EXPECT_EQ(changes, 2);
    ASSERT_NE(telephony.getDevice(0), nullptr);
    EXPECT_NE(telephony.getDevice(0), first);  // a device that comes back is a new one
}

TEST(SimTelephonyService, TheSecureModeIsNotifiedWhenItChangesAndItsSubscriptionGoesWithTheDevice) {
    SimTelephonyService telephony;
    std::vector<bool> seen;
    const auto device = telephony.getDevice(0);
    std::weak_ptr<QarnUnified::Connection> connection =
        device->getNotifiers()->getSecurePhoneNotifier()->connect(
            [&] { seen.push_back(device->isSoftphoneSecureMode()); });
    EXPECT_EQ(telephony.securePhoneSubscriberCount(), 1u);

    telephony.setSoftphoneSecureMode(true);
    telephony.setSoftphoneSecureMode(true);
    telephony.setSoftphoneSecureMode(false);
    // Three settings give two notices, as the repeated true is silent. A connection status, by
    // contrast, is notified even when repeated.
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));

    telephony.setDevicePresent(false);
    telephony.setSoftphoneSecureMode(true);  // no device: nothing
    // The test still holds the device, but withdrawing it from the service was enough to end the
    // subscription.
    EXPECT_EQ(telephony.securePhoneSubscriberCount(), 0u);
    EXPECT_EQ(seen.size(), 2u);
}

TEST(SimTelephonyService, RecordsTheVideoBackgroundModes) {
    SimTelephonyService telephony;
    telephony.setVideoBackgroundMode(TelephonyService::BLUR_PERFORMANCE_STRONGEST);
    telephony.setVideoBackgroundMode(TelephonyService::VIDEO_BACKGROUND_OFF);
    // Modes are recorded by number, in the order they were set: the strongest blur as 10, off as
    // 0.
    EXPECT_EQ(telephony.calls(),
              (std::vector<std::string>{"setVideoBackgroundMode(10)", "setVideoBackgroundMode(0)"}));
}

TEST(SimTelephonyService, TheJournalNamesEachTelephonyNotifier) {
    // The journal belongs to no single service object, so entries from earlier subscriptions have
    // to be cleared first.
    QarnUnified::sim::clearSubscriptionJournal();
    SimTelephonyService telephony;
    const auto notifiers = telephony.getNotifiers();
    // Connecting and disconnecting in one expression puts the two entries side by side. The
    // returned handle is weak and must be locked before use.
    notifiers->getConnectionStatusNotifier()->connect([] {}).lock()->disconnect();
    notifiers->getDeviceChangeNotifier()->connect([] {}).lock()->disconnect();
    telephony.getDevice(0)->getNotifiers()->getSecurePhoneNotifier()->connect([] {}).lock()->disconnect();
    EXPECT_EQ(QarnUnified::sim::subscriptionJournal(),
              (std::vector<std::string>{
                  "connect TelephonyService.connectionStatus", "disconnect TelephonyService.connectionStatus",
                  "connect TelephonyService.deviceChange", "disconnect TelephonyService.deviceChange",
                  "connect TelephonyDevice.securePhone", "disconnect TelephonyDevice.securePhone"}));
}

}  // namespace
