#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/SimulatedKeyboard.h"
#include "Platform/UI/Controls/TextViewEditor.h"
#include "Platform/UI/ScreenTexts.h"
#include "Platform/UI/ViewRenderer.h"
#include "Platform/UI/Window.h"
#include "UICommon/Emoticons/JurvanEmoticonManager.h"
#include "UICommon/Emoticons/JurvanEmoticonSelector.h"
#include "UICommon/Input/JVSDTextView.h"
#include "UICommon/Input/MyTextView.h"
#include "UICommon/Input/SwitchCell.h"
#include "UICommon/Sheets/JVSDDropDownSheet.h"
#include "UICommon/Sheets/JurvanPSCountView.h"
#include "UICommon/Sheets/JurvanPSHoursView.h"

#include "Platform/UI/Controls/EditingTestSupport.h"
#include "UICommon/Sheets/SheetTestSupport.h"
#include "UICommon/UICommonTestSupport.h"

#include <QApplication>
#include <QKeyEvent>

// Each widget's main states on a 320 × 568 phone screen, written as PNG files beside the test
// program (screenshots/…) for a person to look at, with a few pixels checked here.
namespace {

class WidgetScreenshotsTest : public ShippedResourcesTest
{
protected:
    WidgetScreenshotsTest()
    {
        screen = new pf::View(QRectF(0, 20, 320, 548), &window);
        screen->setBackgroundColor(skin("l"));
        bar = new pf::View(QRectF(0, 0, 320, 44), screen);
        bar->setBackgroundColor(skin("i"));
        title = new pf::Label(QRectF(0, 0, 320, 44), bar);
        title->setFont(pf::Font::boldSystem(18));
        title->setTextColor(Qt::white);
        title->setTextAlignment(pf::TextAlignment::Center);
    }
    ~WidgetScreenshotsTest() override { finishEditing(); }

    QImage shoot(const QString &name)
    {
        uitest::settle();
        const QString folder = QDir(QCoreApplication::applicationDirPath()).filePath("screenshots");
        QDir().mkpath(folder);
        EXPECT_TRUE(pf::ViewRenderer::writePng(&window, QDir(folder).filePath(name + ".png")));
        const QImage image = pf::ViewRenderer::render(&window);
        EXPECT_EQ(image.size(), QSize(640, 1136));
        return image;
    }
    // The pixel under a point of the screen.
    static QColor at(const QImage &image, qreal x, qreal y) { return image.pixelColor(int(x * 2), int(y * 2)); }

    pf::Window window;
    pf::View *screen;
    pf::View *bar;
    pf::Label *title;
};

pf::Button *barButton(const QString &text, const QRectF &frame)
{
    auto *button = new pf::Button(frame);
    button->setTitle(text);
    button->setTitleColor(Qt::white);
    button->titleLabel()->setFont(pf::Font::system(15));
    button->setBackgroundColor(QColor(0x2F, 0x7B, 0xD9));
    button->setCornerRadius(4);
    return button;
}

} // namespace

TEST_F(WidgetScreenshotsTest, TheTextBarRestsOnTheKeyboard)
{
    title->setText(QStringLiteral("评论"));
    auto *input = new JVSDTextView(QRectF(0, 548 - 50, 320, 50), screen);
    input->setMaxNumberOfLines(3);
    input->setRightViewInsets(QMarginsF(8, 0, 8, 0));
    input->setRightView(barButton(QStringLiteral("发送"), QRectF(0, 0, 52, 32)));
    uitest::show(window);
    ASSERT_TRUE(input->becomeFirstResponder());
    uitest::settle();
    QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier,
                    QStringLiteral("周末的市集真热闹，手作摊位比上次多了好多，下次一起去逛逛吧！"));
    QApplication::sendEvent(input->textView()->editor(), &typed);
    const QImage image = shoot("text-bar-over-keyboard");
    const qreal keyboardTop = 568 - pf::SimulatedKeyboard::kHeight;
    EXPECT_EQ(input->convertRectTo(input->bounds(), nullptr).bottom(), keyboardTop);
    EXPECT_GT(input->frame().height(), 50) << "grown for the second line";
    EXPECT_EQ(uitest::visibleTexts(input),
              QStringList({QStringLiteral("周末的市集真热闹，手作摊位比上次多了好多，下次一起去逛逛吧！"), QStringLiteral("发送")}));
    EXPECT_EQ(at(image, 4, keyboardTop - 2), skin("m")) << "the bar's background";
}

TEST_F(WidgetScreenshotsTest, BothKindsOfEmoticonSets)
{
    JurvanEmoticonManager sets;
    sets.setup();
    ASSERT_EQ(sets.emoticonBundleIDs(), QStringList({"0", "1"}));
    title->setText(QStringLiteral("私信"));
    auto *selector = new JurvanEmoticonSelector;
    selector->setEmoticonManager(&sets);
    selector->setEmoticonBundleIds(sets.emoticonBundleIDs());
    window.addSubview(selector);
    selector->showInView(&window);
    uitest::show(window);

    const QImage faces = shoot("emoticon-keyboard-faces");
    EXPECT_EQ(at(faces, 2, 568 - 216 + 2), QColor(250, 250, 250)) << "the pages' background";
    EXPECT_EQ(at(faces, 318, 568 - 3), QColor(227, 227, 232)) << "the tab bar";
    const QColor face = at(faces, 28, 568 - 216 + 31);
    EXPECT_GT(face.red(), 200);
    EXPECT_LT(face.blue(), 120) << "a yellow face in the first cell";

    selector->selectTypeAtIndexPath(pf::IndexPath(0, 1));
    const QImage stickers = shoot("emoticon-keyboard-stickers");
    const QColor sticker = at(stickers, 46, 568 - 216 + 42);
    EXPECT_GT(sticker.blue(), sticker.red()) << "a blue sticker in the first cell";
}

TEST_F(WidgetScreenshotsTest, SheetsOfAFormWithAWheelOpen)
{
    title->setText(QStringLiteral("店铺设置"));
    auto *hours = new JurvanPSHoursView(QStringLiteral("09:00"), QStringLiteral("21:00"), screen);
    hours->setFrame(QRectF(0, 54, 320, hours->frame().height()));
    tap(hours->startsButtonEmbeddedView()->button());
    auto *count = new JurvanPSCountView(QRectF(0, 0, 320, 0), screen);
    count->setCount(100, 999999, false, false);
    auto *groupBuy = new SwitchCell(QStringLiteral("开启团购"), 3, screen);
    uitest::show(window);
    uitest::settle();
    count->setFrame(QRectF(0, hours->frame().bottom() + 10, 320, count->frame().height()));
    groupBuy->setFrame(QRectF(0, count->frame().bottom() + 10, 320, groupBuy->sizeThatFits(QSizeF(320, 0)).height()));

    const QImage image = shoot("sheets-hours-wheel-and-count");
    EXPECT_EQ(hours->frame().height(), 21 + std::ceil(pf::Font::lineHeight(pf::Font::boldSystem(14))) + 3 * 45 + 162);
    EXPECT_EQ(at(image, 300, 20 + 54 + 5), skin("l")) << "the caption band";
    EXPECT_EQ(at(image, 2, 20 + count->frame().bottom() - 10), QColor(Qt::white)) << "the count sheet's rows";
    EXPECT_TRUE(uitest::showsTexts(hours, {QStringLiteral("营业时间"), QStringLiteral("全天"), QStringLiteral("开始"), "09:00",
                                           QStringLiteral("结束"), "21:00"}));
    EXPECT_TRUE(uitest::showsTexts(count, {QStringLiteral("发放数量"), QStringLiteral("不限数量"), QStringLiteral("数量"), "100"}));
}

TEST_F(WidgetScreenshotsTest, TheDropDownSheetUnderTheBar)
{
    title->setText(QStringLiteral("全部评论"));
    for (int i = 0; i < 6; ++i) {
        auto *row = new pf::Label(QRectF(15, 60 + i * 70, 290, 60), screen);
        row->setText(QStringLiteral("邻居 %1：今天小区门口的早餐店开张了，豆浆很香。").arg(i + 1));
        row->setNumberOfLines(2);
        row->setTextColor(skin("a"));
    }
    screen->bringSubviewToFront(bar); // the navigation bar lies over the content
    JVSDDropDownSheet sheet(QSizeF(210, 3 * 45), {QStringLiteral("全部评论"), QStringLiteral("文字评论"), QStringLiteral("语音评论")});
    sheet.setBackgroundColor(Qt::white);
    sheet.setItemHeight(45);
    sheet.setScrollEnabled(false);
    sheet.selectTitleAtIndexPath(pf::IndexPath(0, 0), false);
    class Anchor : public JVSDDropDownSheetDelegate
    {
    public:
        pf::View *anchor = nullptr;
        pf::View *anchorPointViewInDropDownSheet(JVSDDropDownSheet *) override { return anchor; }
    } anchor;
    anchor.anchor = title;
    sheet.setDelegate(&anchor);
    uitest::show(window);
    sheet.showInView(screen, bar);
    const QImage image = shoot("drop-down-sheet");
    EXPECT_EQ(at(image, 160, 20 + 39 + 100), QColor(Qt::white)) << "the sheet";
    EXPECT_TRUE(uitest::showsTexts(&sheet, {QStringLiteral("全部评论"), QStringLiteral("文字评论"), QStringLiteral("语音评论")}));
    const QColor dimmed = at(image, 10, 400);
    EXPECT_LT(dimmed.lightness(), skin("l").lightness() - 60) << "the dimmed screen";
    sheet.dismiss();
    uitest::settle();
}
