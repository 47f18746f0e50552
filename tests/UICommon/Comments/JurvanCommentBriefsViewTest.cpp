#include "UICommon/Comments/JurvanCommentBriefsView.h"

#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Screen.h"
#include "UICommon/Emoji/RLBEmojiLabel.h"
#include "UICommon/Images/JurvanExtendableImagesView.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UICommon/Voice/AudioPlayView.h"

#include "UICommon/UICommonTestSupport.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QImage>
#include <QPointer>

#include <cmath>
#include <functional>

namespace {

constexpr qreal kWidth = 290;

pf::Image cyanPicture()
{
    QImage bitmap(20, 20, QImage::Format_ARGB32);
    bitmap.fill(Qt::darkCyan);
    return pf::Image(bitmap);
}

qreal detailLine()
{
    return std::ceil(pf::Font::lineHeight(pf::Font::system(13)));
}

class CommentBriefsViewTest : public ShippedResourcesTest
{
protected:
    JurvanCommentBriefsView view{QRectF(0, 0, kWidth, 300)};

    // Lays out at the measured height and answers it.
    qreal layOut()
    {
        const qreal height = view.sizeThatFits(QSizeF(kWidth, 0)).height();
        view.setFrame(QRectF(0, 0, kWidth, height));
        view.setNeedsLayout();
        view.layoutIfNeeded();
        return height;
    }
};

struct LayoutCase
{
    const char *name;
    std::function<void(JurvanCommentBriefsView &)> fill;
    int images;
    bool detail;
};

} // namespace

// Content, 2 points, thumbnails, 8.5 points, detail; without thumbnails 5.5 points; every part
// at the top when those above it are missing. The measured height is where the last part ends.
TEST_F(CommentBriefsViewTest, PartsStackWithTheirGapsAndTheHeightFollows)
{
    const auto emoji = [](JurvanCommentBriefsView &v) { v.setEmojiText(QStringLiteral("好评[微笑]")); };
    const auto common = [](JurvanCommentBriefsView &v) {
        v.setCommonText(QStringLiteral("您的订单已发货，快递单号 SF1234567890，请留意查收。商家还附上了一张手写的感谢卡。"));
    };
    const auto voice = [](JurvanCommentBriefsView &v) { v.setAudioPlayView(new AudioPlayView); };
    const auto nothing = [](JurvanCommentBriefsView &) {};
    const QList<LayoutCase> cases{
        {"emoticon text, images, detail", emoji, 2, true},
        {"plain text, detail", common, 0, true},
        {"voice, images", voice, 3, false},
        {"images, detail", nothing, 1, true},
        {"detail only", nothing, 0, true},
        {"plain text only", common, 0, false},
        {"nothing", nothing, 0, false},
    };
    for (const LayoutCase &c : cases) {
        SCOPED_TRACE(c.name);
        JurvanCommentBriefsView briefs(QRectF(0, 0, kWidth, 300));
        c.fill(briefs);
        briefs.imagesView()->setImages(QList<JurvanExtendableImagesView::Picture>(c.images, cyanPicture()));
        briefs.detailTextLabel()->setText(c.detail ? QStringLiteral("2小时前 · 来自 小区论坛") : QString());
        const qreal height = briefs.sizeThatFits(QSizeF(kWidth, 0)).height();
        briefs.setFrame(QRectF(0, 0, kWidth, height));
        briefs.layoutIfNeeded();

        qreal content = 0;
        if (briefs.audioPlayView())
            content = briefs.audioPlayView()->frame().height();
        else
            content = std::max(briefs.emojiLabel()->frame().height(), briefs.commonLabel()->frame().height());
        const QRectF images = briefs.imagesView()->frame();
        const QRectF detail = briefs.detailTextLabel()->frame();
        EXPECT_EQ(images.height(), c.images ? 55 : 0);
        if (c.images) {
            EXPECT_EQ(images.top(), content > 0 ? content + 2 : 0);
        }
        if (c.detail) {
            EXPECT_EQ(detail.size(), QSizeF(kWidth, detailLine()));
            EXPECT_EQ(detail.top(), c.images ? images.bottom() + 8.5 : (content > 0 ? content + 5.5 : 0));
        } else {
            EXPECT_EQ(detail, QRectF());
        }
        const qreal bottom = c.detail ? detail.bottom() : (c.images ? images.bottom() : content);
        EXPECT_EQ(height, bottom);
    }
}

TEST_F(CommentBriefsViewTest, AnswersTheWidthGivenOrTheScreensAndCapsTheHeight)
{
    view.setCommonText(QStringLiteral("第一行\n第二行\n第三行"));
    const qreal full = view.sizeThatFits(QSizeF(kWidth, 0)).height();
    const qreal line = QFontMetricsF(pf::Font::system(15)).height();
    EXPECT_GT(full, 2 * line);
    EXPECT_EQ(view.sizeThatFits(QSizeF(kWidth, 10)), QSizeF(kWidth, 10));
    EXPECT_EQ(view.sizeThatFits(QSizeF(kWidth, -1)).height(), full);
    EXPECT_EQ(view.sizeThatFits(QSizeF(0, 0)).width(), pf::Screen::main().applicationFrame().width());
}

TEST_F(CommentBriefsViewTest, AnEmoticonTextIsCutToOneLine)
{
    QString text;
    for (int i = 0; i < 12; ++i)
        text += QStringLiteral("邻居们早上好[微笑]");
    view.setEmojiText(text);
    layOut();
    const RLBEmojiLabel *label = view.emojiLabel();
    EXPECT_TRUE(label->originText().endsWith(QStringLiteral("…")));
    EXPECT_TRUE(text.startsWith(label->originText().chopped(1)));
    EXPECT_LE(label->frame().width(), kWidth);
    EXPECT_EQ(label->frame().topLeft(), QPointF(0, 0));
    EXPECT_LT(label->frame().height(), 2 * QFontMetricsF(label->font()).height());
    EXPECT_FALSE(label->emoticonImages().isEmpty());
    EXPECT_EQ(view.commonLabel()->frame(), QRectF());

    // A short text is not cut, and the same text again changes nothing.
    view.setEmojiText(QStringLiteral("赞[微笑]"));
    layOut();
    EXPECT_EQ(label->originText(), QStringLiteral("赞[微笑]"));
    const QRectF frame = label->frame();
    view.setEmojiText(QStringLiteral("赞[微笑]"));
    layOut();
    EXPECT_EQ(label->frame(), frame);
}

TEST_F(CommentBriefsViewTest, OneKindOfContentAtATime)
{
    view.setCommonText(QStringLiteral("系统通知"));
    EXPECT_EQ(view.commonLabel()->text(), QStringLiteral("系统通知"));

    QPointer<AudioPlayView> bubble = new AudioPlayView;
    view.setAudioPlayView(bubble);
    EXPECT_EQ(bubble->superview(), &view);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(view.commonText()));
    EXPECT_TRUE(view.emojiText().isNull());
    layOut();
    EXPECT_EQ(bubble->frame(), QRectF(QPointF(0, 0), AudioPlayView::fixedSize()));
    EXPECT_EQ(view.commonLabel()->frame(), QRectF());

    // A text takes the bubble away; a null one shows as the empty text.
    view.setEmojiText(QString());
    EXPECT_EQ(view.audioPlayView(), nullptr);
    EXPECT_EQ(bubble->superview(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(bubble.isNull());
    EXPECT_FALSE(view.emojiText().isNull());
    EXPECT_TRUE(view.emojiText().isEmpty());

    AttributedText bold(QStringLiteral("有人赞了你"), {{AttributedText::FontAttribute, pf::Font::boldSystem(15)}});
    view.setCommonTextObject(QVariant::fromValue(bold));
    EXPECT_TRUE(view.emojiText().isNull());
    EXPECT_EQ(view.commonLabel()->attributedText(), bold);
    view.setCommonTextObject(QStringLiteral("纯文本"));
    EXPECT_EQ(view.commonLabel()->text(), QStringLiteral("纯文本"));
    view.setCommonTextObject(QVariant(42));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(view.commonText()));
    EXPECT_TRUE(view.commonLabel()->text().isEmpty());
    EXPECT_EQ(layOut(), 0);
}

TEST_F(CommentBriefsViewTest, TheBackgroundReachesEveryPartButTheEmoticonLabel)
{
    EXPECT_EQ(view.backgroundColor(), QColor(Qt::white));
    EXPECT_EQ(view.commonLabel()->backgroundColor(), QColor(Qt::white));
    view.setBackgroundColor(QColor(245, 245, 245));
    for (const pf::View *part : {static_cast<const pf::View *>(view.commonLabel()),
                                 static_cast<const pf::View *>(view.imagesView()),
                                 static_cast<const pf::View *>(view.detailTextLabel())})
        EXPECT_EQ(part->backgroundColor(), QColor(245, 245, 245));
    EXPECT_EQ(view.emojiLabel()->backgroundColor(), QColor(Qt::transparent));
    EXPECT_EQ(view.detailTextLabel()->font().pointSizeF(), pf::Font::system(13).pointSizeF());
}
