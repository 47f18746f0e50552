/*
 * Checks the views and table cells that show a group purchase to its seller, comparing frames and
 * texts with worked-out values. Each test builds a JurvanOrder from literal JSON, gives it to a
 * view, forces a layout and reads back the subviews' frames. The expected numbers assume a width
 * of 320 points. The views are tested first by themselves and then inside their table cells, where
 * static heights and the phone button's delegate path matter. The fixture points the shared image
 * catalog and skin manager at the test resources and undoes that afterwards.
 */
#include "ViewControllers/Payment/ReceivedGroupOrderBatchCellView.h"
#include "ViewControllers/Payment/ReceivedGroupOrderBatchConfirmTableViewCell.h"
#include "ViewControllers/Payment/ReceivedGroupOrderBatchFooterCellView.h"
#include "ViewControllers/Payment/ReceivedGroupOrderBatchTableViewCell.h"
#include "ViewControllers/Payment/ReceivedGroupOrderIndicatorCellView.h"
#include "ViewControllers/Payment/ReceivedGroupOrderIndicatorTableViewCell.h"
#include "ViewControllers/Payment/ReceivedGroupOrderInfoCellView.h"

#include "Core/Model/JurvanOrder.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Images/ImageCatalog.h"
#include "UICommon/Cells/SellerOrderHeaderCellView.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "ViewControllers/Payment/OrderTableViewRow.h"
#include "support/ResourceFolder.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// Takes the same route as a server reply, through fromDictionary. The amounts agree with each
// other: two pieces at 9.90 make the turnover of 19.80, and the tests look for both figures. The
// parameter data carries what differs between tests, such as groupStatus, addr or memo.
std::shared_ptr<JurvanOrder> groupOrder(const QJsonObject &data, const QString &notice = QString())
{
    return JurvanOrder::fromDictionary(QJsonObject{
        {"orderId", "9050"},
        {"title", "杨梅团购（十斤装）"},
        {"turnover", "19.80"},
        {"notice", notice},
        {"buyer", QJsonObject{{"userId", 2002}, {"name", "小鱼爱吃面"}}},
        {"data", data},
        {"products", QJsonArray{QJsonObject{{"id", "8006"}, {"name", "杨梅"}, {"price", "9.90"}, {"num", 2},
                                            {"image", "product.400.400.0.6"}}}}});
}

class ReceivedGroupOrderCellsTest : public ::testing::Test
{
protected:
    // The folders are saved in the initializer list, which runs before the body replaces them.
    ReceivedGroupOrderCellsTest() : m_folders(pf::ImageCatalog::shared().searchFolders())
    {
        pf::ImageCatalog::shared().setSearchFolders({testsupport::resourcesFolder()});
        JurvanSDSkinManager::sharedInstance().setTheme(QStringLiteral("blue_st01"));
    }
    ~ReceivedGroupOrderCellsTest() override
    {
        // Catalog and skin manager are shared by the whole process, so a changed setting would
        // reach tests that run later. The theme returns to a fixed fallback, which is why only the
        // folders need a member.
        JurvanSDSkinManager::sharedInstance().setTheme(JurvanSDSkinManager::FallbackTheme);
        pf::ImageCatalog::shared().setSearchFolders(m_folders);
    }

private:
    QStringList m_folders;
};

TEST_F(ReceivedGroupOrderCellsTest, TheGroupRowsPlaceTheirPartsAroundThePicture)
{
    const auto order = groupOrder(QJsonObject{{"groupStatus", "1"}});
    ReceivedGroupOrderIndicatorCellView indicator(QRectF(0, 0, 320, 70));
    indicator.setOrder(*order);
    // QSizeF() is an invalid size of -1 by -1, so the 320 by 70 cannot come from the proposal.
    EXPECT_EQ(indicator.sizeThatFits(QSizeF()), QSizeF(320, 70));
    indicator.layoutIfNeeded();
    EXPECT_EQ(indicator.imageView()->frame(), QRectF(10, 10, 50, 50));
    // The text area starts at 68 and is 320 - 68 - 8 = 244 wide, so its right edge is 312. The
    // arrow (301 + 11) and the detail text end on that same edge.
    EXPECT_EQ(indicator.textsRect(), QRectF(68, 10, 244, 50)) << "58 points for the picture, 8 at the right";
    EXPECT_EQ(indicator.iconView()->frame(), QRectF(68, 10, 15, 15));
    // The icon ends at 68 + 15 = 83, and 4 more points give 87.
    EXPECT_EQ(indicator.textLabel()->frame().left(), 87) << "the title 4 points after the icon";
    EXPECT_EQ(indicator.indicatorView()->frame(), QRectF(301, 10, 11, 17));
    EXPECT_EQ(indicator.detailTextLabel()->text(), QStringLiteral("￥9.90x2件商品 共计: 19.80元"));
    EXPECT_EQ(indicator.detailTextLabel()->frame().right(), 312);
    EXPECT_EQ(indicator.detailTextLabel()->frame().bottom(), 60);

    ReceivedGroupOrderInfoCellView info(QRectF(0, 0, 320, 70));
    OrderTableViewRow row;
    row.detailText = QStringLiteral("待确认");
    row.order = order;
    info.setRow(row);
    info.layoutIfNeeded();
    // The status text comes from the order's groupStatus of "1", while the row's detailText goes
    // to the detail label below.
    EXPECT_EQ(info.statusLabel()->text(), QStringLiteral("已成团"));
    EXPECT_EQ(info.statusLabel()->frame().right(), 312);
    EXPECT_LE(info.textLabel()->frame().right(), info.statusLabel()->frame().left());
    EXPECT_EQ(info.detailTextLabel()->frame().left(), 68);
    EXPECT_EQ(info.detailTextLabel()->text(), QStringLiteral("待确认"));
}

TEST_F(ReceivedGroupOrderCellsTest, ASubOrderStacksItsBuyerItsAmountAndItsFoot)
{
    ReceivedGroupOrderBatchCellView view;
    view.setOrder(*groupOrder(QJsonObject{{"addr", "城北新村3栋"}, {"memo", "要新鲜的"}}, QStringLiteral("请电话联系")));
    const QSizeF size = view.sizeThatFits(QSizeF(320, 0));
    // The measured size becomes the frame, so the later comparison of the height with
    // footer.bottom() proves that measuring and layout agree.
    view.setFrame(QRectF(QPointF(), size));
    view.layoutIfNeeded();
    const QRectF header = view.headerCellView()->frame();
    const QRectF detail = view.detailTextLabel()->frame();
    const QRectF footer = view.footerCellView()->frame();
    EXPECT_EQ(header.top(), 0);
    EXPECT_EQ(detail.top(), header.bottom() + 5);
    EXPECT_EQ(detail.right(), 320 - 8) << "right-aligned with the buyer line's inset";
    EXPECT_EQ(footer.top(), detail.bottom() + 5);
    EXPECT_EQ(size.height(), footer.bottom());
    EXPECT_EQ(view.headerCellView()->textLabel()->text(), QStringLiteral("小鱼爱吃面 :要新鲜的"));
    EXPECT_EQ(view.footerCellView()->textLabel()->text(), QStringLiteral("请电话联系"));
    EXPECT_EQ(view.footerCellView()->detailTextLabel()->text(), QStringLiteral("共计: 19.80"));

    ReceivedGroupOrderBatchFooterCellView empty;
    EXPECT_EQ(empty.sizeThatFits(QSizeF(320, 0)).height(), 0) << "no foot without texts";
}

// Records which cell reported a phone tap, so that a test can check the sender as well as the
// call.
class PhoneTaps : public QObject, public ReceivedGroupOrderBatchTableViewCellDelegate
{
public:
    void receivedGroupOrderBatchTableViewCellDidClickPhone(ReceivedGroupOrderBatchTableViewCell *cell) override
    {
        tapped.append(cell);
    }
    QList<ReceivedGroupOrderBatchTableViewCell *> tapped;
};

TEST_F(ReceivedGroupOrderCellsTest, CellsMeasureAtTheScreenWidthAndPassThePhoneOn)
{
    const auto order = groupOrder(QJsonObject{{"addr", "城北新村3栋"}});
    ReceivedGroupOrderIndicatorTableViewCell indicator(0, QStringLiteral("a"));
    EXPECT_EQ(ReceivedGroupOrderIndicatorTableViewCell::heightForOrder(order), 70);

    ReceivedGroupOrderBatchTableViewCell batch(0, QStringLiteral("b"));
    batch.setFrame(QRectF(0, 0, 320, ReceivedGroupOrderBatchTableViewCell::heightForOrder(order)));
    batch.setOrder(order);
    PhoneTaps phone;
    batch.setDelegate(&phone);
    // The tap is made on the innermost view. It has to climb from the header view through the cell
    // view to the table cell, which names itself to its delegate.
    batch.cellView()->headerCellView()->accessoryButtonTapped(batch.cellView()->headerCellView()->accessoryButton());
    EXPECT_EQ(phone.tapped, QList<ReceivedGroupOrderBatchTableViewCell *>{&batch});

    ReceivedGroupOrderBatchConfirmTableViewCell confirm(0, QStringLiteral("c"));
    const qreal height = ReceivedGroupOrderBatchConfirmTableViewCell::height();
    confirm.setFrame(QRectF(0, 0, 320, height));
    confirm.layoutIfNeeded();
    // The button keeps 10 points on either side, 320 - 20 = 300, and stands on the cell's bottom
    // edge. Its top is therefore derived from the height and not written as a number.
    EXPECT_EQ(confirm.button()->frame(), QRectF(10, height - 45, 300, 45));
    EXPECT_EQ(confirm.titleLabel()->frame().bottom() + 10, confirm.button()->frame().top());
}

} // namespace
