#include "UICommon/RichText/RLBAttributedLabel.h"

#include "Core/Config/MainBundle.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/ScreenTexts.h"
#include "Platform/UI/UiTestSupport.h"
#include "Platform/UI/ViewController.h"
#include "Platform/UI/ViewRenderer.h"
#include "UICommon/RichText/RLBAttributedLabelAttributes.h"
#include "UICommon/UICommonTestSupport.h"
#include "UIUtils/Text/NSAttributedStringExtensions.h"

#include "RichTextTestSupport.h"
#include "support/ResourceFolder.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QPainter>
#include <QPainterPath>

namespace {

using namespace richtexttest;

using uicommontest::skin;

// A small face of our own for the inline-image slots.
QImage face(const QColor &colour)
{
    QImage image(QSize(40, 40), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour.darker(140), 1));
    painter.setBrush(colour);
    painter.drawEllipse(QRectF(1, 1, 18, 18));
    painter.setBrush(QColor(60, 40, 20));
    painter.drawEllipse(QRectF(6, 6, 2.5, 3));
    painter.drawEllipse(QRectF(11.5, 6, 2.5, 3));
    QPainterPath smile;
    smile.moveTo(5.5, 11.5);
    smile.quadTo(10, 16.5, 14.5, 11.5);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(60, 40, 20), 1.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(smile);
    return image;
}

// Puts one image view per placed record, as a label showing pictures in its lines does.
class PictureLabel : public RLBAttributedLabel
{
public:
    using RLBAttributedLabel::RLBAttributedLabel;

protected:
    void renderImages() override
    {
        qDeleteAll(m_views);
        m_views.clear();
        for (const QVariantMap &record : imageInfoArr()) {
            auto *view = new pf::ImageView(record.value(MirrorBoundsKey).toRectF(), this);
            view->setImage(face(record.value("colour").value<QColor>()));
            m_views.append(view);
        }
    }

private:
    QList<pf::ImageView *> m_views;
};

class Screen
{
public:
    Screen()
    {
        auto *controller = new pf::ViewController;
        window.setRootViewController(controller);
        root = controller->view();
        root->setBackgroundColor(skin("l"));
    }

    pf::View *card(qreal y, qreal height)
    {
        auto *view = new pf::View(QRectF(0, y, 320, height), root);
        view->setBackgroundColor(Qt::white);
        auto *line = new pf::View(QRectF(0, height - 0.5, 320, 0.5), view);
        line->setBackgroundColor(skin("k"));
        return view;
    }

    template <class Label = RLBAttributedLabel>
    Label *label(pf::View *parent, const QRectF &frame, int size, const QColor &colour, int lines = 0)
    {
        auto *made = new Label(frame, parent);
        made->setFont(pf::Font::system(size));
        made->setTextColor(colour);
        made->setNumberOfLines(lines);
        return made;
    }

    pf::Window window;
    pf::View *root = nullptr;
};

void addHeader(Screen &screen)
{
    auto *bar = new pf::View(QRectF(0, 0, 320, 64), screen.root);
    bar->setBackgroundColor(skin("i"));
    auto *title = screen.label(bar, QRectF(60, 20, 200, 44), 17, Qt::white, 1);
    title->setTextAlignment(pf::TextAlignment::Center);
    title->setFont(pf::Font::boldSystem(17));
    title->setText(QStringLiteral("邻里圈 · 热门"));
}

void addComment(Screen &screen)
{
    pf::View *card = screen.card(72, 150);
    auto *avatar = new pf::View(QRectF(12, 12, 36, 36), card);
    avatar->setBackgroundColor(skin("i"));
    avatar->setCornerRadius(18);
    auto *name = screen.label(card, QRectF(58, 12, 180, 20), 15, skin("b"), 1);
    name->setText(QStringLiteral("小区老王"));
    auto *time = screen.label(card, QRectF(220, 12, 88, 20), 12, skin("c"), 1);
    time->setTextAlignment(pf::TextAlignment::Right);
    time->setText(QStringLiteral("3分钟前"));

    auto *body = screen.label<PictureLabel>(card, QRectF(58, 38, 250, 0), 15, skin("a"));
    body->setLineSpacing(3);
    QVariantMap look = body->linkAttributes();
    look.insert(AttributedText::ForegroundColorAttribute, skin("i"));
    body->setLinkAttributes(look);
    const QFont font = pf::Font::system(15);
    const QVariantMap plain{{AttributedText::FontAttribute, font}, {AttributedText::ForegroundColorAttribute, skin("a")}};
    AttributedText text(QStringLiteral("新开的面包店真不错"), plain);
    const qsizetype first = text.length();
    text.append(placeholder(20, 17, 2));
    text.append(QStringLiteral("，周末还有试吃活动！详情 www.example.com/bread ，订蛋糕打 13812345678 "), plain);
    const qsizetype second = text.length();
    text.append(placeholder(20, 17, 2));
    text.append(QStringLiteral(" Highly recommended."), plain);
    body->setText(text);
    const QString written = text.string();
    body->addLinkToURL(QUrl("http://www.example.com/bread"),
                       {int(written.indexOf("www")), int(QStringLiteral("www.example.com/bread").size())});
    body->addLinkToPhoneNumber(QStringLiteral("13812345678"), {int(written.indexOf("138")), 11});
    body->setImages({{{RLBAttributedLabel::LocationKey, first}, {"colour", QColor(0xFF, 0xC8, 0x3D)}},
                     {{RLBAttributedLabel::LocationKey, second}, {"colour", QColor(0xFF, 0x9E, 0x80)}}});
    body->setFrame(QRectF(QPointF(58, 38), body->sizeThatFits(QSizeF(250, 0))));
}

void addArticle(Screen &screen)
{
    pf::View *card = screen.card(230, 112);
    auto *title = screen.label(card, QRectF(12, 10, 296, 0), 16, skin("a"), 2);
    title->setFont(pf::Font::boldSystem(16));
    const QVariantMap badge{{kRLBBackgroundFillColorAttributeName, skin("e")},
                            {kRLBBackgroundCornerRadiusAttributeName, 3.0},
                            {kRLBBackgroundFillPaddingAttributeName, QVariant::fromValue(QMarginsF(1, 0, 1, 0))},
                            {AttributedText::FontAttribute, pf::Font::boldSystem(11)},
                            {AttributedText::ForegroundColorAttribute, QColor(Qt::white)}};
    title->setTextAfterInheritingLabelAttributesAndConfiguringWithBlock(
        QStringLiteral("置顶 小区停车位重新划线通知：本周六起东门临时停车区取消，请各位车主提前挪车，谢谢配合"),
        [&](AttributedText text) {
            text.addAttributes(badge, 0, 2);
            return text;
        });
    title->setFrame(QRectF(QPointF(12, 10), title->sizeThatFits(QSizeF(296, 0))));

    auto *summary = screen.label(card, QRectF(12, 58, 296, 20), 13, skin("c"), 1);
    summary->setLineBreakMode(pf::LineBreakMode::TruncateMiddle);
    summary->setText(QStringLiteral("物业服务中心 · 东门岗亭旁边的临时停车区域将在本周六上午八点起封闭施工"));
    auto *head = screen.label(card, QRectF(12, 80, 296, 20), 13, skin("c"), 1);
    head->setLineBreakMode(pf::LineBreakMode::TruncateHead);
    head->setText(QStringLiteral("附件：停车位划线示意图（东区、西区、地下一层、地下二层）.pdf"));
}

void addShop(Screen &screen)
{
    pf::View *card = screen.card(350, 92);
    auto *name = screen.label(card, QRectF(12, 10, 296, 22), 15, skin("a"), 1);
    name->setText(QStringLiteral("手工全麦吐司 450g"));
    auto *price = screen.label(card, QRectF(12, 36, 200, 24), 17, skin("a"), 1);
    price->setText(NSAttributedStringExtensions::attributedStringWithPrice(12.8, 19.9));
    auto *tags = screen.label(card, QRectF(12, 64, 296, 20), 12, skin("b"), 1);
    AttributedText line(QStringLiteral("满减"), {{kRLBBackgroundStrokeColorAttributeName, skin("e")},
                                                {kRLBBackgroundCornerRadiusAttributeName, 2.0},
                                                {AttributedText::ForegroundColorAttribute, skin("e")},
                                                {AttributedText::FontAttribute, pf::Font::system(12)}});
    line.append(QStringLiteral("  已售 1,024 件  "), {{AttributedText::FontAttribute, pf::Font::system(12)},
                                                       {AttributedText::ForegroundColorAttribute, skin("c")}});
    line.append(QStringLiteral("限时停售"), {{kRLBStrikeOutAttributeName, true},
                                            {AttributedText::FontAttribute, pf::Font::system(12)},
                                            {AttributedText::ForegroundColorAttribute, skin("c")}});
    tags->setText(line);
}

void addNotice(Screen &screen)
{
    pf::View *card = screen.card(450, 118);
    card->setBackgroundColor(skin("i"));
    auto *notice = screen.label(card, QRectF(16, 12, 288, 94), 16, Qt::white, 3);
    notice->setTextAlignment(pf::TextAlignment::Center);
    notice->setLineSpacing(4);
    notice->setShadowColor(QColor(0, 0, 0, 90));
    notice->setShadowOffset(QSizeF(0, 1));
    notice->setShadowRadius(1.5);
    notice->setText(QStringLiteral("社区公告\n今晚八点在中心广场放映露天电影，欢迎带上小板凳一起来看！"
                                   "活动期间请照看好孩子，注意安全，结束后请把垃圾带走。"));
}

TEST(RichTextScreenshotTest, LabelsLookLikeTheApp)
{
    MainBundle::setResourceFolder(testsupport::resourcesFolder());
    JurvanSDSkinManager::sharedInstance().setTheme(QStringLiteral("blue_st01"));
    Screen screen;
    addHeader(screen);
    addComment(screen);
    addArticle(screen);
    addShop(screen);
    addNotice(screen);
    uitest::show(screen.window);
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath("richtext-labels.png");
    ASSERT_TRUE(pf::ViewRenderer::writePng(&screen.window, path));
    const QImage shot(path);
    EXPECT_EQ(shot.size(), QSize(640, 1136));
    EXPECT_TRUE(uitest::showsTexts<RLBAttributedLabel>(
        &screen.window, {QStringLiteral("邻里圈 · 热门"), QStringLiteral("小区老王"), QStringLiteral("3分钟前"),
                         QStringLiteral("订蛋糕打 13812345678"), QStringLiteral("置顶 小区停车位重新划线通知"),
                         QStringLiteral("手工全麦吐司 450g"), QStringLiteral("￥12.80  ￥19.90"), QStringLiteral("限时停售"),
                         QStringLiteral("社区公告\n今晚八点")}));
    EXPECT_EQ(shot.pixelColor(2 * 10, 2 * 30), skin("i")) << "the bar";
    EXPECT_EQ(shot.pixelColor(2 * 4, 2 * (450 + 4)), skin("i")) << "the notice card";
    // Both faces stand in the comment's lines.
    const QList<pf::ImageView *> faces = screen.window.findChildren<pf::ImageView *>();
    ASSERT_EQ(faces.size(), 2);
    for (pf::ImageView *picture : faces) {
        const QPointF inside = picture->convertPointTo(QPointF(3, picture->bounds().height() / 2), nullptr);
        const QColor colour = shot.pixelColor((2 * inside).toPoint());
        EXPECT_GT(colour.red(), 230);
        EXPECT_LT(colour.blue(), 150) << "a face's yellow or peach";
    }
}

} // namespace
