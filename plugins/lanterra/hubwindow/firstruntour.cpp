/*
 * Holds the table of coach marks, filters it into the tour to show, and scales coordinates for it.
 */
#include "hubwindow/firstruntour.h"

#include "common/globalconstants.h"

namespace {

// The single-precision number nearest to 0.4895833.
constexpr float kRoundingBias = 0.4895833134651184f;

}  // namespace

const std::array<FirstRunCoachMark, 5> kFirstRunCoachMarks = {{
    {SettingValues::PresenceArea, 27049, 254, 0, 22342},
    {SettingValues::CallSettings, 27050, 255, 3, 22376},
    {SettingValues::MultiLine, 27051, 256, 2, 22374},
    {SettingValues::NotificationCenter, 27052, 257, 2, 27027},
    {SettingValues::JoinMeeting, 27053, 258, 3, 0},
}};

std::vector<FirstRunCoachMark> FirstRunTour(bool phoneMode) {
    std::vector<FirstRunCoachMark> tour;
    for (const FirstRunCoachMark& mark : kFirstRunCoachMarks) {
        // The presence area is recognised as the table's first entry, so reordering the table
        // would make phone mode drop another mark.
        const bool presenceArea = mark.id == kFirstRunCoachMarks[0].id;
        if (mark.targetId != 0 && !(phoneMode && presenceArea)) {
            tour.push_back(mark);
        }
    }
    return tour;
}

int ScaleFteCoordinate(int value, int dpi) {
    float scaled = static_cast<float>(value) * static_cast<float>(dpi) / 96.0f;
    // The bias follows the sign: at 120 dpi, 3 becomes 3.75 and gives 4, -3 gives -4, but 10
    // becomes 12.5 and gives only 12.
    scaled += scaled < 0.0f ? -kRoundingBias : kRoundingBias;
    return static_cast<int>(scaled);
}
