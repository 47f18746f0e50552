#include "Platform/UI/AnimationDriver.h"
#include "Platform/UI/Controls/ActionSheet.h"
#include "Platform/UI/Controls/ActionSheetDelegate.h"
#include "Platform/UI/Controls/AlertView.h"
#include "Platform/UI/Controls/AlertViewDelegate.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/FirstResponder.h"
#include "Platform/UI/Controls/SimulatedKeyboard.h"
#include "Platform/UI/Controls/TextField.h"
#include "Platform/UI/Window.h"

#include "Platform/UI/Controls/EditingTestSupport.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

using pf::ActionSheet;
using pf::AlertView;

namespace {

// Records what any dialog reports, as "event:index".
class DialogRecorder : public pf::AlertViewDelegate, public pf::ActionSheetDelegate
{
public:
    // The two delegates name their calls alike; these keep the overloads not recorded here.
    using pf::ActionSheetDelegate::willDismissWithButtonIndex;
    void clickedButtonAtIndex(AlertView *, int index) override { events << QStringLiteral("clicked:%1").arg(index); }
    void willDismissWithButtonIndex(AlertView *, int index) override { events << QStringLiteral("will:%1").arg(index); }
    void didDismissWithButtonIndex(AlertView *, int index) override { events << QStringLiteral("did:%1").arg(index); }
    void clickedButtonAtIndex(ActionSheet *, int index) override { events << QStringLiteral("sheet clicked:%1").arg(index); }
    void didDismissWithButtonIndex(ActionSheet *, int index) override { events << QStringLiteral("sheet did:%1").arg(index); }

    QStringList events;
};

class AlertViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        pf::AnimationDriver::setCompletesImmediately(true);
        window.makeKeyAndVisible();
    }
    void TearDown() override
    {
        pf::OverlayDialog::dismissAllAsCancelled();
        finishEditing();
        pf::AnimationDriver::setCompletesImmediately(false);
    }

    static void tap(pf::Button *button)
    {
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton, {}, button->pointToWidget(button->bounds().center()).toPoint());
    }

    pf::Window window;
    DialogRecorder recorder;
};

} // namespace

TEST_F(AlertViewTest, TappedButtonIsReportedThenTheAlertGoes)
{
    QPointer<AlertView> alert = new AlertView("提示", "为了您资金的安全，请先验证手机号", &recorder, "否", {"是"});
    int handled = -2;
    alert->setDismissHandler([&](int index) { handled = index; });
    EXPECT_EQ(alert->cancelButtonIndex(), 0);
    EXPECT_EQ(alert->firstOtherButtonIndex(), 1);
    alert->show();
    EXPECT_EQ(pf::OverlayDialog::presentedCount(), 1);
    EXPECT_EQ(alert->button(0)->frame().y(), alert->button(1)->frame().y()) << "two buttons side by side";
    EXPECT_LT(alert->button(0)->frame().x(), alert->button(1)->frame().x()) << "cancel on the left";
    tap(alert->button(1));
    EXPECT_EQ(recorder.events, QStringList({"clicked:1", "will:1"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return handled == 1; }, 1000));
    EXPECT_EQ(recorder.events, QStringList({"clicked:1", "will:1", "did:1"}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return alert.isNull(); }, 1000));
}

TEST_F(AlertViewTest, ThreeButtonsAreStackedWithCancelLast)
{
    auto *alert = new AlertView("标题", QString(), nullptr, "取消", {"拍照", "从相册选择"});
    alert->show();
    EXPECT_LT(alert->button(1)->frame().y(), alert->button(2)->frame().y());
    EXPECT_LT(alert->button(2)->frame().y(), alert->button(0)->frame().y());
}

TEST_F(AlertViewTest, DismissAllReportsEveryDialogAsCancelled)
{
    (new AlertView("一", "", &recorder, "取消", {"好的"}))->show();
    auto *sheet = new ActionSheet("电话：13800138000", &recorder, "取消", "拨打电话");
    EXPECT_EQ(sheet->destructiveButtonIndex(), 0);
    EXPECT_EQ(sheet->cancelButtonIndex(), 1);
    sheet->showInView(&window);
    EXPECT_EQ(pf::OverlayDialog::presentedCount(), 2);
    pf::OverlayDialog::dismissAllAsCancelled();
    EXPECT_EQ(pf::OverlayDialog::presentedCount(), 0);
    EXPECT_EQ(recorder.events, QStringList({"will:0", "did:0", "sheet did:1"})) << "no clicks are reported";
}

TEST_F(AlertViewTest, TextInputAlertEditsItsFieldAboveTheKeyboard)
{
    auto *alert = new AlertView("修改备注", QString(), nullptr, "取消", {"确定"});
    alert->setStyle(AlertView::Style::PlainTextInput);
    QString entered;
    alert->setDismissHandler([&](int index) {
        if (index == 1)
            entered = alert->textField(0)->text();
    });
    alert->show();
    ASSERT_NE(alert->textField(0), nullptr);
    EXPECT_EQ(alert->textField(1), nullptr);
    EXPECT_TRUE(alert->textField(0)->isEditing());
    EXPECT_TRUE(pf::SimulatedKeyboard::shared().isVisible());
    QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("老王"));
    QApplication::sendEvent(alert->textField(0)->editor(), &typed);
    alert->layoutIfNeeded();
    const QRectF panel = alert->button(1)->superview()->frame();
    EXPECT_LE(panel.bottom(), pf::SimulatedKeyboard::shared().frame().top());
    tap(alert->button(1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !entered.isEmpty(); }, 1000));
    EXPECT_EQ(entered, "老王");
    EXPECT_EQ(pf::FirstResponder::current(), nullptr);
}

TEST_F(AlertViewTest, ActionSheetReportsTheChosenButton)
{
    auto *sheet = new ActionSheet(QString(), &recorder, "取消", QString(), {"分享到微信", "复制链接"});
    EXPECT_EQ(sheet->firstOtherButtonIndex(), 0);
    EXPECT_EQ(sheet->cancelButtonIndex(), 2);
    sheet->showInView(&window);
    tap(sheet->button(1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return recorder.events.size() == 2; }, 1000));
    EXPECT_EQ(recorder.events, QStringList({"sheet clicked:1", "sheet did:1"}));
}
