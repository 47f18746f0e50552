/*
 * Checks a product row whose quantity is set with a stepper. The cell passes a product to its item
 * view, which holds the labels, the picture and the stepper; a change of quantity comes back as a
 * notification and the start of typing as a delegate call. The fixture records both and uses one
 * cell per test, so binding several products in turn also shows what a reused cell must reset.
 */
#include "ViewControllers/Shop/JurvanProductTableViewCell.h"

#include "Core/Model/FlashSaleProduct.h"
#include "Core/Model/JurvanProduct.h"
#include "Platform/Foundation/Notification.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/TextField.h"
#include "Platform/UI/Controls/ImageView.h"
#include "UICommon/Controls/NumberSelectView.h"
#include "ViewControllers/Shop/JurvanProductTableViewCellDelegate.h"
#include "ViewControllers/Shop/ProductItemView.h"

#include <QObject>

#include <gtest/gtest.h>

namespace {

// Type 0 is the ordinary product; the tests below also use 1 with a limit per person and 2 for
// group buying. The price is handed over as text, not as a double.
std::shared_ptr<JurvanProduct> productOf(const QString &id, const char *price, qint32 stock, qint32 type = 0)
{
    auto product = std::make_shared<JurvanProduct>();
    product->productId = id;
    product->name = QStringLiteral("手工桂花糕");
    product->price = Money::fromText(QString::fromLatin1(price));
    product->stock = stock;
    product->type = type;
    return product;
}

struct CountChange {
    pf::CodingPtr product;
    QVariant count;
};

class JurvanProductTableViewCellTest : public testing::Test, public JurvanProductTableViewCellDelegate
{
protected:
    // The observer is registered before any product is set, so no report can be missed. The
    // fixture is not a QObject, which is why a separate member serves as the observer.
    JurvanProductTableViewCellTest()
    {
        cell.resize(320, 96);
        pf::NotificationCenter::defaultCenter().addObserver(
            &observer, JurvanProductTableViewCell::ProductCountDidChangeNotification,
            [this](const pf::Notification &note) {
                changes.append({note.object().value<pf::CodingPtr>(),
                                note.userInfo().value(JurvanProductTableViewCell::CountKey)});
            });
    }

    void productTableViewCellDidBeginEdit(JurvanProductTableViewCell *editing) override { began.append(editing); }

    ProductItemView *item() const { return cell.itemView(); }
    NumberSelectView *stepper() const { return item()->numberSelectView(); }

    QObject observer;
    JurvanProductTableViewCell cell;
    QList<CountChange> changes;
    QList<JurvanProductTableViewCell *> began;
};

TEST_F(JurvanProductTableViewCellTest, EveryStepReportsTheProductAndTheQuantityShown)
{
    auto lamp = productOf(QStringLiteral("p3"), "19.99", 2);
    cell.setProduct(lamp);
    // With a stock of 2 the taps give 0, 1, 2 and 2. A tap that cannot move the value is reported
    // as well, so four taps make four notifications.
    stepper()->minusButtonTapped(); // against the minimum: still reported
    stepper()->plusButtonTapped();
    stepper()->plusButtonTapped();
    stepper()->plusButtonTapped(); // against the stock
    ASSERT_EQ(changes.size(), 4);
    const QList<qint64> counts {0, 1, 2, 2};
    for (int i = 0; i < changes.size(); ++i) {
        // The notification carries the product object the cell was given, not a copy of it.
        EXPECT_EQ(changes.at(i).product, lamp);
        EXPECT_EQ(changes.at(i).count.toLongLong(), counts.at(i));
    }
    EXPECT_EQ(cell.productCount(), 2);
}

TEST_F(JurvanProductTableViewCellTest, TypingTellsTheDelegate)
{
    cell.setDelegate(this);
    cell.setProduct(productOf(QStringLiteral("p1"), "0.10", 9));
    // Focus alone is enough: the delegate hears of the edit before a character is typed.
    stepper()->textField()->becomeFirstResponder();
    EXPECT_EQ(began, QList<JurvanProductTableViewCell *> {&cell});
    // Gives the focus back before the cell is destroyed at the end of the test.
    cell.resignFirstResponder();
}

TEST_F(JurvanProductTableViewCellTest, ShowsEachKindOfProduct)
{
    // A group-buying product can only be ordered alone, so its row shows a notice in place of the
    // stepper.
    auto groupBuy = productOf(QStringLiteral("g1"), "9.90", 50, 2);
    cell.setProduct(groupBuy);
    EXPECT_TRUE(stepper()->isHidden());
    EXPECT_FALSE(item()->groupProductIndicator()->isHidden());
    EXPECT_EQ(item()->groupProductIndicator()->text(), QStringLiteral("团购商品只能单独下单"));
    EXPECT_FALSE(item()->yellowDisclosure()->isHidden());
    EXPECT_FALSE(item()->groupIcon()->isHidden());

    auto limited = std::make_shared<FlashSaleProduct>();
    limited->productId = QStringLiteral("f1");
    limited->type = 1;
    limited->groupLimit = 3;
    limited->price = Money::fromText(QStringLiteral("0.20"));
    limited->imageIds = {QStringLiteral("cake.400.400.0.1")};
    cell.setProduct(limited);
    EXPECT_FALSE(stepper()->isHidden());
    EXPECT_TRUE(item()->groupProductIndicator()->isHidden());
    EXPECT_EQ(item()->priceTitle()->text(), QStringLiteral("价格(每人限购3件)"));
    EXPECT_EQ(item()->priceLabel()->text(), QStringLiteral("￥0.20"));
    // With a picture the label is absent, not merely hidden. It comes and goes with the product,
    // so its pointer has to be fetched again after each setProduct().
    EXPECT_EQ(item()->noPictureLabel(), nullptr);

    // The previous product left a limit in the price title, which must go back to the plain text.
    // This product has no image ids, so the no-picture label appears.
    cell.setProduct(productOf(QStringLiteral("p1"), "0.10", 9)); // reused for a product without a limit
    EXPECT_EQ(item()->priceTitle()->text(), QStringLiteral("价格"));
    ASSERT_NE(item()->noPictureLabel(), nullptr);
    EXPECT_EQ(item()->noPictureLabel()->text(), QStringLiteral("无图"));
    cell.setProduct(limited);
    EXPECT_EQ(item()->noPictureLabel(), nullptr) << "a picture takes the no-picture label away";
}

TEST_F(JurvanProductTableViewCellTest, ARefreshedRecordOfTheSameProductRebindsItsRow)
{
    // A count of 8 fits the first stock of 10. The refreshed record has the same id but a stock of
    // 5, so the row must take over the new object, price and maximum, and the count of 8 drops to
    // 5.
    cell.showProductRow(productOf(QStringLiteral("p3"), "19.99", 10), 8);
    EXPECT_EQ(cell.productCount(), 8);
    auto refreshed = productOf(QStringLiteral("p3"), "18.88", 5);
    cell.showProductRow(refreshed, 8);
    EXPECT_EQ(item()->priceLabel()->text(), QStringLiteral("￥18.88"));
    EXPECT_EQ(stepper()->maxValue(), 5);
    EXPECT_EQ(cell.productCount(), 5) << "the stepper lowers its value to the smaller stock";
    EXPECT_EQ(cell.product(), refreshed);
    EXPECT_TRUE(cell.topGap()->isHidden());
    EXPECT_FALSE(cell.bottomGap()->isHidden());
}

TEST_F(JurvanProductTableViewCellTest, LaysTheRowOutBetweenItsHairlines)
{
    cell.setProduct(productOf(QStringLiteral("p1"), "0.10", 9));
    cell.layoutIfNeeded();
    // The height does not need a product: a null one gives the same 96 points the cell is sized
    // to.
    EXPECT_EQ(JurvanProductTableViewCell::heightForProduct(nullptr), 96);
    // The item view starts below a hairline of 0.5 and is 95 high, so it ends at 95.5. The bottom
    // hairline fills the remaining half point, which makes 96.
    EXPECT_EQ(item()->frame(), QRectF(0, 0.5, 320, 95));
    EXPECT_EQ(cell.bottomGap()->frame(), QRectF(0, 95.5, 320, 0.5));
    EXPECT_EQ(stepper()->frame().right(), 310);
    EXPECT_EQ(stepper()->frame().top(), 55.5);
    const QRectF name = item()->nameLabel()->frame();
    EXPECT_EQ(name.left(), 100);
    // The name's height comes from the font, so its centre may be off by up to half a point.
    EXPECT_NEAR(name.center().y(), 25, 0.5) << "centred above the separator";
    EXPECT_EQ(item()->priceTitle()->frame().top(), 59.5);
    EXPECT_EQ(item()->priceLabel()->frame().top(), item()->priceTitle()->frame().bottom() + 1);
}

} // namespace
