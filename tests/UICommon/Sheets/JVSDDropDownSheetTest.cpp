#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"
#include "Platform/UI/Window.h"
#include "UICommon/Sheets/JVSDDropDownSheet.h"
#include "UICommon/Sheets/JVSDDropDownSheetCell.h"

#include "UICommon/UICommonTestSupport.h"

#include <QPointer>

using pf::IndexPath;

namespace {

class SheetScreen : public JVSDDropDownSheetDelegate
{
public:
    pf::View *anchor = nullptr;
    QStringList picked;
    int willDismiss = 0;

    void dropDownSheetDidSelectTitle(JVSDDropDownSheet *, const QString &title, const IndexPath &path) override
    {
        picked << QStringLiteral("%1 %2").arg(title).arg(path.row());
    }
    void dropDownSheetWillDismiss(JVSDDropDownSheet *) override { ++willDismiss; }
    pf::View *anchorPointViewInDropDownSheet(JVSDDropDownSheet *) override { return anchor; }
};

class DropDownSheetTest : public ShippedResourcesTest
{
protected:
    DropDownSheetTest()
    {
        host = new pf::View(QRectF(0, 0, 320, 568), &window);
        bar = new pf::View(QRectF(0, 0, 320, 64), host);
        title = new pf::Label(QRectF(110, 30, 100, 24), bar);
        title->setText(QStringLiteral("全部评论"));
        title->setFont(pf::Font::boldSystem(18));
        sheet = new JVSDDropDownSheet(QSizeF(210, 135), {"全部", "文字", "语音"});
        sheet->setItemHeight(45);
        sheet->setDelegate(&screen);
        uitest::show(window);
    }
    ~DropDownSheetTest() override
    {
        if (sheet && !sheet->parentWidget())
            delete sheet.data();
    }

    int sheetsIn(pf::View *view) const
    {
        int count = 0;
        for (pf::View *subview : view->subviews())
            count += qobject_cast<JVSDDropDownSheet *>(subview) ? 1 : 0;
        return count;
    }

    pf::Window window;
    pf::View *host;
    pf::View *bar;
    pf::Label *title;
    QPointer<JVSDDropDownSheet> sheet;
    SheetScreen screen;
};

} // namespace

TEST_F(DropDownSheetTest, DropsUnderTheBarOverADimmedHost)
{
    sheet->showInView(host, bar);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->frame(), QRectF(55, 59, 210, 135));
    EXPECT_EQ(sheet->alpha(), 1);
    const QList<pf::View *> order = host->subviews();
    ASSERT_EQ(order.size(), 3);
    EXPECT_EQ(order.at(0), bar);
    EXPECT_EQ(order.at(1), sheet->translucentView()) << "the dimming lies over the bar, under the sheet";
    EXPECT_EQ(order.at(2), sheet.data());
    EXPECT_EQ(sheet->translucentView()->frame(), host->bounds());
    EXPECT_EQ(sheet->arrowFrame(), QRectF(100, -5, 10, 5));
    EXPECT_EQ(sheet->arrowImageView()->frame(), QRectF(155, 54, 10, 5));
    EXPECT_FALSE(sheet->arrowImageView()->image().isNull());

    sheet->showInView(host, bar);
    JVSDDropDownSheet other;
    other.showInView(host, bar);
    EXPECT_EQ(sheetsIn(host), 1) << "a host shows one drop-down sheet";
    EXPECT_FALSE(other.isVisible());

    JVSDDropDownSheet wide(QSizeF(300, 90), {"小", "中", "大"});
    pf::View otherHost(QRectF(0, 0, 320, 568), &window);
    pf::View otherBar(QRectF(0, 0, 320, 44), &otherHost);
    wide.showInView(&otherHost, &otherBar);
    EXPECT_EQ(wide.frame().topLeft(), QPointF(10, 39));
    wide.dismiss();
    uitest::settle();
}

TEST_F(DropDownSheetTest, TheAnchorStaysReadableAndTheArrowCanPointAtIt)
{
    screen.anchor = title;
    sheet->setAdjustArrowToAnchorPoint(true);
    title->setFrame(QRectF(40, 30, 100, 24));
    sheet->showInView(host, bar);
    pf::Label *copy = sheet->backgroundHeaderLabel();
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->isHidden());
    EXPECT_EQ(copy->text(), "全部评论");
    EXPECT_EQ(copy->font(), title->font());
    EXPECT_EQ(copy->textColor(), QColor(Qt::white));
    EXPECT_EQ(copy->center(), QPointF(90, 42));
    EXPECT_EQ(sheet->arrowImageView()->center().x(), 90) << "the arrow under the title's centre";
    sheet->dismiss();
    uitest::settle();

    auto *button = new pf::View(QRectF(270, 24, 40, 30), bar);
    button->setBackgroundColor(Qt::red);
    screen.anchor = button;
    sheet->showInView(host, bar);
    EXPECT_TRUE(copy->isHidden());
    ASSERT_NE(sheet->backgroundHeaderView(), nullptr);
    EXPECT_EQ(sheet->backgroundHeaderView()->frame(), QRectF(270, 24, 40, 30));
    EXPECT_FALSE(sheet->backgroundHeaderView()->image().isNull());
}

TEST_F(DropDownSheetTest, TappingOutsideOrPickingClosesIt)
{
    uitest::Finger finger(window);
    sheet->showInView(host, bar);
    finger.tap(QPointF(20, 400));
    uitest::settle();
    EXPECT_EQ(screen.willDismiss, 1);
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_EQ(sheet->superview(), nullptr);
    EXPECT_EQ(sheet->translucentView()->superview(), nullptr);

    sheet->showInView(host, bar);
    pf::LayoutScheduler::flush();
    finger.tap(QPointF(160, 59 + 45 + 20)); // the second row
    uitest::settle();
    EXPECT_EQ(screen.picked, QStringList({"文字 1"}));
    EXPECT_EQ(screen.willDismiss, 1) << "a pick sends no dismissal notice";
    EXPECT_FALSE(sheet->isVisible());

    sheet->showInView(host, bar);
    pf::LayoutScheduler::flush();
    auto *cell = static_cast<JVSDDropDownSheetCell *>(sheet->tableView()->cellForRowAtIndexPath(IndexPath(0, 1)));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->accessoryType(), pf::TableViewCell::AccessoryType::Checkmark) << "the pick is kept";
    EXPECT_EQ(cell->titleLabel()->textColor(), skin("d"));
    EXPECT_EQ(cell->titleLabel()->center().x(), cell->convertPointTo(cell->bounds().center(), cell->contentView()).x());
}

TEST_F(DropDownSheetTest, ReloadedTitlesKeepThePickWhileItExists)
{
    sheet->selectTitleAtIndexPath(IndexPath(0, 2), false);
    sheet->reloadTitles({"甲", "乙", "丙"});
    EXPECT_EQ(sheet->tableView()->indexPathForSelectedRow(), IndexPath(0, 2));
    sheet->reloadTitles({"甲"});
    EXPECT_FALSE(sheet->tableView()->indexPathForSelectedRow().isValid());
    EXPECT_EQ(sheet->titles(), QStringList({"甲"}));
}

TEST_F(DropDownSheetTest, AnInterruptedFadeLeavesTheSheetForTheNextTry)
{
    sheet->showInView(host, bar);
    pf::AnimationDriver::setCompletesImmediately(false);
    sheet->dismiss();
    sheet->setAlpha(0.5); // takes the fade over
    sheet->translucentView()->setAlpha(0.5);
    uitest::settle();
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->superview(), host);
    pf::AnimationDriver::setCompletesImmediately(true);
    sheet->dismiss();
    uitest::settle();
    EXPECT_FALSE(sheet->isVisible());
}
