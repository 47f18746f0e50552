#include "UICommon/FormsTestSupport.h"

#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanCoupon.h"
#include "Core/Model/JurvanImage.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Label.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UICommon/Toasts/JurvanCouponToastView.h"
#include "UICommon/Toasts/JurvanToastCouponToast.h"
#include "UICommon/Toasts/PushCouponView.h"
#include "UICommon/Toasts/ValidityView.h"

#include <QTest>

namespace {

using PushCouponViewTest = FormsTest;

std::shared_ptr<JurvanCoupon> coupon(const QString &title, const QDateTime &from, const QDateTime &to)
{
    auto made = std::make_shared<JurvanCoupon>();
    made->title = title;
    made->setDesc(QStringLiteral("全场满100减20，节假日通用"));
    made->fromDate = from;
    made->toDate = to;
    return made;
}

QDateTime day(int year, int month, int dayOfMonth)
{
    return QDateTime(QDate(year, month, dayOfMonth), QTime(0, 0));
}

class CountingCouponDelegate : public PushCouponViewDelegate
{
public:
    void detailButtonClick() override { ++details; }
    int details = 0;
};

} // namespace

TEST(ValidityViewTest, DatesOrForever)
{
    const auto both = coupon({}, day(2015, 3, 1), day(2015, 3, 31));
    EXPECT_EQ(ValidityView::validityText(both.get()), QStringLiteral("2015-03-01 至 2015-03-31"));
    EXPECT_EQ(ValidityView::validityText(coupon({}, day(2015, 3, 1), {}).get()), QStringLiteral("永远"));
    EXPECT_EQ(ValidityView::validityText(coupon({}, {}, {}).get()), QStringLiteral("永远"));
    EXPECT_EQ(ValidityView::validityText(nullptr), QStringLiteral("永远"));
    EXPECT_EQ(ValidityView().sizeThatFits(QSizeF(10, 10)), QSizeF(300, 34));
}

TEST_F(PushCouponViewTest, PanelStacksItsPartsBelowTheTitle)
{
    PushCouponView card(QRectF(0, 0, 222, 353));
    card.setCoupon(coupon(QStringLiteral("咖啡买一送一"), day(2015, 3, 1), day(2015, 3, 31)));
    card.layoutIfNeeded();
    const QRectF title = card.titleLabel()->frame();
    EXPECT_EQ(title.topLeft(), QPointF(10, 20));
    EXPECT_EQ(card.imageBackView()->frame(), QRectF(52.5, title.bottom() + 10, 100, 100));
    EXPECT_EQ(card.detailLabel()->frame().y(), card.imageBackView()->frame().bottom() + 10);
    EXPECT_EQ(card.validityView()->frame().size(), QSizeF(300, 34));
    EXPECT_EQ(card.detailButton()->frame(), QRectF(42, card.validityView()->frame().bottom() + 10, 120, 40));
    EXPECT_EQ(card.contentView()->frame(), QRectF(0, 17, 205, card.detailButton()->frame().bottom() + 20));
    EXPECT_EQ(card.xButton()->frame(), QRectF(185, 0, 37, 37));
    EXPECT_EQ(card.validityView()->dateLabel()->text(), QStringLiteral("2015-03-01 至 2015-03-31"));
}

TEST_F(PushCouponViewTest, ALongTitleStopsAtTwoLines)
{
    PushCouponView shortCard(QRectF(0, 0, 222, 353));
    shortCard.setCoupon(coupon(QStringLiteral("咖啡"), {}, {}));
    shortCard.layoutIfNeeded();
    PushCouponView longCard(QRectF(0, 0, 222, 353));
    longCard.setCoupon(coupon(QString(60, QChar(u'券')), {}, {}));
    longCard.layoutIfNeeded();
    const qreal oneLine = shortCard.titleLabel()->frame().height();
    EXPECT_NEAR(longCard.titleLabel()->frame().height(), 2 * oneLine + 7, 2); // 7 points between the lines
    EXPECT_EQ(longCard.imageBackView()->frame().y() - shortCard.imageBackView()->frame().y(),
              longCard.titleLabel()->frame().height() - oneLine);
}

TEST_F(PushCouponViewTest, ButtonsTellTheDelegateWhenThereIsOne)
{
    PushCouponView card(QRectF(0, 0, 222, 353));
    card.setCoupon(coupon(QStringLiteral("咖啡"), {}, {}));
    card.layoutIfNeeded();
    card.detailButton()->sendActionsForControlEvents(pf::Control::TouchUpInside); // no delegate: nothing
    CountingCouponDelegate delegate;
    card.setDelegate(&delegate);
    card.detailButton()->sendActionsForControlEvents(pf::Control::TouchUpInside);
    card.xButton()->sendActionsForControlEvents(pf::Control::TouchUpInside); // not implemented: nothing
    EXPECT_EQ(delegate.details, 1);
}

TEST_F(PushCouponViewTest, CouponToastViewIsAFixedCardRunningItsCallbacks)
{
    int details = 0;
    int cancels = 0;
    JurvanCouponToastView toast([&details](JurvanCouponToastView *) { ++details; },
                                [&cancels](JurvanCouponToastView *) { ++cancels; });
    toast.setCoupon(coupon(QStringLiteral("咖啡"), {}, {}));
    EXPECT_EQ(toast.frame().size(), QSizeF(222, 353));
    EXPECT_EQ(toast.couponView()->frame().size(), QSizeF(222, 353));
    toast.couponView()->detailButton()->sendActionsForControlEvents(pf::Control::TouchUpInside);
    toast.couponView()->xButton()->sendActionsForControlEvents(pf::Control::TouchUpInside);
    EXPECT_EQ(details, 1);
    EXPECT_EQ(cancels, 1);
}

TEST(JurvanToastCouponToastTest, ArticleCouponHasItsPicturesTextsAndNoDates)
{
    JurvanArticle article;
    article.title = QStringLiteral("新店开业");
    article.content = QStringLiteral("凭券到店享八折");
    article.imageIds = QStringList{QStringLiteral("a.jpg"), QStringLiteral("b.jpg")};
    const auto made = JurvanToastCouponToast::couponWithArticle(&article);
    ASSERT_EQ(made->images.size(), 2);
    EXPECT_EQ(made->images.first()->imageId, QStringLiteral("a.jpg"));
    EXPECT_EQ(made->title, QStringLiteral("新店开业"));
    EXPECT_EQ(made->desc(), QStringLiteral("凭券到店享八折"));
    EXPECT_EQ(ValidityView::validityText(made.get()), QStringLiteral("永远"));
    EXPECT_TRUE(JurvanToastCouponToast::couponWithArticle(nullptr)->images.isEmpty());
}
