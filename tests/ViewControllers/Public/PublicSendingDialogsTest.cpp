/*
 * Shows two dialogs, reads their texts and buttons, and dismisses them without animation at a
 * chosen button index. The callback writes the answer into a local variable that is read straight
 * after the dismissal, so the answer has to arrive before dismissWithClickedButtonIndex returns. A
 * dialog is shown anew for every index tried.
 */
#include "ViewControllers/Public/PublicClearAlert.h"
#include "ViewControllers/Public/PublicRetrySheet.h"

#include "Platform/UI/Controls/ActionSheet.h"
#include "Platform/UI/Controls/AlertView.h"
#include "Platform/UI/View.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <optional>

namespace {

QStringList titlesOf(const pf::OverlayDialog &dialog)
{
    QStringList titles;
    for (int index = 0; index < dialog.numberOfButtons(); ++index)
        titles.append(dialog.buttonTitle(index));
    return titles;
}

TEST(PublicSendingDialogsTest, TheRetrySheetOffersRetryDeleteAndCancelInThatOrder)
{
    pf::View view;
    const PublicRetrySheet::Choice expected[] = {PublicRetrySheet::Choice::Retry, PublicRetrySheet::Choice::Delete,
                                                 PublicRetrySheet::Choice::Cancel};
    // The index is both the button pressed and the place in expected: 0 must give Retry, 1 Delete,
    // 2 Cancel. chosen starts empty in each round, so a callback that does not run fails at
    // has_value() before the dereference.
    for (int index = 0; index < 3; ++index) {
        std::optional<PublicRetrySheet::Choice> chosen;
        pf::ActionSheet *sheet = PublicRetrySheet::show(&view, [&](PublicRetrySheet::Choice choice) { chosen = choice; });
        ASSERT_TRUE(sheet);
        EXPECT_TRUE(sheet->title().isEmpty());
        EXPECT_EQ(titlesOf(*sheet), (QStringList{"重试", "删除", "取消"}));
        EXPECT_EQ(sheet->cancelButtonIndex(), 2);
        sheet->dismissWithClickedButtonIndex(index, false);
        ASSERT_TRUE(chosen.has_value()) << index;
        EXPECT_EQ(*chosen, expected[index]) << index;
    }
}

TEST(PublicSendingDialogsTest, TheClearAlertGoesOnOnlyWithYes)
{
    // Index 0 is 否 and must leave confirmed false; index 1 is 是 and must set it.
    for (const int index : {0, 1}) {
        bool confirmed = false;
        pf::AlertView *alert = PublicClearAlert::show([&] { confirmed = true; });
        ASSERT_TRUE(alert);
        EXPECT_TRUE(alert->title().isEmpty());
        EXPECT_EQ(alert->message(), QStringLiteral("确认清空所有消息吗？"));
        EXPECT_EQ(titlesOf(*alert), (QStringList{"否", "是"}));
        alert->dismissWithClickedButtonIndex(index, false);
        EXPECT_EQ(confirmed, index == 1) << index;
    }
}

} // namespace
