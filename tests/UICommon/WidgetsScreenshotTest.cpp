// Renders the widgets in their main states on two phone screens (320 × 568 at scale 2) for a
// person to look at; the files land beside the test program.
#include "Core/Model/JurvanAdItem.h"
#include "Core/Model/JurvanBannerAdInfo.h"
#include "Core/Model/JurvanImage.h"
#include "Core/Model/JurvanPostRemind.h"
#include "Core/Model/JurvanRelatedIssue.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/CollectionView.h"
#include "Platform/UI/CollectionViewFlowLayout.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/ScreenTexts.h"
#include "Platform/UI/UiTestSupport.h"
#include "Platform/UI/ViewController.h"
#include "Platform/UI/ViewRenderer.h"
#include "UICategories/ImageHostFixture.h"
#include "UICommon/Ads/JurvanBannerAdView.h"
#include "UICommon/Containers/JVSDCornerSuperView.h"
#include "UICommon/Controls/JurvanStarRating.h"
#include "UICommon/Controls/NumberSelectView.h"
#include "UICommon/Flow/JurvanFlowView.h"
#include "UICommon/Flow/UIViewFlowView.h"
#include "UICommon/Grids/JurvanGridActionCellItem.h"
#include "UICommon/Grids/JurvanGridActionView.h"
#include "UICommon/Grids/JurvanInterestedGridView.h"
#include "UICommon/Grids/JurvanSimpleGridItem.h"
#include "UICommon/Grids/JurvanSimpleGridView.h"
#include "UICommon/Images/JurvanImageView.h"
#include "UICommon/Labels/JurvanActionLabel.h"
#include "UICommon/Popover/JurvanPopoverView.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UICommon/Search/JurvanSearchBar.h"
#include "UICommon/Selectors/JurvanScrollSelector.h"
#include "UICommon/Status/JVSDReminderView.h"
#include "UICommon/Status/JVSDTransmissionView.h"
#include "UICommon/Status/JurvanCardLoadingView.h"
#include "UICommon/Status/JurvanIndicatorView.h"
#include "UICommon/UICommonTestSupport.h"
#include "UIUtils/Text/AttributedText.h"
#include "support/WaitUntil.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>

namespace {

using uicommontest::skin;

pf::Label *label(pf::View *parent, const QRectF &frame, const QString &text, qreal size, const QColor &colour)
{
    auto *made = new pf::Label(frame, parent);
    made->setText(text);
    made->setFont(pf::Font::system(size));
    made->setTextColor(colour);
    return made;
}

class Sections : public JurvanFlowViewDataSource
{
public:
    qint64 numberOfViewsInFlowView(JurvanFlowView *) override { return views.size(); }
    pf::View *flowViewViewAtIndex(JurvanFlowView *, qint64 index) override { return views.at(index); }
    QList<pf::View *> views;
};

class WidgetsScreenshotTest : public ImageHostFixture
{
protected:
    WidgetsScreenshotTest()
    {
        uicommontest::useShippedResources();
        JurvanSDSkinManager::sharedInstance().setTheme(QStringLiteral("blue_st01"));
        auto *controller = new pf::ViewController;
        window.setRootViewController(controller);
        root = controller->view();
        root->setBackgroundColor(skin("l"));
    }

    void header(const QString &title)
    {
        auto *bar = new pf::View(QRectF(0, 0, 320, 64), root);
        bar->setBackgroundColor(skin("i"));
        auto *text = label(bar, QRectF(60, 20, 200, 44), title, 17, Qt::white);
        text->setTextAlignment(pf::TextAlignment::Center);
    }

    void save(const QString &name)
    {
        uitest::show(window);
        // The status views' spinner never comes to rest, so the picture is taken once laid out.
        uitest::settle();
        const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(name);
        ASSERT_TRUE(pf::ViewRenderer::writePng(&window, path));
        EXPECT_EQ(QImage(path).size(), QSize(640, 1136));
    }

    pf::Window window;
    pf::View *root = nullptr;
};

TEST_F(WidgetsScreenshotTest, SearchFlowImagesBannerStepperStarsAndPopover)
{
    header(QStringLiteral("本地新闻"));
    auto *search = new JurvanSearchBar(QRectF(0, 64, 320, 44), root);
    search->setSearchBarStyle(1);
    search->setPlaceholder(QStringLiteral("搜索本栏目"));
    search->setText(QStringLiteral("溪口老街"));
    search->setShowsCancelButton(true);
    search->setShowsSearchButton(true);

    auto *flow = new JurvanFlowView(QRectF(0, 108, 320, 150), root);
    flow->setBackgroundColor(Qt::white);
    flow->setSeperatorDimension(0.5);
    Sections sections;
    const QStringList lines{QStringLiteral("商品名称：高山云雾茶 250克"), QStringLiteral("配送方式：同城配送，满 59 元包邮"),
                            QStringLiteral("服务：七天无理由退换")};
    for (const QString &line : lines) {
        auto *row = new pf::View(QRectF(0, 0, 320, 40));
        label(row, QRectF(15, 0, 290, 40), line, 14, skin("a"));
        sections.views.append(row);
    }
    flow->setDataSource(&sections);
    flow->reload();

    server.faults().inject(QStringLiteral("/portal.640.480.0.91"), sample::Fault::delayed(std::chrono::seconds(3)));
    auto *loading = new JurvanImageView(QRectF(10, 270, 96, 72), root);
    loading->displayImageId(QStringLiteral("portal.640.480.0.91"));
    auto *bordered = new JurvanImageView(QRectF(112, 270, 96, 72), root);
    bordered->setCornerRadius(8);
    bordered->setBorderColor(skin("i"));
    bordered->setBorderWidth(2);
    bordered->displayImageId(QStringLiteral("portal.640.480.0.12"));
    auto *framed = JurvanImageView::withBorderStyle(QRectF(232, 274, 64, 64), 11, root);
    framed->displayImageId(QStringLiteral("portal.300.300.0.33"));
    ASSERT_TRUE(waitUntil([&] { return bordered->imageHasDisplayed() && framed->imageHasDisplayed(); }));

    auto *banner = new JurvanBannerAdView(QRectF(0, 352, 320, 50), root);
    QJsonArray items{QJsonObject{{"imageId", "portal.640.100.0.20"}, {"url", "http://yunxi.example/ad/tea"}}};
    banner->setAdInfo(JurvanBannerAdInfo::fromDictionary(QJsonObject{{"items", items}}));
    banner->prepareAdResource();
    ASSERT_TRUE(waitUntil([&] { return !banner->imageViewsArray().isEmpty(); }));

    auto *shop = new pf::View(QRectF(0, 412, 320, 60), root);
    shop->setBackgroundColor(Qt::white);
    label(shop, QRectF(15, 4, 120, 22), QStringLiteral("购买数量"), 14, skin("b"));
    auto *stepper = new NumberSelectView(shop);
    stepper->setFrame(QRectF(15, 24, 120, 35).adjusted(0, -2, 0, -2));
    stepper->setMinValue(1);
    stepper->setValue(2);
    label(shop, QRectF(170, 4, 120, 22), QStringLiteral("商品评分"), 14, skin("b"));
    auto *stars = new JurvanStarRating(QRectF(), shop);
    stars->setFrame(QRectF(QPointF(170, 32), stars->bounds().size()));
    stars->setRate(3.5);
    stars->setDisplayMode(StarRatingView::DisplayHalf);

    auto *popover = new JurvanPopoverView(QSizeF(110, 90), {QStringLiteral("群成员"), QStringLiteral("清空")}, root);
    popover->setBackgroundColor(QColor(0, 0, 0, 204));
    popover->setScrollEnabled(false);
    {
        uitest::ImmediateAnimations immediate;
        popover->showPopoverAtPoint(QPointF(295, 59), root);
    }
    save(QStringLiteral("widgets-search-flow-images-banner.png"));
    EXPECT_EQ(uitest::visibleTexts(search), QStringList({QStringLiteral("溪口老街"), QStringLiteral("取消"), QStringLiteral("搜索")}));
    EXPECT_EQ(uitest::visibleTexts(flow), lines);
    EXPECT_EQ(uitest::visibleTexts(shop), QStringList({QStringLiteral("购买数量"), "2", QStringLiteral("商品评分")}));
    EXPECT_TRUE(uitest::showsTexts(popover, {QStringLiteral("群成员"), QStringLiteral("清空")}));
    EXPECT_EQ(banner->imageViewsArray().size(), 1);
}

TEST_F(WidgetsScreenshotTest, GridsSelectorsStatusViewsAndCorners)
{
    header(QStringLiteral("我的"));
    auto *selector = new JurvanScrollSelector(QRectF(0, 64, 320, 40), root);
    selector->setBackgroundColor(Qt::white);
    selector->setTitles({QStringLiteral("全部"), QStringLiteral("美食"), QStringLiteral("亲子"), QStringLiteral("户外"),
                         QStringLiteral("二手闲置"), QStringLiteral("便民"), QStringLiteral("招聘")});
    uitest::settle(); // the titles are laid out a turn later
    selector->selectedTitleAtIndexPath(pf::IndexPath(0, 1));

    auto *grid = new JurvanSimpleGridView(QRectF(0, 110, 320, 80), root);
    auto *layout = static_cast<pf::CollectionViewFlowLayout *>(grid->collectionView()->collectionViewLayout());
    layout->setItemSize(QSizeF(66, 64));
    layout->setSectionInset(QMarginsF(8, 10, 8, 0));
    QList<std::shared_ptr<JurvanSimpleGridItem>> icons;
    const QStringList names{QStringLiteral("我的优惠券"), QStringLiteral("会员卡"), QStringLiteral("我的订单"),
                            QStringLiteral("我的店铺")};
    for (int index = 0; index < names.size(); ++index) {
        auto item = std::make_shared<JurvanSimpleGridItem>();
        item->title = names.at(index);
        item->image = QStringLiteral("portal.80.80.0.%1").arg(40 + index);
        icons.append(item);
    }
    grid->setItems(icons);

    auto *interested = new JurvanInterestedGridView(QRectF(0, 196, 320, 10), root);
    QList<std::shared_ptr<JurvanRelatedIssue>> issues;
    const QStringList titles{QStringLiteral("溪口老街的清晨，一碗热腾腾的豆浆"), QStringLiteral("周末去云溪湿地公园看白鹭")};
    for (int index = 0; index < titles.size(); ++index) {
        auto issue = std::make_shared<JurvanRelatedIssue>();
        issue->title = titles.at(index);
        issue->imageInfo = std::make_shared<JurvanImage>();
        issue->imageInfo->imageId = QStringLiteral("portal.640.480.0.%1").arg(60 + index);
        issues.append(issue);
    }
    interested->setData(issues);
    interested->setFrame(QRectF(0, 196, 320, 159));

    auto *corner = new JVSDCornerSuperView(QRectF(20, 372, 280, 44), root);
    corner->setBackgroundColor(Qt::white);
    corner->setCornerColor(skin("l"));
    corner->setCornerRadius(8);
    corner->showCornerWithKey(QStringLiteral("screenshot-card"));
    corner->setShadowOffset(QSizeF(0, 1), 3, QColor(0, 0, 0, 70));
    auto *action = new JurvanActionLabel(QRectF(12, 12, 256, 20), corner);
    action->setFont(pf::Font::system(14));
    AttributedText prompt(QStringLiteral("暂无留言，"), {{AttributedText::ForegroundColorAttribute, skin("c")}});
    prompt.append(QStringLiteral("去写留言"), {{AttributedText::ForegroundColorAttribute, skin("i")}});
    action->setText(prompt);
    action->setActionIdentifier(QStringLiteral("去写留言"));

    auto *transmission = new JVSDTransmissionView(QRectF(0, 426, 320, 34), root);
    transmission->setBackgroundColor(QColor(0x2F, 0x7B, 0xD9));
    transmission->promptLabel()->setText(QStringLiteral("图片上传中 2/3"));

    auto *indicator = new JurvanIndicatorView(QRectF(170, 466, 140, 40), root);
    indicator->textLabel()->setText(QStringLiteral("没有图片哦"));
    indicator->textLabel()->setFont(pf::Font::system(14));
    indicator->setFrame(QRectF(QPointF(180, 470), indicator->sizeThatFits(QSizeF(120, 0))));

    JurvanCardLoadingView &cards = JurvanCardLoadingView::sharedInstance();
    root->addSubview(&cards);
    cards.setFrame(QRectF(40, 470, 60, 83));
    cards.startAnimating();

    auto remind = std::make_shared<JurvanPostRemind>();
    remind->remindLikes = 3;
    remind->remindComments = 2;
    {
        uitest::ImmediateAnimations immediate;
        JVSDReminderView::withRemind(remind)->showInView(root);
        uitest::settle();
    }
    ASSERT_TRUE(waitUntil([&] { return corner->shadowView() && !corner->topLeftCorner()->image().isNull(); }));
    save(QStringLiteral("widgets-grids-status-corners.png"));
    EXPECT_EQ(grid->collectionView()->visibleCells().size(), 4);
    EXPECT_TRUE(uitest::showsTexts<RLBAttributedLabel>(
        &window, {QStringLiteral("全部"), QStringLiteral("二手闲置"), QStringLiteral("我的优惠券"), QStringLiteral("我的店铺"),
                  titles.at(0), titles.at(1), QStringLiteral("暂无留言，去写留言"), QStringLiteral("图片上传中 2/3"),
                  QStringLiteral("没有图片哦"), QStringLiteral("正在加载..."), QStringLiteral("3 个新喜欢,  2 个新评论")}));
    cards.stopAnimating();
    cards.removeFromSuperview();
}

TEST_F(WidgetsScreenshotTest, GridActionPanelUnderAReplyArea)
{
    header(QStringLiteral("发表回复"));
    auto *input = new pf::View(QRectF(0, 64, 320, 288), root);
    input->setBackgroundColor(Qt::white);
    label(input, QRectF(15, 10, 290, 24), QStringLiteral("说点什么吧……"), 15, skin("c"));
    auto *panel = new JurvanGridActionView(QRectF(0, 352, 320, 216), root);
    panel->setItems({JurvanGridActionCellItem::emoticonItem(), JurvanGridActionCellItem::cameraItem(),
                     JurvanGridActionCellItem::albumItem()});
    save(QStringLiteral("widgets-grid-actions.png"));
    EXPECT_TRUE(uitest::showsTexts(panel, {QStringLiteral("表情"), QStringLiteral("相机"), QStringLiteral("相册")}));
}

} // namespace
