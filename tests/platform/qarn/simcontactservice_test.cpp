/*
 * Checks that the simulated contact service gives back the name and photos a test sets, with each
 * photo stored under its own identifier, and that unset values come back as an empty name or a
 * null photo.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "qarn/sim.h"

namespace {

using QarnUnified::PhotoFileTypeEnum::PNG;
using QarnUnified::sim::SimContactService;
using QarnUnified::sim::SimPhoto;

TEST(SimContactService, GivesTheNameAndThePhotoOfEachIdentifierAsSet) {
    SimContactService contacts;
    EXPECT_EQ(contacts.getDisplayName(), "");
    EXPECT_EQ(contacts.getPhoto("avatar-128"), nullptr);

    contacts.setDisplayName("Ada Lovelace");
    const auto photo = std::make_shared<SimPhoto>(std::vector<unsigned char>{1, 2, 3}, PNG);
    contacts.setPhoto("avatar-128", photo);

    EXPECT_EQ(contacts.getDisplayName(), "Ada Lovelace");
    EXPECT_EQ(contacts.getPhoto("avatar-128"), photo);
    // Identifiers match in full: a photo set for one size is not offered for another.
    EXPECT_EQ(contacts.getPhoto("avatar-64"), nullptr);
    const auto data = contacts.getPhoto("avatar-128")->getData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(std::vector<unsigned char>(data->bytes, data->bytes + data->count),
              (std::vector<unsigned char>{1, 2, 3}));
    EXPECT_EQ(photo->getFileType(), PNG);

    // Setting null takes the photo away again, so the lookup answers as it did before one was set.
    contacts.setPhoto("avatar-128", nullptr);
    EXPECT_EQ(contacts.getPhoto("avatar-128"), nullptr);
}

TEST(SimContactService, APhotoWithoutDataGivesNoRecordAndTheBaseKnowsNobody) {
    // Absent data yields a null record, so callers must check getData before reading bytes or
    // count.
    EXPECT_EQ(SimPhoto(std::nullopt, PNG).getData(), nullptr);
    const QarnUnified::ContactService nobody;
    EXPECT_EQ(nobody.getDisplayName(), "");
    EXPECT_EQ(nobody.getPhoto("avatar-128"), nullptr);
}

}  // namespace
