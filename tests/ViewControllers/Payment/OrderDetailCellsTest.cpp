/*
 * Checks the cells of the order detail screen one at a time, without a server or a table. Row
 * heights are computed by static functions or stored in the row before a cell exists, so the tests
 * compare them with labels measured separately or with the frames a laid-out cell really has.
 * Buttons are tapped by sending their control event and observed through small recording
 * delegates, and voucher codes are decoded back into text. The fixture points the process-wide
 * image catalog and skin manager at the test resources and must put them back.
 */
#include "ViewControllers/Payment/OrderCommonTableViewCell.h"

#include "Core/Model/GroupInfo.h"
#include "Core/Model/JurvanOrder.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Images/ImageCatalog.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/ViewRenderer.h"
#include "UICategories/QRDecoding.h"
#include "UICategories/UIImageViewExtensions.h"
#include "UICommon/Cells/KeysValuesCellView.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UICommon/Tables/JurvanRow.h"
#include "UICommon/Cells/SellerOrderHeaderCellView.h"
#include "UICommon/Cells/SellerOrderHeaderCellViewDelegate.h"
#include "ViewControllers/Payment/OrderDynamicTableViewCell.h"
#include "ViewControllers/Payment/OrderGroupBuyingTableViewCell.h"
#include "ViewControllers/Payment/OrderGroupInfoRow.h"
#include "ViewControllers/Payment/OrderQRCodeTableViewCell.h"
#include "ViewControllers/Payment/QRCodeCellView.h"
#include "support/ResourceFolder.h"

#include <QJsonObject>

#include <cmath>

#include <gtest/gtest.h>

namespace {

const QString kLongAddress = QStringLiteral("城南桂花巷十二号院三单元五楼东户，进门左转第二家，门口有一棵很大的桂花树，"
                                            "送到后请先打电话，家里有狗请不要按门铃");

// An accessory of 0 stands for a row without a button, as the reuse test relies on.
std::shared_ptr<JurvanRow> orderRow(const QString &text, const QString &detail, qint64 accessory = 0)
{
    auto row = std::make_shared<JurvanRow>();
    row->text = text;
    row->detailText = detail;
    row->accessoryType = accessory;
    return row;
}

// The wrapped height of a value at a width, measured apart from the cells.
qreal wrappedHeight(const QString &text, qreal width)
{
    // The font has to match the one the cells use for their value, or the expected heights drift
    // from the real ones. Zero lines lifts the line limit, and rounding up keeps a fraction from
    // cutting the last line: 31.2 becomes 32.
    RLBAttributedLabel label;
    label.setFont(pf::Font::system(13));
    label.setNumberOfLines(0);
    label.setText(text);
    return std::ceil(label.sizeThatFits(QSizeF(width, 0)).height());
}

// The cells' button images come from the resources in the current theme.
class OrderDetailCellsTest : public ::testing::Test
{
protected:
    // The search folders are saved in the initializer, before the body replaces them. The catalog
    // is shared by the whole process, so without the copy later tests would go on looking in the
    // folder set here.
    OrderDetailCellsTest() : m_folders(pf::ImageCatalog::shared().searchFolders())
    {
        pf::ImageCatalog::shared().setSearchFolders({testsupport::resourcesFolder()});
        JurvanSDSkinManager::sharedInstance().setTheme(QStringLiteral("blue_st01"));
    }
    ~OrderDetailCellsTest() override
    {
        // The theme goes back to the fallback, not to a remembered value, while the folders return
        // to exactly what they were.
        JurvanSDSkinManager::sharedInstance().setTheme(JurvanSDSkinManager::FallbackTheme);
        pf::ImageCatalog::shared().setSearchFolders(m_folders);
    }

private:
    QStringList m_folders;
};

// The row height the rule gives for a value's wrapped height.
qreal rowHeightOfValue(const QString &text, qreal width)
{
    // An empty value counts as height 0, which gives 26 and so the minimum of 42. The minimum
    // holds up to a wrapped height of 16; a value 40 high gives 66.
    return std::max<qreal>(42, (text.isEmpty() ? 0 : wrappedHeight(text, width)) + 26);
}

TEST_F(OrderDetailCellsTest, RowsMeasureTheirWrappedValuePlus26AndNeverLessThan42)
{
    const qreal screenWidth = pf::Screen::main().applicationFrame().width();
    // The label column is 61 wide, and 18 is the margin of 9 on both sides. On a screen 320 wide
    // this leaves 241 for the value, which runs from 70 to 311.
    const qreal valueWidth = screenWidth - 18 - 61;
    // If the address fitted within the minimum height, the long case would pass without testing
    // the wrapping at all.
    ASSERT_GT(wrappedHeight(kLongAddress, valueWidth) + 26, 42) << "the long value must wrap";
    struct Case {
        QString detail;
        qreal common;
        qreal dynamicAt200;
    };
    // At width 200 the value has 121 left. For an empty value the expected heights come from
    // different sources: the common cell gives the plain minimum, while the dynamic one is held
    // against its label, measured in the 61 wide column.
    const QList<Case> cases = {
        {QStringLiteral("城南"), rowHeightOfValue(QStringLiteral("城南"), valueWidth), rowHeightOfValue(QStringLiteral("城南"), 200 - 18 - 61)},
        {QString(), 42, rowHeightOfValue(QStringLiteral("地址"), 61)},
        {kLongAddress, rowHeightOfValue(kLongAddress, valueWidth), rowHeightOfValue(kLongAddress, 200 - 18 - 61)},
    };
    for (const Case &c : cases) {
        const auto row = orderRow(QStringLiteral("地址"), c.detail);
        EXPECT_EQ(OrderCommonTableViewCell::heightForRow(row), c.common) << c.detail.size();
        EXPECT_EQ(OrderDynamicTableViewCell::heightForRow(row, 200), c.dynamicAt200) << c.detail.size();
        EXPECT_EQ(OrderDynamicTableViewCell::heightForRow(row, 0), OrderDynamicTableViewCell::heightForRow(row, screenWidth))
            << "width 0 is the screen's";
    }

    OrderCommonTableViewCell cell(0, QStringLiteral("row"));
    cell.setRow(orderRow(QStringLiteral("订单编号很长的标签"), QStringLiteral("70008801")));
    cell.setFrame(QRectF(0, 0, screenWidth, 42));
    cell.layoutIfNeeded();
    // The 26 added to each value height shows up here as its upper half, 13 above the text.
    EXPECT_EQ(cell.textLabel()->frame().topLeft(), QPointF(9, 13));
    EXPECT_EQ(cell.textLabel()->frame().width(), 61) << "the label is cut to its column";
    EXPECT_EQ(cell.detailTextLabel()->frame().topLeft(), QPointF(70, 13)) << "the value starts right of the column";
}

// Keeps the tapped cells themselves, so one comparison shows both which cell reported and how
// often.
class AccessoryRecorder : public OrderCommonTableViewCellDelegate
{
public:
    void cellDidClickAccessoryButton(OrderCommonTableViewCell *cell) override { tapped.append(cell); }
    QList<OrderCommonTableViewCell *> tapped;
};

TEST_F(OrderDetailCellsTest, AReusedCellShowsOnlyItsOwnRowsButton)
{
    // Declared before the cell, so it is destroyed after it and the cell's delegate stays valid
    // for the cell's whole life.
    AccessoryRecorder recorder;
    OrderCommonTableViewCell cell(0, QStringLiteral("row"));
    cell.setDelegate(&recorder);
    int detailTaps = 0;
    auto phone = orderRow(QStringLiteral("电话"), QStringLiteral("13800002001"), OrderCommonTableViewCell::AccessoryPhone);
    phone->detailTextTappedBlock = [&detailTaps] { ++detailTaps; };

    cell.setRow(phone);
    auto *button = qobject_cast<pf::Button *>(cell.accessoryView());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->frame().size(), QSizeF(44, 42));
    EXPECT_FALSE(button->currentImage().isNull());
    EXPECT_EQ(button->contentHorizontalAlignment(), pf::Control::HorizontalAlignment::Right);
    button->sendActionsForControlEvents(pf::Control::TouchUpInside);
    cell.detailTextTapped();
    EXPECT_EQ(recorder.tapped, QList<OrderCommonTableViewCell *>{&cell});
    EXPECT_EQ(detailTaps, 1);

    // The same cell gets a row without accessory or block, as happens when a table reuses cells.
    // Anything setRow() failed to reset would still show or react here.
    cell.setRow(orderRow(QStringLiteral("备注"), QStringLiteral("不要辣")));
    EXPECT_EQ(cell.accessoryView(), nullptr) << "the phone button of the earlier row is gone";
    cell.detailTextTapped();
    EXPECT_EQ(detailTaps, 1) << "a row without a block does nothing";

    // The first round adds a button to a cell that has none, the second replaces one that is
    // already there.
    for (const qint64 type : {OrderCommonTableViewCell::AccessoryMessage, OrderCommonTableViewCell::AccessoryLocation}) {
        cell.setRow(orderRow(QStringLiteral("店铺"), QStringLiteral("溪口早餐铺"), type));
        EXPECT_NE(qobject_cast<pf::Button *>(cell.accessoryView()), nullptr) << type;
    }
}

TEST_F(OrderDetailCellsTest, TheVoucherRowShowsADecodableCodeOfTheOrderNumber)
{
    const auto numbered = JurvanOrder::fromDictionary(QJsonObject{{"orderId", "8801"}, {"num", "70008801"}});
    const auto row = OrderQRCodeTableViewCell::rowForOrder(*numbered);
    EXPECT_EQ(row->cellClass(), OrderQRCodeTableViewCell::ClassName);

    OrderQRCodeTableViewCell cell(0, row->identifier());
    cell.setRow(row);
    const qreal width = pf::Screen::main().applicationFrame().width();
    cell.setFrame(QRectF(0, 0, width, row->height));
    // Two passes are needed: the cell first gives its content view a frame, and only then can that
    // view place the image and the labels within it.
    cell.layoutIfNeeded();
    cell.cellView()->layoutIfNeeded();
    QRCodeCellView *view = cell.cellView();
    EXPECT_EQ(view->textLabel()->text(), QStringLiteral("70008801"));
    EXPECT_EQ(view->detailTextLabel()->text(), OrderQRCodeTableViewCell::HintText);
    const QRectF image = view->imageView()->frame();
    // The code is centred: at width 320 it starts at (320 - 108) / 2 = 106 and reaches from 20
    // down to 128, so the number begins at 133.
    EXPECT_EQ(image, QRectF((width - 108) / 2, 20, 108, 108));
    const QRectF number = view->textLabel()->frame();
    const QRectF hint = view->detailTextLabel()->frame();
    EXPECT_EQ(number.top(), image.bottom() + 5);
    EXPECT_EQ(hint.top(), number.bottom() + 5);
    EXPECT_NEAR(number.center().x(), width / 2, 0.5);
    // The row's height was fixed before any layout, so it must agree with where the last label
    // really ends, plus 18 below it.
    EXPECT_EQ(row->height, hint.bottom() + 18);

    EXPECT_EQ(qrtest::decoded(view->imageView()->image()), QStringList{QStringLiteral("70008801")});
    // Rendering at scale 2 doubles each coordinate, so the 108 point code covers 216 pixels.
    // Cutting it out of the drawn view checks what the image view paints, not just the image it
    // was given.
    const QRect pixels(int(image.x() * 2), int(image.y() * 2), 216, 216);
    const QImage drawn = pf::ViewRenderer::render(view, 2).copy(pixels);
    EXPECT_EQ(qrtest::decoded(pf::Image(drawn, 2.0)), QStringList{QStringLiteral("70008801")}) << "as drawn on screen";

    const auto unnumbered = OrderQRCodeTableViewCell::rowForOrder(*JurvanOrder::fromDictionary(QJsonObject{{"orderId", "8802"}}));
    EXPECT_EQ(unnumbered->height, 20 + 108 + 18) << "no number: the image alone";
    // The view still holds the number, hint and code of the earlier order, so this also proves
    // that they are cleared. The height of 146 leaves no room for the two labels.
    cell.setRow(unnumbered);
    cell.cellView()->layoutIfNeeded();
    EXPECT_TRUE(view->textLabel()->text().isEmpty());
    EXPECT_TRUE(view->detailTextLabel()->text().isEmpty());
    EXPECT_EQ(view->detailTextLabel()->frame(), QRectF());
    EXPECT_EQ(view->imageView()->image().bitmap(), UIImageViewExtensions::defaultPlaceholder().bitmap())
        << "the placeholder until a code is set";
}

TEST_F(OrderDetailCellsTest, TheGroupFactsStandUnderTheirHeader)
{
    auto info = GroupInfo::fromDictionary(QJsonObject{{"startTime", "1717027200000"},
                                                      {"closeTime", "1717632000000"},
                                                      {"minAmount", "10"},
                                                      {"sellAmount", "3"},
                                                      {"notice", "满十份成团，成团后统一配送。"}});
    ASSERT_TRUE(info);
    auto row = std::make_shared<OrderGroupInfoRow>();
    row->groupInfo = info;
    OrderGroupBuyingTableViewCell cell(0, QStringLiteral("group"));
    cell.setRow(row);
    // The height comes from the facts alone, without a cell. The checks below tie it to the real
    // subviews, so a change to the header or the list must also reach this function.
    const qreal height = OrderGroupBuyingTableViewCell::heightOfGroupInfo(*info);
    cell.setFrame(QRectF(0, 0, 320, height));
    cell.layoutIfNeeded();

    EXPECT_EQ(cell.headerCellView()->textLabel()->text(), OrderGroupBuyingTableViewCell::HeaderText);
    EXPECT_EQ(cell.detailCellView()->keys().size(), 5);
    // The five facts keep a fixed order, and the minimum amount is the third, after the two times.
    EXPECT_EQ(cell.detailCellView()->values().at(2).toString(), QStringLiteral("10"));
    const qreal header = cell.headerCellView()->frame().height();
    EXPECT_GT(header, 16);
    // The list starts right where the header ends and takes all the remaining height, with no gap
    // between them.
    EXPECT_EQ(cell.detailCellView()->frame(), QRectF(0, header, 320, height - header));
    EXPECT_EQ(height, header + cell.detailCellView()->sizeThatFits(QSizeF(320, 0)).height());
}

class PhoneRecorder : public SellerOrderHeaderCellViewDelegate
{
public:
    void cellViewDidClickAccessoryButton(SellerOrderHeaderCellView *) override { ++taps; }
    int taps = 0;
};

TEST_F(OrderDetailCellsTest, TheBuyerLineIsAtLeastThePhoneButtonHigh)
{
    // The texts share the width with the 44 wide button and 16 of margins, which leaves 260 on a
    // screen 320 wide.
    const qreal available = pf::Screen::main().applicationFrame().width() - 16 - 44;
    struct Case {
        QString name;
        QString address;
        qreal height;
    };
    RLBAttributedLabel measure;
    // One label serves all measurements, so font and text are set anew on each call. The name is
    // measured at size 13 and the address at 12, and swapping them would change the expected
    // heights.
    auto fitted = [&](const QString &text, qreal size) {
        measure.setFont(pf::Font::system(size));
        measure.setNumberOfLines(0);
        measure.setText(text);
        return std::ceil(measure.sizeThatFits(QSizeF(available, 0)).height());
    };
    const QString name = QStringLiteral("溪畔阿明");
    // The 16 is an inset of 8 above and below, and the 3 is the gap between name and address. A
    // name 16 high needs 32, so the button's 44 decides; only with the long address do the texts
    // set the height.
    const QList<Case> cases = {
        {QString(), QString(), 44},
        {name, QString(), std::max<qreal>(44, fitted(name, 13) + 16)},
        {name, kLongAddress, fitted(name, 13) + 3 + fitted(kLongAddress, 12) + 16},
    };
    for (const Case &c : cases) {
        SellerOrderHeaderCellView view;
        view.textLabel()->setText(c.name);
        view.setAddress(c.address);
        // A default QSizeF has a width of -1. The expected heights were measured for the screen's
        // width, so the view has to fall back to that when it is given no usable width.
        EXPECT_EQ(view.sizeThatFits(QSizeF()).height(), c.height) << c.name.size() << " " << c.address.size();
    }

    PhoneRecorder recorder;
    SellerOrderHeaderCellView view;
    view.setDelegate(&recorder);
    view.textLabel()->setText(name);
    view.setAddress(kLongAddress);
    // Here the width is passed explicitly, and the view is laid out at exactly the size it asked
    // for, so that the bottom inset can be checked against real frames.
    const QSizeF size = view.sizeThatFits(QSizeF(320, 0));
    view.setFrame(QRectF(QPointF(), size));
    view.layoutIfNeeded();
    ASSERT_NE(view.accessoryButton(), nullptr);
    EXPECT_EQ(view.accessoryButton()->frame().size(), QSizeF(44, 44));
    EXPECT_FALSE(view.accessoryButton()->currentImage().isNull());
    EXPECT_EQ(view.detailTextLabel()->frame().bottom(), size.height() - 8) << "the address sits on the bottom inset";
    view.accessoryButton()->sendActionsForControlEvents(pf::Control::TouchUpInside);
    EXPECT_EQ(recorder.taps, 1);
}

} // namespace
