/*
 * Checks that setting a text on the label does all the work but link detection at once: it
 * replaces the codes, lays the text out, sizes the frame and places an image view for each
 * emoticon. The first fixture looks at a label on its own; the second shows one in a window, waits
 * for its links and taps them. Layout counters and the URL opener are shared by the whole program,
 * so counters are compared before and after, and the opener's recording is switched off again.
 */
#include "UICommon/Emoji/RLBEmojiLabel.h"

#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/UrlOpener.h"
#include "Platform/UI/ViewController.h"
#include "Platform/UI/ViewRenderer.h"
#include "Platform/UI/Window.h"
#include "UICommon/RichText/RichTextLayout.h"

#include "EmojiTestSupport.h"
#include "Platform/UI/UiTestSupport.h"
#include "support/WaitUntil.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

#include <limits>

namespace {

const QFont &font15()
{
    static const QFont font = pf::Font::system(15);
    return font;
}

// Expected positions are counted in this measured width of one Chinese character, so they hold for
// whatever font is installed.
qreal advance()
{
    return QFontMetricsF(font15()).horizontalAdvance(QStringLiteral("中"));
}

// Configured as comment rows configure it: 255 points wide, 15-point text, 20 × 20 emoticons.
void configure(RLBEmojiLabel &label, const JurvanEmoticonManager &manager)
{
    label.setEmoticonManager(&manager);
    label.setFont(font15());
    label.setNumberOfLines(0);
    label.setEmojiWidth(20);
    label.setEmojiHeight(20);
    label.setEmoticons({"7", "8"});
}

class RLBEmojiLabelTest : public ::testing::Test
{
protected:
    RLBEmojiLabelTest() { configure(label, sets.manager); }

    EmojiFixtureSets sets;
    // Starts with no height, as setText() works it out; declared after the sets because it is
    // given the address of their registry.
    RLBEmojiLabel label{QRectF(10, 20, 255, 0)};
};

} // namespace

TEST_F(RLBEmojiLabelTest, SetTextReturnsWithItsFinalFrameAndImageViews)
{
    label.setText(QStringLiteral("你好[smile]世界[b]"));
    const QSizeF fitted = label.sizeThatFits(QSizeF(255, std::numeric_limits<qreal>::max()));
    EXPECT_EQ(label.frame(), QRectF(QPointF(10, 20), fitted));
    // The placeholders take their room; the text ends with the preprocessor's space.
    EXPECT_EQ(fitted.width(), std::ceil(4 * advance() + 40 + QFontMetricsF(font15()).horizontalAdvance(' ')));

    ASSERT_EQ(label.emoticonImages().size(), 2);
    const QList<QVariantMap> &records = label.imageInfoArr();
    ASSERT_EQ(records.size(), 2);
    for (int i = 0; i < 2; ++i) {
        // The mirror rectangle is measured from the top, as a view's frame is, and the other from
        // the bottom: with a label 30 high, a mirror from 6 to 26 gives a flipped y of 30 - 26 =
        // 4.
        const QRectF mirror = records.at(i).value(RLBAttributedLabel::MirrorBoundsKey).toRectF();
        const QRectF flipped = records.at(i).value(RLBAttributedLabel::ImgBoundsKey).toRectF();
        EXPECT_EQ(flipped, QRectF(mirror.x(), label.bounds().height() - mirror.bottom(), 20, 20)) << i;
        EXPECT_EQ(label.emoticonImages().at(i)->frame(), mirror) << i;
        EXPECT_FALSE(label.emoticonImages().at(i)->isHidden());
        EXPECT_FALSE(label.emoticonImages().at(i)->image().isNull());
    }
    EXPECT_NEAR(records.at(0).value(RLBAttributedLabel::MirrorBoundsKey).toRectF().x(), 2 * advance(), 0.01);
    EXPECT_NEAR(records.at(1).value(RLBAttributedLabel::MirrorBoundsKey).toRectF().x(), 4 * advance() + 20, 0.01);

    // Later layout passes and paints draw what setText's pass left.
    const quint64 passes = RLBAttributedLabel::layoutPassCount();
    const quint64 layouts = RichTextLayout::layoutCount();
    label.layoutIfNeeded();
    pf::ViewRenderer::render(&label);
    pf::ViewRenderer::render(&label);
    EXPECT_EQ(RLBAttributedLabel::layoutPassCount(), passes);
    EXPECT_EQ(RichTextLayout::layoutCount(), layouts);
}

TEST_F(RLBEmojiLabelTest, TheGapWidensTheRoomAndCentresThePicture)
{
    label.setEmojiGap(4);
    label.setText("[smile]");
    const QRectF room = label.imageInfoArr().value(0).value(RLBAttributedLabel::MirrorBoundsKey).toRectF();
    EXPECT_EQ(room.width(), 24);
    ASSERT_EQ(label.emoticonImages().size(), 1);
    // The room is 20 + 4 = 24 wide and the picture stays 20, with half the gap on either side.
    EXPECT_EQ(label.emoticonImages().at(0)->frame(), room.adjusted(2, 0, -2, 0));
}

TEST_F(RLBEmojiLabelTest, ANullTextIsOneEmptyLineAndCallersViewsGo)
{
    auto *added = new pf::View(QRectF(0, 0, 5, 5), &label);
    QPointer<pf::View> watch(added);
    label.setText("[smile]");
    // setText() takes out views that a caller has put into the label. The view leaves its parent
    // at once and is deleted later, which is why settle() comes before the check of the guarded
    // pointer.
    EXPECT_EQ(added->superview(), nullptr);
    uitest::settle();
    EXPECT_TRUE(watch.isNull());

    label.setText(QString());
    EXPECT_EQ(label.originText(), "");
    EXPECT_EQ(label.attributedText().string(), " ");
    EXPECT_EQ(label.frame().height(), std::ceil(QFontMetricsF(font15()).lineSpacing()));
    EXPECT_TRUE(label.emoticonImages().isEmpty());
    for (pf::View *view : label.subviews())
        EXPECT_TRUE(view->isHidden());
}

TEST_F(RLBEmojiLabelTest, MissingPicturesAndUnknownSetsLeaveEmptySlots)
{
    // ghost is found in "8" without a picture, so its slot keeps the 20 × 20 size with an empty
    // image.
    label.setEmoticons({"404", "8", "7"});
    label.setText(QStringLiteral("[ghost]和[smile]"));
    ASSERT_EQ(label.emoticonImages().size(), 2);
    EXPECT_TRUE(label.emoticonImages().at(0)->image().isNull());
    EXPECT_EQ(label.emoticonImages().at(0)->frame().size(), QSizeF(20, 20));
    EXPECT_FALSE(label.emoticonImages().at(1)->image().isNull());
}

TEST_F(RLBEmojiLabelTest, HeadAndMiddleTruncationAreIgnored)
{
    label.setLineBreakMode(pf::LineBreakMode::Clip);
    label.setLineBreakMode(pf::LineBreakMode::TruncateHead);
    label.setLineBreakMode(pf::LineBreakMode::TruncateMiddle);
    EXPECT_EQ(label.lineBreakMode(), pf::LineBreakMode::Clip);
}

TEST_F(RLBEmojiLabelTest, TextsShownBeforeAreNotLaidOutAgain)
{
    const QStringList texts{QStringLiteral("第一条[smile]评论"), QStringLiteral("第二条评论，稍微长一点[b][微笑]")};
    label.setText(texts.at(0));
    label.setText(texts.at(1));
    RLBEmojiLabel other(QRectF(0, 0, 255, 0));
    configure(other, sets.manager);
    // From here on no new layout may happen, even in the second label: it has the same settings
    // and the same width of 255, so it can share results.
    const quint64 before = RichTextLayout::layoutCount();
    label.setText(texts.at(0));
    other.setText(texts.at(1));
    other.setText(texts.at(0));
    EXPECT_EQ(RichTextLayout::layoutCount(), before);
    EXPECT_EQ(other.frame().size(), label.frame().size());
    EXPECT_EQ(other.emoticonImages().size(), 1);
}

namespace {

// Both methods answer true, and while this delegate is set the opener gets nothing.
class RecordingEmojiDelegate : public RLBEmojiLabelDelegate
{
public:
    QStringList taps;
    bool emojiLabelDidSelectLinkWithURL(RLBEmojiLabel *, const QUrl &url) override
    {
        taps.append("url " + url.toString());
        return true;
    }
    bool emojiLabelDidSelectLinkWithPhoneNumber(RLBEmojiLabel *, const QString &number) override
    {
        taps.append("tel " + number);
        return true;
    }
};

// Links typed by users, found on the thread pool and tapped on a shown window.
class EmojiLinkTouchTest : public ::testing::Test
{
protected:
    EmojiLinkTouchTest()
    {
        pf::UrlOpener::shared().setRecording(true);
        auto *controller = new pf::ViewController;
        window.setRootViewController(controller);
        label = new RLBEmojiLabel(QRectF(10, 80, 300, 0), controller->view());
        configure(*label, sets.manager);
        label->setDataDetectorType(EmoticonPreprocessor::PhoneNumber | EmoticonPreprocessor::Link);
        label->setText(QStringLiteral("官网 www.yunxi.cn [smile] 付款 myapp://pay?x=1 电话 13812345678"));
        uitest::show(window);
        // Links come in later from the thread pool, so taps before this point could miss them.
        // Three are expected: the web address, the myapp address and the phone number.
        EXPECT_TRUE(waitUntil([this] { return label->links().size() == 3; }));
    }
    ~EmojiLinkTouchTest() override { pf::UrlOpener::shared().setRecording(false); }

    void tapText(const QString &written)
    {
        const int at = int(label->text().indexOf(written));
        ASSERT_GE(at, 0);
        // Aims at the middle of the second character, well inside the link, so the text given
        // needs at least two characters.
        const QPointF point = label->boundingRectForCharacterRange({at + 1, 1}).center();
        uitest::Finger(window).tap(label->convertPointTo(point, nullptr));
    }

    EmojiFixtureSets sets;
    pf::Window window;
    RLBEmojiLabel *label = nullptr;
};

} // namespace

TEST_F(EmojiLinkTouchTest, OnlyWebLinksOpenAndWithoutAScheme)
{
    tapText("www.yunxi.cn");
    tapText("myapp://pay");
    tapText("13812345678");
    // The myapp address was found as a link too, but a tap on it opens nothing, and with a
    // delegate set below it isn't reported either.
    EXPECT_EQ(pf::UrlOpener::shared().recordedUrls(), QList<QUrl>{QUrl("http://www.yunxi.cn")});

    RecordingEmojiDelegate delegate;
    label->setTheDelegate(&delegate);
    tapText("www.yunxi.cn");
    tapText("myapp://pay");
    tapText("13812345678");
    EXPECT_EQ(delegate.taps, (QStringList{"url http://www.yunxi.cn", "tel 13812345678"}));
    EXPECT_EQ(pf::UrlOpener::shared().recordedUrls().size(), 1);
}

TEST_F(EmojiLinkTouchTest, LinksKeepTheImagesInPlaceAndGoWithTheText)
{
    ASSERT_EQ(label->emoticonImages().size(), 1);
    const QRectF before = label->emoticonImages().at(0)->frame();
    label->layoutIfNeeded();
    EXPECT_EQ(label->emoticonImages().at(0)->frame(), before);

    // The first text's phone number may be found only after the second text is set. Processing
    // events for a while lets such a late result arrive, and it must not add links to the new
    // text.
    label->setText(QStringLiteral("只有电话 13900001111"));
    label->setText(QStringLiteral("没有链接[b]"));
    processEventsFor(100);
    EXPECT_TRUE(label->links().isEmpty());
}
