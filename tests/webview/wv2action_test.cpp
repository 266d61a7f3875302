/*
 * Checks what Run does with the owner list that an action's getter returns: it takes one entry for
 * the action off the list and runs the task it is given. A missing entry, list, getter or task is
 * accepted.
 */
#include "webviewcontract/wv2action.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "actionmaker.h"

namespace {

using OwnerList = wv2::Wv2Action::OwnerList;

// The getter holds the list as a view holds its own: a test empties the list at its end.
wv2::Wv2Action::OwnerListGetter GetterOf(const std::shared_ptr<OwnerList>& list) {
    return [list] {
        return list;
    };
}

TEST(Wv2ActionTest, RunningTakesTheFirstEntryThatIsTheActionOffItsListAndLeavesTheOthersInOrder) {
    const auto list = std::make_shared<OwnerList>();
    const auto action = zwv::MakeAction<wv2::kShowKind>(GetterOf(list), true);
    const auto other = zwv::MakeAction<wv2::kReloadKind>(GetterOf(list), 0);
    *list = {other, action, other, action};
    int runs = 0;
    action->Run([&runs] { ++runs; });
    EXPECT_EQ(runs, 1);
    // From {other, action, other, action} only index 1 goes; the action's second entry stays.
    EXPECT_EQ(*list, (OwnerList{other, other, action}));
    // The list holds the actions and their getters hold the list, a cycle that would keep both
    // alive without this.
    list->clear();
}

TEST(Wv2ActionTest, AnActionOutsideItsListOrWhoseViewIsGoneRunsItsTaskAndChangesNothing) {
    const auto list = std::make_shared<OwnerList>();
    const auto other = zwv::MakeAction<wv2::kReloadKind>(GetterOf(list), 0);
    *list = {other};
    int runs = 0;
    zwv::MakeAction<wv2::kShowKind>(GetterOf(list), false)->Run([&runs] { ++runs; });
    zwv::MakeAction<wv2::kShowKind>([] { return std::shared_ptr<OwnerList>(); }, false)->Run([&runs] {
        ++runs;
    });
    zwv::MakeAction<wv2::kShowKind>(nullptr, false)->Run(nullptr);
    // The third Run has no task, so only the first two count.
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(*list, OwnerList{other});
    list->clear();
}

}  // namespace
