#include "UICommon/FormsTestSupport.h"

#include "Core/Model/JurvanCoupon.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"
#include "Platform/UI/ScreenTexts.h"
#include "Platform/UI/UiTestSupport.h"
#include "Platform/UI/ViewRenderer.h"
#include "Platform/UI/Window.h"
#include "UICategories/JurvanSeparator.h"
#include "UICommon/Cells/JurvanActionCellView.h"
#include "UICommon/Cells/JurvanCellView.h"
#include "UICommon/Cells/JurvanTextCellView.h"
#include "UICommon/Cells/KeysValuesCellView.h"
#include "UICommon/Countdown/JurvanCodeCheckerButton.h"
#include "UICommon/Countdown/JurvanCountdownTimer.h"
#include "UICommon/Countdown/JurvanTimeIntervalView.h"
#include "UICommon/Countdown/JurvanTimerView.h"
#include "UICommon/Labels/JurvanTagLabel.h"
#include "UICommon/Labels/JurvanTaglineLabel.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UICommon/Tables/JurvanRowCell.h"
#include "UICommon/Tables/JurvanTableViewDataSource.h"
#include "UICommon/Tables/TableCellClassRegistry.h"
#include "UICommon/TextViews/JurvanPlaceholderTextView.h"
#include "UICommon/Toasts/JurvanToast.h"
#include "UICommon/Toasts/JurvanToastCouponToast.h"
#include "UICommon/Toasts/JurvanToastScoreRules.h"
#include "support/WaitUntil.h"

#include <QCoreApplication>
#include <QDir>

// The form cells of a screen: each hosts one cell view over its whole content and fills it
// from its row.
namespace {

template <typename CellView>
class HostingCell : public pf::TableViewCell, public JurvanRowCell
{
public:
    HostingCell(qint64, const QString &identifier, CellView *view) : pf::TableViewCell(identifier), m_view(view)
    {
        setSelectionStyle(SelectionStyle::None);
        contentView()->addSubview(view);
        view->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleHeight);
    }

    CellView *cellView() const { return m_view; }

protected:
    void layoutSubviews() override
    {
        pf::TableViewCell::layoutSubviews();
        m_view->setFrame(contentView()->bounds());
    }
    CellView *m_view;
};

class FormCellViewCell : public HostingCell<JurvanCellView>
{
public:
    FormCellViewCell(qint64 style, const QString &identifier)
        : HostingCell(style, identifier, new JurvanCellView)
    {
    }
    void setRow(const std::shared_ptr<JurvanRow> &row) override
    {
        m_view->textLabel()->setText(row->text);
        m_view->detailTextLabel()->setText(row->detailText);
        m_view->setAccessoryType(row->accessoryType);
        m_view->bottomSeparator()->setHidden(row->separatorHidden);
    }
};

class FormKeysValuesCell : public HostingCell<KeysValuesCellView>
{
public:
    FormKeysValuesCell(qint64 style, const QString &identifier)
        : HostingCell(style, identifier, new KeysValuesCellView)
    {
    }
    void setRow(const std::shared_ptr<JurvanRow> &row) override
    {
        QVariantList keys;
        QVariantList values;
        for (const QString &key : row->text.split(QLatin1Char('\n')))
            keys.append(key);
        for (const QString &value : row->detailText.split(QLatin1Char('\n')))
            values.append(value);
        m_view->setValues(values, keys);
    }
};

class FormTextCell : public HostingCell<JurvanTextCellView>
{
public:
    FormTextCell(qint64 style, const QString &identifier) : HostingCell(style, identifier, new JurvanTextCellView(140))
    {
    }
    void setRow(const std::shared_ptr<JurvanRow> &row) override
    {
        m_view->textLabel()->setText(row->text);
        m_view->textView()->setPlaceholder(row->detailText);
        m_view->textView()->setText(row->score);
    }
};

class FormActionCell : public HostingCell<JurvanActionCellView>
{
public:
    FormActionCell(qint64 style, const QString &identifier) : HostingCell(style, identifier, new JurvanActionCellView)
    {
    }
    void setRow(const std::shared_ptr<JurvanRow> &row) override
    {
        m_view->textLabel()->setText(row->text);
        m_view->setAccessoryType(row->accessoryType);
    }
};

} // namespace

JURVAN_REGISTER_CELL_CLASS(FormCellViewCell)
JURVAN_REGISTER_CELL_CLASS(FormKeysValuesCell)
JURVAN_REGISTER_CELL_CLASS(FormTextCell)
JURVAN_REGISTER_CELL_CLASS(FormActionCell)

namespace {

// An order review form declared with the table model.
class ReviewForm : public JurvanTableViewDataSourceDelegate
{
public:
    void dataSourceDidBeginReload(JurvanTableViewDataSource *dataSource) override
    {
        auto order = std::make_shared<JurvanSection>();
        order->headerHeight = 40;
        auto *tagline = new JurvanTaglineLabel(QRectF(0, 0, 320, 40));
        tagline->setText(QStringLiteral("订单信息"));
        order->setHeaderView(tagline);
        order->rows.append(row(QStringLiteral("FormCellViewCell"), QStringLiteral("星巴克（徐家汇店）"),
                               QStringLiteral("上海市徐汇区漕溪北路88号"), 62, 1));
        auto summary = row(QStringLiteral("FormKeysValuesCell"),
                           QStringLiteral("订单号: \n下单时间: \n支付方式: \n实付金额: "),
                           QStringLiteral("201503310001\n2015-03-31 12:30\n在线支付\n¥ 38.00"), 0, 0);
        summary->height = measuredHeight(*summary);
        order->rows.append(summary);
        dataSource->addSectionDataSource(order);

        auto review = std::make_shared<JurvanSection>();
        review->headerHeight = 12;
        auto text = row(QStringLiteral("FormTextCell"), QStringLiteral("写评价"),
                        QStringLiteral("说说口味、环境和服务吧"), JurvanTextCellView().sizeThatFits(QSizeF(0, 0)).height(), 0);
        text->score = QStringLiteral("咖啡很香，店员很热情，下次还来！");
        review->rows.append(text);
        dataSource->addSectionDataSource(review);

        auto actions = std::make_shared<JurvanSection>();
        actions->headerHeight = 12;
        actions->rows.append(row(QStringLiteral("FormActionCell"), QStringLiteral("修改收货地址"), {}, 44, 1));
        actions->rows.append(row(QStringLiteral("FormActionCell"), QStringLiteral("联系客服"), {}, 44, 1));
        actions->rows.append(row(QStringLiteral("FormActionCell"), QStringLiteral("返回"), {}, 44, 0));
        dataSource->addSectionDataSource(actions);
    }

private:
    // Row heights come from measuring the row's cell view.
    static double measuredHeight(const JurvanRow &row)
    {
        FormKeysValuesCell measuring(0, {});
        measuring.setRow(std::make_shared<JurvanRow>(row));
        return measuring.cellView()->sizeThatFits(QSizeF(320, 0)).height();
    }

    static std::shared_ptr<JurvanRow> row(const QString &cellClass, const QString &text, const QString &detail,
                                          double height, qint64 accessory)
    {
        auto made = std::make_shared<JurvanRow>();
        made->setCellClass(cellClass);
        made->text = text;
        made->detailText = detail;
        made->height = height;
        made->accessoryType = accessory;
        return made;
    }
};

class FormsScreenshotTest : public FormsTest
{
protected:
    FormsScreenshotTest()
    {
        background = new pf::View(window.bounds(), &window);
        background->setBackgroundColor(JurvanSDSkinManager::sharedInstance().backGroundColor());
        window.makeKeyAndVisible();
    }
    ~FormsScreenshotTest() override
    {
        JurvanToast::sharedInstance().dismissAll();
        waitUntil([] { return !JurvanToast::sharedInstance().isWrapperWindowShown(); }, 2000);
        JurvanCountdownTimer::sharedInstance().removeAllTasks();
    }

    void showForm()
    {
        model.setDelegate(&form);
        table = new pf::TableView(QRectF(0, 20, 320, 548), pf::TableView::Style::Grouped, background);
        table->setBackgroundColor(Qt::transparent);
        table->setSeparatorStyle(pf::TableView::SeparatorStyle::None);
        table->setDataSource(&model);
        table->setDelegate(&model);
        model.reloadDataSource();
        table->reloadData();
    }

    // Written beside the test program; looked at by eye.
    void capture(const QString &name)
    {
        EXPECT_TRUE(uitest::waitForRest(&window));
        const QString folder = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("screenshots"));
        QDir().mkpath(folder);
        const QImage image = pf::ViewRenderer::render(&window);
        EXPECT_EQ(image.size(), QSize(640, 1136));
        EXPECT_TRUE(pf::ViewRenderer::writePng(&window, QDir(folder).filePath(name)));
        shot = image;
    }

    pf::Window window;
    pf::View *background = nullptr;
    ReviewForm form;
    JurvanTableViewDataSource model;
    pf::TableView *table = nullptr;
    QImage shot;
};

} // namespace

TEST_F(FormsScreenshotTest, GroupedForm)
{
    showForm();
    capture(QStringLiteral("forms-grouped-form.png"));
    EXPECT_EQ(table->numberOfSections(), 3);
    EXPECT_EQ(table->visibleCells().size(), 6) << "every row fits on the screen";
    EXPECT_EQ(table->rectForRowAtIndexPath(pf::IndexPath(0, 0)), QRectF(0, 40, 320, 62)) << "under the tagline";
    EXPECT_EQ(table->rectForRowAtIndexPath(pf::IndexPath(2, 2)).height(), 44);
    EXPECT_EQ(shot.pixelColor(400, 2 * (20 + 40 + 5)), QColor(Qt::white)); // a row
    EXPECT_TRUE(uitest::showsTexts<RLBAttributedLabel>(
        &window, {QStringLiteral("订单信息"), QStringLiteral("星巴克（徐家汇店）"), QStringLiteral("上海市徐汇区漕溪北路88号"),
                  QStringLiteral("实付金额"), QStringLiteral("¥ 38.00"), QStringLiteral("写评价"), QStringLiteral("（16/140）"),
                  QStringLiteral("咖啡很香，店员很热情，下次还来！"), QStringLiteral("修改收货地址"), QStringLiteral("联系客服"),
                  QStringLiteral("返回")}));
}

TEST_F(FormsScreenshotTest, ScoreToastOverTheForm)
{
    showForm();
    JurvanToastScoreRules::showAlertedToastWithTitle(QStringLiteral("每日签到"), 5, 2);
    capture(QStringLiteral("forms-score-toast.png"));
    // The tint darkens the form around the card.
    EXPECT_LT(shot.pixelColor(600, 2 * 100).lightness(), 200);
    pf::View *overlay = JurvanToast::sharedInstance().wrapperWindow();
    ASSERT_TRUE(overlay);
    EXPECT_EQ(uitest::visibleTexts<RLBAttributedLabel>(overlay), QStringList({QStringLiteral("每日签到"), QStringLiteral("+5")}));
}

TEST_F(FormsScreenshotTest, CouponToastOverTheForm)
{
    showForm();
    auto coupon = std::make_shared<JurvanCoupon>();
    coupon->title = QStringLiteral("星巴克咖啡买一送一，限时抢购");
    coupon->setDesc(QStringLiteral("全场饮品适用，每人限领一张，节假日通用"));
    coupon->fromDate = QDateTime(QDate(2015, 3, 1), QTime(0, 0));
    coupon->toDate = QDateTime(QDate(2015, 3, 31), QTime(0, 0));
    JurvanToastCouponToast::showAlertedToastWithCoupon(coupon, {});
    capture(QStringLiteral("forms-coupon-toast.png"));
    pf::View *overlay = JurvanToast::sharedInstance().wrapperWindow();
    ASSERT_TRUE(overlay);
    EXPECT_EQ(uitest::visibleTexts<RLBAttributedLabel>(overlay),
              QStringList({coupon->title, QStringLiteral("全场饮品适用，每人限领一张，节假日通用"),
                           QStringLiteral("2015-03-01 至 2015-03-31"), QStringLiteral("查看详情")}));
}

TEST_F(FormsScreenshotTest, CountdownsAndSmallLabels)
{
    const QStringList captions{QStringLiteral("开抢前"), QStringLiteral("结束前"), QStringLiteral("已开抢"),
                               QStringLiteral("已结束")};
    qreal y = 30;
    for (int i = 0; i < 4; ++i) {
        auto *header = new pf::Label(QRectF(15, y, 290, 20), background);
        header->setFont(pf::Font::system(12));
        header->setTextColor(formstest::skin("c"));
        header->setText(captions.at(i));
        auto *bar = new JurvanTimerView(QRectF(0, y + 22, 320, 33), 0, i % 2, background);
        bar->setBackgroundColor(Qt::white);
        bar->loadTimerWithTime(i < 2 ? 3 * 86400 + 5 * 3600 + 9 * 60 + 30 + i * 100 * 86400 : 0, i % 2);
        y += 70;
    }

    auto *strip = new pf::View(QRectF(0, y, 320, 44), background);
    strip->setBackgroundColor(QColor(0xF8, 0x5A, 0x2B));
    auto *interval = new JurvanTimeIntervalView(QRectF(15, 12, 290, 20), strip);
    QList<JurvanTimeIntervalItem> items;
    const QStringList numbers{"02", "05", "09", "30"};
    const QStringList units{QStringLiteral("天"), QStringLiteral(":"), QStringLiteral(":"), QString()};
    for (int i = 0; i < 4; ++i) {
        JurvanTimeIntervalItem item(numbers.at(i), units.at(i));
        item.timeBackgroundColor = Qt::white;
        items.append(item);
    }
    interval->setItems(items);
    interval->setFrame(QRectF(QPointF(15, 12), interval->sizeThatFits(QSizeF(0, 0))));
    y += 60;

    auto *tag = new JurvanTagLabel(QRectF(15, y, 35, 15), background);
    tag->setText(QStringLiteral("Lv.3"));
    auto *featured = new JurvanTagLabel(QRectF(60, y, 30, 15), background);
    featured->setText(QStringLiteral("精华"));
    auto *code = new JurvanCodeCheckerButton(QRectF(200, y - 8, 105, 32), background);
    code->startCounting();
    auto *ready = new JurvanCodeCheckerButton(QRectF(200, y + 30, 105, 32), background);
    Q_UNUSED(ready);
    y += 80;
    auto *tagline = new JurvanTaglineLabel(QRectF(0, y, 320, 40), background);
    tagline->setText(QStringLiteral("商品详情"));
    capture(QStringLiteral("forms-countdowns.png"));
    // Counting down in days, hours and minutes (the seconds may have moved on) before the start
    // or the end; the prompts once it has started or ended.
    EXPECT_TRUE(uitest::showsTexts<RLBAttributedLabel>(
        &window, {QStringLiteral("距离开抢还有"), QStringLiteral("03天05小时09分"), QStringLiteral("距离结束还有"),
                  QStringLiteral("103天05小时09分"), QStringLiteral("还在愣什么，再不抢就没了！"), QStringLiteral("本次活动已结束"),
                  QStringLiteral("Lv.3"), QStringLiteral("精华"), QStringLiteral("已发送  ("), QStringLiteral("获取验证码"),
                  QStringLiteral("商品详情")}));
    EXPECT_EQ(uitest::visibleTexts(interval), QStringList({"02", QStringLiteral("天"), "05", ":", "09", ":", "30"}));
}
