/*
 * Exercises the row of order buttons and the bottom bar that holds one. A test builds
 * OrderActionItems, hands them to setBarButtonItems, and reads back the buttons the row made:
 * their frames, colours and titles. Taps travel the other way, from a button's control event
 * through the item's target and action to RecordingActor, which notes the sender's title. Where
 * exact button or bar frames matter, layoutIfNeeded runs first.
 */
#include "ViewControllers/Shared/FormCells/PaymentButtonItemView.h"

#include "Core/Model/OrderActor.h"
#include "Core/Skins/SkinColor.h"
#include "UICategories/JurvanSeparator.h"
#include "ViewControllers/Shared/FormCells/OrderBottomBar.h"
#include "ViewControllers/Shared/FormCells/PaymentButton.h"
#include "ViewControllers/Shared/FormCells/PaymentButtonItemViewWrapperView.h"

#include <QCoreApplication>

#include <algorithm>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Records the actions it is sent; the tap that confirms asks the row for new items, as an
// order screen reloading its bar does.
class RecordingActor : public OrderActor
{
public:
    void cancelButtonTapped(const OrderActionItem &sender) override { taps.append(sender.title); }
    void confirmButtonTapped(const OrderActionItem &sender) override
    {
        taps.append(sender.title);
        if (row)
            row->setBarButtonItems({item(QStringLiteral("已确认"), 0)});
    }

    // Items point back at this actor by raw pointer, so it has to outlive a row that holds them;
    // the tests declare the actor first for that. The default action is a pointer to the base
    // member, and virtual dispatch still lands in the override above.
    OrderActionItem item(const QString &title, qreal width, OrderActionItem::Action action = &OrderActor::cancelButtonTapped)
    {
        OrderActionItem made;
        made.title = title;
        made.width = width;
        made.target = this;
        made.action = action;
        return made;
    }

    QStringList taps;
    PaymentButtonItemView *row = nullptr;
};

// Each title is just the width as text; the size checks depend on the widths alone.
QList<OrderActionItem> itemsOfWidths(RecordingActor &actor, const QList<qreal> &widths)
{
    QList<OrderActionItem> items;
    for (qreal width : widths)
        items.append(actor.item(QString::number(width), width));
    return items;
}

struct RowCase {
    QList<qreal> widths;
    qreal rowWidth;
};

TEST(PaymentButtonItemView, TheRowAsksForItsItemsWidthsButSharesItsOwnWidthEqually)
{
    // A width of zero or less counts as 60, and neighbours stand 10 apart: {-5, 110} gives 60 + 10
    // + 110 = 180. No items means no width at all, without a stray gap.
    const QList<RowCase> cases = {
        {{}, 0},
        {{0}, 60},
        {{-5, 110}, 180},
        {{110, 60}, 180},
        {{110, 110}, 230},
    };
    for (const RowCase &c : cases) {
        RecordingActor actor;
        PaymentButtonItemView row;
        row.setBarButtonItems(itemsOfWidths(actor, c.widths));
        EXPECT_EQ(row.sizeThatFits(QSizeF(500, 30)), QSizeF(c.rowWidth, 30)) << c.widths.size();
        EXPECT_EQ(row.frame().width(), c.rowWidth) << "the row sizes itself to fit";
        EXPECT_EQ(row.buttons().size(), c.widths.size());
    }

    RecordingActor actor;
    PaymentButtonItemView row;
    row.setBarButtonItems(itemsOfWidths(actor, {110, 60}));
    // Wider than the 180 the items ask for. Each button gets (300 - 10) / 2 = 145, so the second
    // starts at 145 + 10 = 155 and the 110 to 60 proportion is dropped.
    row.setFrame(QRectF(0, 0, 300, 30));
    row.layoutIfNeeded();
    const QList<PaymentButton *> buttons = row.buttons();
    ASSERT_EQ(buttons.size(), 2);
    EXPECT_EQ(buttons.at(0)->frame(), QRectF(0, 0, 145, 30));
    EXPECT_EQ(buttons.at(1)->frame(), QRectF(155, 0, 145, 30));
    // Half the row height of 30.
    EXPECT_EQ(buttons.at(0)->cornerRadius(), 15) << "a capsule";
    EXPECT_EQ(buttons.at(0)->graphicsEffect(), nullptr) << "its own border, not an offscreen composite on every paint";
}

TEST(PaymentButtonItemView, ButtonsTakeTheItemsFillTintAndTitle)
{
    RecordingActor actor;
    const QColor orange(249, 135, 0);
    OrderActionItem plain = actor.item(QStringLiteral("取消订单"), 0);
    OrderActionItem tinted = actor.item(QStringLiteral("申请退款"), 0);
    tinted.tintColor = ThemedColor::skin(SkinPalette::e);
    OrderActionItem filled = actor.item(QStringLiteral("分享获免单"), 0);
    filled.solidBackgroundColor = orange;
    filled.tintColor = ThemedColor::fixed(Qt::white);
    OrderActionItem filledUntinted = actor.item(QStringLiteral("去评价"), 0);
    filledUntinted.solidBackgroundColor = orange;

    struct Look {
        QColor background;
        QColor border;
        QColor title;
    };
    const QColor skinB = skinColor(SkinPalette::b);
    // The border follows the fill if there is one, otherwise the tint, and skin colour b where
    // neither is set. The title takes the tint or b, not the fill, as the last entry shows.
    QList<Look> looks = {
        {Qt::transparent, skinB, skinB},
        {Qt::transparent, skinColor(SkinPalette::e), skinColor(SkinPalette::e)},
        {orange, orange, Qt::white},
        {orange, orange, skinB},
    };
    QList<OrderActionItem> items = {plain, tinted, filled, filledUntinted};
    PaymentButtonItemView row;
    // Filled again in the other order, as a reused row is: no button keeps its last item's look.
    for (int fill = 0; fill < 2; ++fill) {
        row.setBarButtonItems(items);
        const QList<PaymentButton *> buttons = row.buttons();
        ASSERT_EQ(buttons.size(), 4);
        for (qsizetype i = 0; i < looks.size(); ++i) {
            EXPECT_EQ(buttons.at(i)->backgroundColor(), looks.at(i).background) << fill << i;
            EXPECT_EQ(buttons.at(i)->borderColor(), looks.at(i).border) << fill << i;
            EXPECT_EQ(buttons.at(i)->titleColor(pf::Control::Normal), looks.at(i).title) << fill << i;
            EXPECT_EQ(buttons.at(i)->borderWidth(), 0.5) << fill << i;
            EXPECT_EQ(buttons.at(i)->currentTitle(), items.at(i).title) << fill << i;
        }
        // Both lists turn together, so looks.at(i) still describes items.at(i). Position 3 goes
        // from the filled, untinted item to the plain one and must lose its orange.
        std::reverse(items.begin(), items.end());
        std::reverse(looks.begin(), looks.end());
    }
}

TEST(PaymentButtonItemView, ATapSendsTheItemsActionEvenWhenItReplacesTheButtons)
{
    RecordingActor actor;
    PaymentButtonItemView row;
    // Lets confirmButtonTapped refill the row from inside the tap, while the tapped button is
    // still sending its event.
    actor.row = &row;
    row.setBarButtonItems({actor.item(QStringLiteral("取消订单"), 0),
                           actor.item(QStringLiteral("确认订单"), 0, &OrderActor::confirmButtonTapped)});
    row.buttons().at(0)->sendActionsForControlEvents(pf::Control::TouchUpInside);
    row.buttons().at(1)->sendActionsForControlEvents(pf::Control::TouchUpInside);
    // Carries out pending deleteLater calls, since no event loop runs here to do it. Only then
    // does the subview count below tell whether the replaced buttons are gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_EQ(actor.taps, (QStringList{QStringLiteral("取消订单"), QStringLiteral("确认订单")}));
    ASSERT_EQ(row.buttons().size(), 1);
    EXPECT_EQ(row.buttons().first()->currentTitle(), QStringLiteral("已确认"));
    EXPECT_EQ(row.buttonWrapperView()->subviews().size(), 1);
}

TEST(OrderBottomBar, ActionsSitRightAlignedAndCentredUnderATopHairline)
{
    RecordingActor actor;
    OrderBottomBar bar(QRectF(0, 523, 320, 45));
    const OrderActionItem item =
        OrderBottomBar::actionItemWithTitle(QStringLiteral("确认收货"), ThemedColor::skin(SkinPalette::a), &actor,
                                            &OrderActor::cancelButtonTapped);
    // The factory supplies the width itself; the caller passes none.
    EXPECT_EQ(item.width, 110);
    bar.setBarButtonItems({item, item});
    bar.layoutIfNeeded();
    EXPECT_EQ(bar.topSeparator()->frame(), QRectF(0, 0, 320, 0.5));
    // Ten points stay free on the right: 320 - 10 - 230 = 80, where 230 is 110 + 10 + 110.
    EXPECT_EQ(bar.buttonItemView()->frame(), QRectF(80, 8, 230, 30)) << "(45 - 30) / 2 rounds half away from zero";
    EXPECT_EQ(bar.backgroundColor(), QColor(Qt::white));

    // Emptying the bar must drop the earlier buttons and shrink the row to nothing.
    bar.setBarButtonItems({});
    bar.layoutIfNeeded();
    EXPECT_EQ(bar.buttonItemView()->frame().width(), 0);
    EXPECT_TRUE(bar.buttonItemView()->buttons().isEmpty());
}

} // namespace
