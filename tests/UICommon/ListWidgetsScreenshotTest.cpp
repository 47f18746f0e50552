// Renders the segmented view, the small image views and the comment and article lists on a phone
// screen (320 × 568 at scale 2) for a person to look at; the files land beside the test program.
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/ViewController.h"
#include "Platform/UI/ScreenTexts.h"
#include "Platform/UI/ViewRenderer.h"
#include "UICategories/ImageHostFixture.h"
#include "Platform/UI/Controls/PageControl.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewDataSource.h"
#include "Platform/UI/TableViewDelegate.h"
#include "UICommon/Articles/JVSDArticleListCell.h"
#include "UICommon/Articles/JVSDLikeStatusView.h"
#include "UICommon/Comments/JurvanCommentBriefsView.h"
#include "UICommon/Images/JVSDBorderImageView.h"
#include "UICommon/Images/JurvanCouponImageScrollView.h"
#include "UICommon/Images/JurvanExtendableImagesView.h"
#include "UICommon/Images/JurvanImageView.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UICommon/Segmented/JurvanSegmentedItem.h"
#include "UICommon/Segmented/JurvanSegmentedView.h"
#include "UICommon/UICommonTestSupport.h"
#include "UICommon/Voice/AudioPlayView.h"
#include "support/WaitUntil.h"

#include <QCoreApplication>
#include <QDir>

#include <functional>

namespace {

using uicommontest::skin;

pf::Label *caption(pf::View *parent, qreal y, const QString &text)
{
    auto *made = new pf::Label(QRectF(15, y, 290, 24), parent);
    made->setText(text);
    made->setFont(pf::Font::system(12));
    made->setTextColor(skin(QStringLiteral("c")));
    return made;
}

// Segments as wide as their titles plus the gap the screens add.
QList<std::shared_ptr<JurvanSegmentedItem>> segments(const QStringList &titles, const QStringList &badges, qreal gap)
{
    QList<std::shared_ptr<JurvanSegmentedItem>> items;
    for (int i = 0; i < titles.size(); ++i) {
        auto item = std::make_shared<JurvanSegmentedItem>();
        item->title = titles.at(i);
        item->badge = badges.value(i);
        item->width = JurvanSegmentedView::widthOfItem(item.get()) + gap;
        items.append(item);
    }
    return items;
}

struct ArticleRow
{
    QString title;
    QString source;
    QString topic;
    QString imageId;
};

// Search results: cells by the reuse identifier, a picture where the article has one.
class ArticleResults : public pf::TableViewDataSource, public pf::TableViewDelegate
{
public:
    QList<ArticleRow> rows;

    int tableViewNumberOfRowsInSection(pf::TableView *, int) override { return int(rows.size()); }
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *table, const pf::IndexPath &path) override
    {
        auto *cell = qobject_cast<JVSDArticleListCell *>(table->dequeueReusableCell(QStringLiteral("CellIdentifier")));
        if (!cell)
            cell = new JVSDArticleListCell(0, QStringLiteral("CellIdentifier"));
        const ArticleRow &row = rows.at(path.row());
        cell->setTitle(row.title);
        cell->setSourceName(row.source);
        cell->setTopicName(row.topic);
        if (!row.imageId.isEmpty())
            cell->setArticleImageId(row.imageId);
        return cell;
    }
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *, const pf::IndexPath &) override
    {
        return JVSDArticleListCell::height();
    }
};

// Message rows: a kind label above the briefs view, as the message centre lays them out.
struct MessageRow
{
    QString kind;
    std::function<void(JurvanCommentBriefsView &)> content;
    QStringList imageIds;
    QString detail;
};

class MessageCell : public pf::TableViewCell
{
public:
    static constexpr qreal kInset = 15;
    static constexpr qreal kBriefsTop = 34;

    explicit MessageCell(const QString &identifier) : pf::TableViewCell(identifier)
    {
        setSelectionStyle(SelectionStyle::None);
        kind = caption(contentView(), 8, QString());
        kind->setFont(pf::Font::boldSystem(14));
        kind->setTextColor(skin(QStringLiteral("a")));
        briefs = new JurvanCommentBriefsView(QRectF(kInset, kBriefsTop, 320 - 2 * kInset, 0), contentView());
    }
    static void fill(JurvanCommentBriefsView &view, const MessageRow &row)
    {
        row.content(view);
        QList<JurvanExtendableImagesView::Picture> pictures;
        for (const QString &id : row.imageIds)
            pictures.append(id);
        view.imagesView()->setImages(pictures);
        view.detailTextLabel()->setText(row.detail);
    }
    void show(const MessageRow &row)
    {
        kind->setText(row.kind);
        fill(*briefs, row);
        briefs->setFrame(QRectF(kInset, kBriefsTop, 320 - 2 * kInset,
                                briefs->sizeThatFits(QSizeF(320 - 2 * kInset, 0)).height()));
        briefs->setNeedsLayout();
    }

    pf::Label *kind;
    JurvanCommentBriefsView *briefs;
};

class Messages : public pf::TableViewDataSource, public pf::TableViewDelegate
{
public:
    QList<MessageRow> rows;

    int tableViewNumberOfRowsInSection(pf::TableView *, int) override { return int(rows.size()); }
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *table, const pf::IndexPath &path) override
    {
        auto *cell = static_cast<MessageCell *>(table->dequeueReusableCell(QStringLiteral("message")));
        if (!cell)
            cell = new MessageCell(QStringLiteral("message"));
        cell->show(rows.at(path.row()));
        return cell;
    }
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *, const pf::IndexPath &path) override
    {
        JurvanCommentBriefsView measuring;
        MessageCell::fill(measuring, rows.at(path.row()));
        return MessageCell::kBriefsTop + measuring.sizeThatFits(QSizeF(320 - 2 * MessageCell::kInset, 0)).height() + 12;
    }
};

class ListWidgetsScreenshotTest : public ImageHostFixture
{
protected:
    ListWidgetsScreenshotTest()
    {
        uicommontest::useShippedResources();
        JurvanSDSkinManager::sharedInstance().setTheme(QStringLiteral("blue_st01"));
        auto *controller = new pf::ViewController;
        window.setRootViewController(controller);
        root = controller->view();
        root->setBackgroundColor(skin(QStringLiteral("l")));
    }

    void header(const QString &title)
    {
        auto *bar = new pf::View(QRectF(0, 0, 320, 64), root);
        bar->setBackgroundColor(skin(QStringLiteral("g")));
        auto *text = new pf::Label(QRectF(60, 20, 200, 44), bar);
        text->setText(title);
        text->setFont(pf::Font::system(17));
        text->setTextColor(Qt::white);
        text->setTextAlignment(pf::TextAlignment::Center);
    }

    // Animations (the selection bar's slide in) shown at their end.
    void save(const QString &name)
    {
        uitest::ImmediateAnimations immediate;
        uitest::show(window);
        EXPECT_TRUE(uitest::waitForRest(&window));
        const QString folder = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("screenshots"));
        QDir().mkpath(folder);
        const QString path = QDir(folder).filePath(name);
        ASSERT_TRUE(pf::ViewRenderer::writePng(&window, path));
        EXPECT_EQ(QImage(path).size(), QSize(640, 1136));
    }

    pf::Window window;
    pf::View *root = nullptr;
};

} // namespace

TEST_F(ListWidgetsScreenshotTest, SegmentedViewsWithBadges)
{
    header(QStringLiteral("本地生活"));
    auto *columns = new JurvanSegmentedView(QRectF(0, 64, 320, 40), root);
    QStringList titles{QStringLiteral("推荐"), QStringLiteral("美食"), QStringLiteral("亲子"), QStringLiteral("二手闲置"),
                       QStringLiteral("便民"), QStringLiteral("招聘"), QStringLiteral("房产")};
    auto columnItems = segments(titles, {QString(), QStringLiteral("3"), QString(), QStringLiteral("")}, 25);
    columnItems.last()->width -= 25; // the bar adds no gap after the last title
    columns->setItems(columnItems);
    columns->selectItemAtIndexPath(pf::IndexPath(0, 1));

    caption(root, 112, QStringLiteral("我的订单"));
    auto *orders = new JurvanSegmentedView(QRectF(0, 136, 320, 40), root);
    orders->setShouldShade(false);
    const QStringList states{QStringLiteral("全部"), QStringLiteral("待付款"), QStringLiteral("待发货"),
                             QStringLiteral("待收货"), QStringLiteral("待评价")};
    orders->setContentInset(QMarginsF(15, 0, 0, 0));
    orders->setItems(segments(states, {QString(), QStringLiteral("2"), QString(), QStringLiteral("12")}, 22));

    caption(root, 184, QStringLiteral("消息中心"));
    auto *messages = new JurvanSegmentedView(QRectF(0, 208, 320, 40), root);
    messages->setContentInset(QMarginsF(90, 0, 90, 0));
    messages->setItems(segments({QStringLiteral("私信"), QStringLiteral("通知")}, {QStringLiteral("99+")}, 40));
    messages->selectItemAtIndexPath(pf::IndexPath(0, 1));
    save(QStringLiteral("lists-segmented-views.png"));
    // Badges stand after their titles; an empty badge shows nothing; titles beyond the width
    // are scrolled away.
    EXPECT_EQ(uitest::visibleTexts(columns),
              QStringList({QStringLiteral("推荐"), QStringLiteral("美食"), "3", QStringLiteral("亲子"), QStringLiteral("二手闲置"),
                           QStringLiteral("便民"), QStringLiteral("招聘")}));
    EXPECT_EQ(uitest::visibleTexts(orders),
              QStringList({QStringLiteral("全部"), QStringLiteral("待付款"), "2", QStringLiteral("待发货"), QStringLiteral("待收货"),
                           "12", QStringLiteral("待评价")}));
    EXPECT_EQ(uitest::visibleTexts(messages), QStringList({QStringLiteral("私信"), "99+", QStringLiteral("通知")}));
}

TEST_F(ListWidgetsScreenshotTest, SmallImageViews)
{
    header(QStringLiteral("优惠券详情"));
    auto *pager = new JurvanCouponImageScrollView(QRectF(0, 64, 0, 0), root);
    pager->setImages({QStringLiteral("portal.640.560.0.51"), QStringLiteral("portal.640.560.0.52"),
                      QStringLiteral("portal.640.560.0.53")});

    auto *panel = new pf::View(QRectF(0, 354, 320, 214), root);
    panel->setBackgroundColor(Qt::white);
    caption(panel, 6, QStringLiteral("网友晒图"));
    auto *row = new JurvanExtendableImagesView(QRectF(15, 34, 290, 55), panel);
    row->setImages({QStringLiteral("portal.300.300.0.61"), QStringLiteral("portal.400.300.0.62"),
                    QStringLiteral("portal.300.400.0.63"), QStringLiteral("portal.300.300.0.64"),
                    QStringLiteral("portal.300.300.0.65")});
    row->setFrame(QRectF(QPointF(15, 34), row->sizeThatFits(QSizeF(290, 0))));

    caption(panel, 100, QStringLiteral("相关文章"));
    QList<JVSDBorderImageView *> bordered;
    for (int i = 0; i < 3; ++i) {
        auto *thumbnail = new JVSDBorderImageView(QRectF(15 + i * 75, 130, 62.5, 62.5), panel);
        thumbnail->setBorderColor(QColor::fromRgbF(0.8, 0.8, 0.8));
        thumbnail->setBorderWidth(0.5);
        thumbnail->setShadowColor(Qt::transparent);
        thumbnail->setImageId(QStringLiteral("portal.200.200.0.%1").arg(70 + i));
        bordered.append(thumbnail);
    }
    ASSERT_TRUE(waitUntil([&] {
        return std::all_of(bordered.cbegin(), bordered.cend(),
                           [](JVSDBorderImageView *thumbnail) { return thumbnail->imageView()->imageHasDisplayed(); });
    }));
    save(QStringLiteral("lists-small-image-views.png"));
    EXPECT_FALSE(pager->pageControl()->isHidden());
    EXPECT_EQ(pager->pageControl()->numberOfPages(), 3);
    EXPECT_EQ(uitest::visibleTexts(&window),
              QStringList({QStringLiteral("优惠券详情"), QStringLiteral("网友晒图"), QStringLiteral("相关文章")}));
}

TEST_F(ListWidgetsScreenshotTest, ArticleSearchResults)
{
    header(QStringLiteral("搜索“老街”"));
    ArticleResults results;
    results.rows = {
        {QStringLiteral("溪口老街修缮完工，百年骑楼重现旧时风貌"), QStringLiteral("云溪日报"), QStringLiteral("城建"),
         QStringLiteral("portal.200.200.0.81")},
        {QStringLiteral("周末好去处：老街美食地图出炉，二十家老字号等你打卡"), QStringLiteral("本地生活"),
         QStringLiteral("美食"), QStringLiteral("portal.200.200.0.82")},
        {QStringLiteral("老街夜市试运营首周客流破十万"), QStringLiteral("云溪新闻网"), QStringLiteral("商业"), QString()},
        {QStringLiteral("老街文化节将于下月开幕，非遗展演、手作市集轮番登场"), QStringLiteral("文旅云溪"),
         QStringLiteral("文化活动"), QStringLiteral("portal.200.200.0.84")},
        {QStringLiteral("市民热议：老街改造后停车难问题如何解决"), QStringLiteral("论坛精选"), QStringLiteral("民生"),
         QString()},
    };
    auto *table = new pf::TableView(QRectF(0, 64, 320, 504), pf::TableView::Style::Plain, root);
    table->setBackgroundColor(Qt::white);
    table->setDataSource(&results);
    table->setDelegate(&results);
    table->reloadData();

    auto *badge = new JVSDLikeStatusView(QRectF(250, 540, 0, 0), root);
    badge->setLikeCount(QStringLiteral("128"));
    uitest::show(window);
    ASSERT_EQ(table->visibleCells().size(), 5);
    ASSERT_TRUE(waitUntil([&] {
        const QList<pf::TableViewCell *> cells = table->visibleCells();
        return std::all_of(cells.cbegin(), cells.cend(), [](pf::TableViewCell *cell) {
            JVSDBorderImageView *picture = static_cast<JVSDArticleListCell *>(cell)->articleImageView();
            return !picture || picture->imageView()->imageHasDisplayed();
        });
    }));
    save(QStringLiteral("lists-article-results.png"));
    for (const ArticleRow &row : results.rows)
        EXPECT_TRUE(uitest::showsTexts(table, {row.title, row.source, row.topic}));
    EXPECT_EQ(table->rectForRowAtIndexPath(pf::IndexPath(0, 4)).top(), 4 * JVSDArticleListCell::height());
    EXPECT_EQ(uitest::visibleTexts(badge), QStringList{"128"});
}

TEST_F(ListWidgetsScreenshotTest, MessageCentreBriefs)
{
    header(QStringLiteral("消息中心"));
    Messages messages;
    const auto emoji = [](const QString &text) {
        return [text](JurvanCommentBriefsView &briefs) { briefs.setEmojiText(text); };
    };
    const auto common = [](const QString &text) {
        return [text](JurvanCommentBriefsView &briefs) { briefs.setCommonText(text); };
    };
    messages.rows = {
        {QStringLiteral("评论消息"),
         emoji(QStringLiteral("阿明回复了你：老街那家面馆我也去过[微笑]，牛肉面确实好吃，下次一起去吧[大笑][大笑]")),
         {QStringLiteral("portal.300.300.0.61"), QStringLiteral("portal.400.300.0.62"), QStringLiteral("portal.300.400.0.63")},
         QStringLiteral("10分钟前 · 来自 溪口老街修缮完工")},
        {QStringLiteral("系统消息"),
         common(QStringLiteral("您的订单 201612120035 已发货，顺丰快递单号 SF1234567890，请注意查收。如有疑问请联系商家客服。")),
         {}, QStringLiteral("今天 09:30")},
        {QStringLiteral("语音评论"),
         [](JurvanCommentBriefsView &briefs) {
             briefs.setAudioPlayView(new AudioPlayView(QRectF(), QStringLiteral("voice-1"), 12, 3));
         },
         {}, QStringLiteral("昨天 21:05 · 来自 周末跳蚤市场")},
        {QStringLiteral("赞"), emoji(QStringLiteral("小雨赞了你的帖子[色]")), {QStringLiteral("portal.300.300.0.64")},
         QStringLiteral("3天前")},
        {QStringLiteral("活动消息"), common(QStringLiteral("社区亲子运动会报名开始啦")), {}, QString()},
    };
    auto *table = new pf::TableView(QRectF(0, 64, 320, 504), pf::TableView::Style::Plain, root);
    table->setBackgroundColor(Qt::white);
    table->setDataSource(&messages);
    table->setDelegate(&messages);
    table->reloadData();
    uitest::show(window);
    ASSERT_GE(table->visibleCells().size(), 4);
    ASSERT_TRUE(waitUntil([&] {
        const QList<pf::TableViewCell *> cells = table->visibleCells();
        return std::all_of(cells.cbegin(), cells.cend(), [](pf::TableViewCell *cell) {
            const QList<pf::ImageView *> &thumbnails = static_cast<MessageCell *>(cell)->briefs->imagesView()->imageViews();
            return std::all_of(thumbnails.cbegin(), thumbnails.cend(),
                               [](pf::ImageView *thumbnail) { return thumbnail->isHidden() || !thumbnail->image().isResizable(); });
        });
    }));
    save(QStringLiteral("lists-message-briefs.png"));
    EXPECT_EQ(table->visibleCells().size(), 4) << "the fifth row is below the screen";
    // Emoticons become pictures inside the text; a long comment is cut with an ellipsis.
    EXPECT_TRUE(uitest::showsTexts<RLBAttributedLabel>(
        table, {QStringLiteral("评论消息"), QStringLiteral("阿明回复了你：老街那家面馆我也去过"), QStringLiteral("10分钟前 · 来自 溪口老街修缮完工"),
                QStringLiteral("系统消息"), QStringLiteral("顺丰快递单号 SF1234567890，请注意查收。"), QStringLiteral("语音评论"),
                QStringLiteral("12\""), QStringLiteral("3人顶"), QStringLiteral("小雨赞了你的帖子")}));
    EXPECT_FALSE(uitest::showsTexts<RLBAttributedLabel>(table, {QStringLiteral("[微笑]")}));
}
