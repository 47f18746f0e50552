/*
 * Checks the two counters of the share screens: the label that works out from its text how many
 * units of a 140 limit are left, and the strip that shows a count it is handed. Expected colours
 * come from the current skin, so the theme set by the base fixture has to be in place before a
 * label is compared.
 */
#include "ShareTestSupport.h"

#include "Platform/UI/Controls/Label.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "ViewControllers/Shared/Share/JVSDShareTextCountView.h"
#include "ViewControllers/Shared/Share/JurvanCountedLabel.h"

namespace {

class ShareCountersTest : public sharetest::ShareTest
{
protected:
    // Reads the attribute at index 0, so this is the colour of the first character of the count,
    // not of the whole string.
    QColor numberColor(const JurvanCountedLabel &label) const
    {
        return label.countLabel()->attributedText().attributeAt(AttributedText::ForegroundColorAttribute, 0).value<QColor>();
    }
    QColor skin(const char *key) const
    {
        return JurvanSDSkinManager::sharedInstance().getSkinColor(QString::fromLatin1(key));
    }
};

} // namespace

TEST_F(ShareCountersTest, CountedLabelShowsWhatIsLeftInUtf16Units)
{
    JurvanCountedLabel label(QRectF(0, 0, 320, 30.5));
    EXPECT_EQ(label.countLabel()->text(), QStringLiteral("140 字"));
    EXPECT_EQ(numberColor(label), skin("b"));

    // Twenty units: ten CJK characters and five emoji, each emoji two units.
    const QString twenty = QStringLiteral("一二三四五六七八九十") + QString(5, QChar(u'x')) + QStringLiteral("😀😀");
    // Ten characters, five x and two emoji of two units each make 19; the added z makes 20, and
    // 140 - 20 leaves 120.
    ASSERT_EQ(twenty.size(), 19);
    label.setText(twenty + QStringLiteral("z"));
    EXPECT_EQ(label.remainderCount(), 120);
    EXPECT_EQ(label.countLabel()->text(), QStringLiteral("120 字"));

    // A count set by hand replaces the computed one, and a negative count moves the colour from
    // skin key b to e.
    label.setRemainderCount(-5);
    EXPECT_EQ(label.countLabel()->text(), QStringLiteral("-5 字"));
    EXPECT_EQ(numberColor(label), skin("e"));
    // Setting the same text again leaves the owner's count alone.
    label.setText(twenty + QStringLiteral("z"));
    EXPECT_EQ(label.remainderCount(), -5);

    // With the limit off the label shows the units used instead: the same text reads as 20, and
    // the colour goes back to b.
    label.setLimited(0);
    EXPECT_FALSE(label.isLimited());
    EXPECT_EQ(label.countLabel()->text(), QStringLiteral("20 字"));
    EXPECT_EQ(numberColor(label), skin("b"));
}

TEST_F(ShareCountersTest, CountedLabelLaysTheCountAgainstTheRightMargin)
{
    JurvanCountedLabel label(QRectF(0, 0, 320, 30.5));
    label.setText(QStringLiteral("来自云溪社区的好文章"));
    label.layoutIfNeeded();
    const QRectF count = label.countLabel()->frame();
    // The count ends 14 before the right edge, 320 - 14 = 306, and the text label stops 10 short
    // of wherever the count begins.
    EXPECT_DOUBLE_EQ(count.right(), 306);
    EXPECT_DOUBLE_EQ(label.internalLabel()->frame().left(), 14);
    EXPECT_DOUBLE_EQ(label.internalLabel()->frame().right(), count.left() - 10);
}

TEST_F(ShareCountersTest, ShareTextCountViewShowsWhatItIsGiven)
{
    JVSDShareTextCountView view(QRectF(0, 0, 320, 30));
    view.setBackgroundColor(Qt::white);
    view.setTextCount(QStringLiteral("-3"));
    // After a null share text the label still holds a twenty-character text, not an empty one.
    view.setShareText(QString());
    EXPECT_EQ(view.countLabel()->text(), QStringLiteral("-3"));
    EXPECT_EQ(view.shareTextLabel()->text(), QStringLiteral("一二三四五六七八九十一二三四五六七八九十"));
    EXPECT_EQ(view.countLabel()->textAlignment(), pf::TextAlignment::Right);
    EXPECT_EQ(view.unitLabel()->text(), QStringLiteral("字"));
    EXPECT_EQ(view.unitLabel()->frame().left(), view.countLabel()->frame().right() + 5);
    EXPECT_EQ(view.unitLabel()->backgroundColor(), QColor(Qt::white));
}
