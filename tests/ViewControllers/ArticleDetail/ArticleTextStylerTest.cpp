/*
 * Checks how a text style becomes attributes on a string: colour, font, underline and one
 * paragraph style. Most checks apply a style to a short text and read the resulting attributes
 * back. The rest cover the style as a value of its own, the splitting of a body into paragraphs,
 * and a later font change on text that is already styled.
 */
#include "ViewControllers/FrameTestSupport.h"

#include "Platform/UI/Controls/Font.h"
#include "UIUtils/Text/ParagraphStyle.h"
#include "ViewControllers/Article/ArticleDetail/ArticleTextStyler.h"
#include "ViewControllers/Article/ArticleDetail/JVCoreTextStyle.h"

namespace {

using frametest::FrameTest;

class ArticleTextStylerTest : public FrameTest
{
protected:
    // Applies the style to the whole sample text, which applyStyle() changes in place, and returns
    // what the first character carries. One position is enough, as the range covers all the
    // characters.
    static QVariantMap attributesOf(const JVCoreTextStyle &style)
    {
        AttributedText text(QStringLiteral("云溪"));
        ArticleTextStyler::applyStyle(style, 0, text.length(), text);
        return text.attributesAt(0);
    }
};

TEST_F(ArticleTextStylerTest, ADefaultStyleMapsToTheSkinsTextAndALeftParagraph)
{
    const QVariantMap attributes = attributesOf(JVCoreTextStyle());

    EXPECT_EQ(attributes.value(AttributedText::ForegroundColorAttribute).value<QColor>(),
              JurvanSDSkinManager::sharedInstance().getSkinColor(QStringLiteral("a")));
    const QFont font = attributes.value(AttributedText::FontAttribute).value<QFont>();
    EXPECT_EQ(font.family(), pf::Font::system(17).family());
    EXPECT_EQ(pf::Font::size(font), 17);
    // No underline means the attribute is absent, not present with the value 0.
    EXPECT_FALSE(attributes.contains(AttributedText::UnderlineStyleAttribute));
    EXPECT_EQ(attributes.value(AttributedText::ParagraphStyleAttribute).value<ParagraphStyle>(), ParagraphStyle());
}

TEST_F(ArticleTextStylerTest, TheArticleStyleSpacesLinesAndTheOtherFieldsMapWhenSet)
{
    // Unlike the plain constructor used above, this gives the article's own style. The line
    // spacing of 7 expected below comes from here, as none of the setters that follow touch it.
    JVCoreTextStyle style = ArticleTextStyler::defaultStyle(20);
    style.setUnderlined(true);
    style.setTextAlignment(JVCoreTextStyle::Centre);
    style.setMinLineHeight(18);
    style.setMaxLineHeight(30);
    // The margins run left, top, right, bottom. The left 3 becomes both the first-line indent and
    // the indent of later lines, so a wrapped paragraph keeps a straight edge.
    style.setParagraphInset(QMarginsF(3, 15, 4, 15));
    const QVariantMap attributes = attributesOf(style);

    EXPECT_EQ(pf::Font::size(attributes.value(AttributedText::FontAttribute).value<QFont>()), 20);
    EXPECT_EQ(attributes.value(AttributedText::UnderlineStyleAttribute).toInt(), 1);
    const auto paragraph = attributes.value(AttributedText::ParagraphStyleAttribute).value<ParagraphStyle>();
    EXPECT_EQ(paragraph.alignment, pf::TextAlignment::Center);
    EXPECT_EQ(paragraph.lineSpacing, 7);
    EXPECT_EQ(paragraph.minimumLineHeight, 18);
    EXPECT_EQ(paragraph.maximumLineHeight, 30);
    EXPECT_EQ(paragraph.firstLineHeadIndent, 3);
    EXPECT_EQ(paragraph.headIndent, 3);

    // Switches off only the paragraph part; the font and underline set earlier must still come
    // through.
    style.setApplyParagraphStyling(false);
    const QVariantMap plain = attributesOf(style);
    EXPECT_FALSE(plain.contains(AttributedText::ParagraphStyleAttribute));
    EXPECT_TRUE(plain.contains(AttributedText::FontAttribute));
    EXPECT_TRUE(plain.contains(AttributedText::UnderlineStyleAttribute));
}

TEST_F(ArticleTextStylerTest, SpaceBetweenParagraphsIsTheInsetsBottomAndCopiesStandApart)
{
    JVCoreTextStyle style = JVCoreTextStyle::styleWithName(QStringLiteral("quote"));
    style.setParagraphInset(QMarginsF(3, 15, 4, 15));
    // The space has no separate value beside the inset: 12 replaces the bottom 15, and the other
    // three sides stay as they were.
    style.setSpaceBetweenParagraphs(12);
    EXPECT_EQ(style.paragraphInset(), QMarginsF(3, 15, 4, 12));
    EXPECT_EQ(style.spaceBetweenParagraphs(), 12);
    // With no bullet font set, the text's font stands in for it.
    EXPECT_EQ(style.bulletFont(), style.font());

    // Changing the copy must leave the original at its default size of 17 and its name "quote", so
    // a style can be varied without affecting its source.
    JVCoreTextStyle copy = style;
    copy.setFont(pf::Font::system(9));
    copy.setName(QStringLiteral("other"));
    EXPECT_EQ(pf::Font::size(style.font()), 17);
    EXPECT_EQ(style.name(), QStringLiteral("quote"));
}

TEST_F(ArticleTextStylerTest, ABodyBecomesOneStyledParagraphPerLineAndAFontChangeSwapsOnlyTheFont)
{
    // Two line breaks in a row give three paragraphs. The empty middle one is kept, so a
    // paragraph's index equals its line number counted from 0.
    QList<AttributedText> paragraphs = ArticleTextStyler::attributedStringsWithText(QStringLiteral("一\n\n三"), 16);
    ASSERT_EQ(paragraphs.size(), 3);
    EXPECT_TRUE(paragraphs[1].isEmpty());
    AttributedText &third = paragraphs[2];
    // Stands for a size measured with the old font. Changing the font resets it to (0, 0), since
    // text at 20 no longer fits a measure taken at 16.
    third.setAttachedSize(QSizeF(280, 22));
    const QVariant colour = third.attributeAt(AttributedText::ForegroundColorAttribute, 0);

    ArticleTextStyler::replaceFont(third, pf::Font::system(20));
    EXPECT_EQ(pf::Font::size(third.attributeAt(AttributedText::FontAttribute, 0).value<QFont>()), 20);
    EXPECT_EQ(third.attributeAt(AttributedText::ForegroundColorAttribute, 0), colour);
    // Colour and paragraph style must survive the change, so the font is swapped without styling
    // the text anew.
    EXPECT_TRUE(third.attributeAt(AttributedText::ParagraphStyleAttribute, 0).isValid());
    EXPECT_EQ(third.attachedSize(), QSizeF(0, 0));
}

} // namespace
