// The banner kind of each message type, on a screen that shows information and on one
// that does not.

#include <gtest/gtest.h>

#include "signin/banner/bannerkind.h"

namespace {

TEST(BannerKind, EachTypeHasItsKindAndInformationOnlyWhereShown) {
    struct Case {
        int type;
        bool showsInformation;
        IMessageWidget::MessageType kind;
    };
    const Case cases[] = {
        {0, false, IMessageWidget::Error}, {1, false, IMessageWidget::Alert},
        {2, false, IMessageWidget::None},  {0, true, IMessageWidget::Error},
        {1, true, IMessageWidget::Alert},  {2, true, IMessageWidget::Info},
        {3, true, IMessageWidget::None},   {-1, true, IMessageWidget::None},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::to_string(test.type) + (test.showsInformation ? " with information" : ""));
        EXPECT_EQ(BannerKindOf(test.type, test.showsInformation), test.kind);
    }
}

}  // namespace
