// The validity block and the date-and-hour picker with their wheels open, field edit rows, the
// contact card and the picked-images grid on a 320 × 568 screen at scale 2, written to
// screenshots/ beside the test program for people to look at.
#include "Core/Model/JurvanUserContact.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/Foundation/TimeZones.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/PickerView.h"
#include "Platform/UI/ScreenTexts.h"
#include "Platform/UI/UiTestSupport.h"
#include "Platform/UI/ViewController.h"
#include "Platform/UI/ViewRenderer.h"
#include "UICategories/ImageHostFixture.h"
#include "UICategories/UIImageViewExtensions.h"
#include "Platform/UI/CollectionView.h"
#include "Platform/UI/Controls/ImageView.h"
#include "UICommon/Cells/JurvanKeyValueBriefsView.h"
#include "UICommon/Grids/JurvanGridingImagesView.h"
#include "UICommon/Grids/JurvanImagesCollectionViewCell.h"
#include "UICommon/Input/FieldEditCell.h"
#include "UICommon/Input/JVSDTextView.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UICommon/Sheets/JurvanPSDateView.h"
#include "UICommon/Sheets/JurvanPSEButtonView.h"
#include "UICommon/Sheets/StartEndDateHourPickerView.h"
#include "UICommon/Sheets/SheetDateSupport.h"
#include "UICommon/UICommonTestSupport.h"
#include "support/WaitUntil.h"

#include <QCoreApplication>
#include <QDir>

namespace {

using uicommontest::skin;

class PickersAndFormsScreenshotTest : public ImageHostFixture
{
protected:
    PickersAndFormsScreenshotTest()
    {
        uicommontest::useShippedResources();
        JurvanSDSkinManager::sharedInstance().setTheme(QStringLiteral("blue_st01"));
        auto *controller = new pf::ViewController;
        window.setRootViewController(controller);
        root = controller->view();
        root->setBackgroundColor(skin("l"));
    }
    ~PickersAndFormsScreenshotTest() override { pf::AnimationDriver::setCompletesImmediately(false); }

    void header(const QString &title)
    {
        auto *bar = new pf::View(QRectF(0, 0, 320, 64), root);
        bar->setBackgroundColor(skin("g"));
        auto *text = new pf::Label(QRectF(60, 20, 200, 44), bar);
        text->setText(title);
        text->setFont(pf::Font::system(17));
        text->setTextColor(skin("h"));
        text->setTextAlignment(pf::TextAlignment::Center);
    }
    QImage save(const QString &name)
    {
        uitest::show(window);
        EXPECT_TRUE(uitest::waitForRest(&window));
        const QString folder = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("screenshots"));
        QDir().mkpath(folder);
        const QString path = QDir(folder).filePath(name);
        EXPECT_TRUE(pf::ViewRenderer::writePng(&window, path));
        const QImage shot(path);
        EXPECT_EQ(shot.size(), QSize(640, 1136));
        return shot;
    }

    ScopedNow now{QDateTime(QDate(2015, 3, 12), QTime(9, 20), pf::TimeZones::shanghai())};
    uitest::ImmediateAnimations immediate;
    pf::Window window;
    pf::View *root = nullptr;
};

TEST_F(PickersAndFormsScreenshotTest, ValidityBlockWithItsWheelsAndFieldRows)
{
    header(QStringLiteral("编辑优惠券"));
    auto *price = new FieldEditCell(QStringLiteral("抢购价格"), QStringLiteral("最高9,999,999"), 3, root);
    price->setFrame(QRectF(QPointF(0, 74), price->frame().size()));
    auto *limit = new FieldEditCell(QStringLiteral("限购数量"), QStringLiteral("请输入单人最多购买量，不填为不限购"), 2, root);
    limit->setFrame(QRectF(QPointF(0, price->frame().bottom()), limit->frame().size()));
    auto *total = new FieldEditCell(QStringLiteral("抢购商品总量"), QString(), 2, root);
    total->setFrame(QRectF(QPointF(0, limit->frame().bottom()), total->frame().size()));
    total->textView()->setText(QStringLiteral("200"));

    auto *validity = new JurvanPSDateView(QRectF(0, total->frame().bottom() + 12, 320, 0), root);
    validity->setStartsDate(pf::Clock::now(), pf::Clock::now().addDays(30), false);
    validity->startsButtonEmbeddedView()->button()->sendActionsForControlEvents(pf::Control::TouchUpInside);
    uitest::settle();
    ASSERT_TRUE(validity->isPicking());
    const QImage shot = save(QStringLiteral("pickers-validity-and-field-rows.png"));
    EXPECT_EQ(shot.pixelColor(4, 2 * 80), Qt::white) << "the rows are white";
    // An empty row shows its placeholder; the block shows both ends of the thirty days.
    EXPECT_EQ(uitest::visibleTexts(&window),
              QStringList({QStringLiteral("编辑优惠券"), QStringLiteral("抢购价格"), QStringLiteral("最高9,999,999"),
                           QStringLiteral("限购数量"), QStringLiteral("请输入单人最多购买量，不填为不限购"),
                           QStringLiteral("抢购商品总量"), "200", QStringLiteral("优惠券有效期"), QStringLiteral("结束时间"),
                           "2015-04-11", QStringLiteral("开始时间"), "2015-03-12", QStringLiteral("不限时间")}));
}

TEST_F(PickersAndFormsScreenshotTest, DateHourPickerContactCardAndPickedImages)
{
    header(QStringLiteral("发布抢购"));
    auto *picker = new StartEndDateHourPickerView(QRectF(0, 74, 320, 91), root);
    picker->setStartTitle(QStringLiteral("开始日期"));
    picker->setEndTitle(QStringLiteral("结束日期"));
    picker->endsButtonTapped();
    picker->setFrame(QRectF(0, 74, 320, picker->sizeThatFits(QSizeF(320, 0)).height()));

    auto contact = std::make_shared<JurvanUserContact>();
    contact->name = QStringLiteral("溪口茶庄 王大姐");
    contact->address = QStringLiteral("云溪县溪口镇老街 18 号");
    contact->phone = QStringLiteral("0599-1234567");
    auto card = JurvanKeyValueBriefsView::withUserContact(contact);
    card->setFrame(QRectF(QPointF(0, picker->frame().bottom() + 10), card->sizeThatFits(QSizeF(320, 0))));
    const qreal gridTop = card->frame().bottom() + 10;
    root->addSubview(card.release());

    auto *grid = new JurvanGridingImagesView(8, root);
    grid->setImages({QStringLiteral("portal.640.480.0.21"), QStringLiteral("portal.480.640.0.23"),
                     QStringLiteral("portal.640.640.0.24")});
    grid->setFrame(QRectF(QPointF(22, gridTop), grid->frame().size()));
    const qint64 placeholder = UIImageViewExtensions::defaultPlaceholder().bitmap().cacheKey();
    ASSERT_TRUE(waitUntil([&] {
        int loaded = 0;
        for (pf::CollectionViewCell *cell : grid->collectionView()->visibleCells()) {
            auto *picture = qobject_cast<JurvanImagesCollectionViewCell *>(cell);
            if (picture && picture->reuseIdentifier() == JurvanImagesCollectionViewCell::CellIdentifier)
                loaded += picture->imageView()->image().bitmap().cacheKey() != placeholder ? 1 : 0;
        }
        return loaded == 3;
    }));
    save(QStringLiteral("pickers-date-hour-contact-images.png"));
    // The start an hour from now, the end an hour after it.
    EXPECT_EQ(uitest::visibleTexts<RLBAttributedLabel>(&window),
              QStringList({QStringLiteral("发布抢购"), QStringLiteral("开始日期"), "2015-03-12 10:20:00", QStringLiteral("结束日期"),
                           "2015-03-12 11:20:00", QStringLiteral("名称: "), contact->name, QStringLiteral("地址: "),
                           contact->address, QStringLiteral("电话: "), contact->phone, QStringLiteral("添加联系电话")}));
    EXPECT_EQ(grid->collectionView()->visibleCells().size(), 4) << "three pictures and the add cell";
}

} // namespace
