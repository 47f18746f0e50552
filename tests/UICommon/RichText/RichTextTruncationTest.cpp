#include "UICommon/RichText/RichTextFrame.h"

#include "RichTextTestSupport.h"

#include <gtest/gtest.h>

#include <QColor>

namespace {

using namespace richtexttest;

const QString kEllipsis = QString(QChar(0x2026));

RichTextFrame::Options optionsFor(int lines, pf::LineBreakMode mode)
{
    RichTextFrame::Options options;
    options.numberOfLines = lines;
    options.lineBreakMode = mode;
    options.token = {kEllipsis, std::nullopt};
    options.font = cjkFont();
    return options;
}

// How many ideographs fit beside the token in the width.
int fittingBesideToken(qreal width)
{
    const qreal token = QFontMetricsF(cjkFont()).horizontalAdvance(kEllipsis);
    return int((width - token) / advance());
}

TEST(RichTextTruncationTest, TheLastLineShownCarriesTheTokenWhereTheModeCuts)
{
    const qreal width = 6 * advance() + advance() / 2;
    const int kept = fittingBesideToken(width);
    const QString twelve = QStringLiteral("一二三四五六七八九十甲乙");
    const QString thirteen = twelve + QStringLiteral("丙");
    const QString ten = twelve.left(10);
    struct Case
    {
        const char *name;
        QString text;
        int lines;
        pf::LineBreakMode mode;
        QStringList expected;
    };
    const Case cases[] = {
        {"fills its lines exactly: no token", twelve, 2, pf::LineBreakMode::TruncateTail,
         {twelve.left(6), twelve.mid(6)}},
        {"one more character: token at the end", thirteen, 2, pf::LineBreakMode::TruncateTail,
         {twelve.left(6), twelve.mid(6, kept) + kEllipsis}},
        {"several lines always cut at the end", thirteen, 2, pf::LineBreakMode::TruncateHead,
         {twelve.left(6), twelve.mid(6, kept) + kEllipsis}},
        {"one line, head", ten, 1, pf::LineBreakMode::TruncateHead, {kEllipsis + ten.right(kept)}},
        {"one line, middle", ten, 1, pf::LineBreakMode::TruncateMiddle,
         {ten.left(kept / 2) + kEllipsis + ten.right(kept - kept / 2)}},
        {"one line, tail", ten, 1, pf::LineBreakMode::TruncateTail, {ten.left(kept) + kEllipsis}},
        {"clipping draws no token", thirteen, 2, pf::LineBreakMode::Clip, {twelve.left(6), twelve.mid(6)}},
        {"a line break before the cut goes", QStringLiteral("评论\n回复\n点赞"), 2, pf::LineBreakMode::TruncateTail,
         {QStringLiteral("评论\n"), QStringLiteral("回复") + kEllipsis}},
    };
    for (const Case &c : cases) {
        const auto frame = frameOf(AttributedText(c.text, {{AttributedText::FontAttribute, cjkFont()}}), width, 500,
                                   optionsFor(c.lines, c.mode));
        EXPECT_EQ(drawnTexts(*frame), c.expected) << c.name;
        EXPECT_LE(frame->lines().last().width, width) << c.name;
    }
}

TEST(RichTextTruncationTest, AFrameShowsTheLinesItsHeightHolds)
{
    const QString text = QStringLiteral("一二三四五六七八九十甲乙丙丁戊己庚辛");
    const auto frame = frameOf(AttributedText(text, {{AttributedText::FontAttribute, cjkFont()}}),
                               6 * advance() + 1, 2.5 * lineHeight(), optionsFor(0, pf::LineBreakMode::TruncateTail));
    ASSERT_EQ(frame->lines().size(), 2);
    EXPECT_TRUE(frame->isTruncated());
}

TEST(RichTextTruncationTest, TheTokenTakesTheAttributesWhereTheTextIsCutUnlessGivenItsOwn)
{
    AttributedText text(QStringLiteral("一二三四五六七八"), {{AttributedText::FontAttribute, cjkFont()}});
    text.addAttribute(AttributedText::ForegroundColorAttribute, QColor(Qt::red), 0, 8);
    RichTextFrame::Options options = optionsFor(1, pf::LineBreakMode::TruncateTail);
    auto tokenColour = [&](const RichTextFrame &frame) {
        const RichTextFrame::DrawnLine &line = frame.lines().last();
        const qsizetype token = line.layoutText().string().indexOf(kEllipsis);
        return line.layoutText().attributeAt(AttributedText::ForegroundColorAttribute, token).value<QColor>();
    };
    EXPECT_EQ(tokenColour(*frameOf(text, 4 * advance(), 100, options)), QColor(Qt::red));
    options.token.attributes = QVariantMap{{AttributedText::ForegroundColorAttribute, QColor(Qt::blue)}};
    EXPECT_EQ(tokenColour(*frameOf(text, 4 * advance(), 100, options)), QColor(Qt::blue));
}

TEST(RichTextTruncationTest, HitTestingOnACutLineFindsTheTextsIndicesAndNothingOnTheToken)
{
    const QString ten = QStringLiteral("一二三四五六七八九十");
    const qreal width = 6 * advance() + advance() / 2;
    const int kept = fittingBesideToken(width);
    const auto frame = frameOf(AttributedText(ten, {{AttributedText::FontAttribute, cjkFont()}}), width, 100,
                               optionsFor(1, pf::LineBreakMode::TruncateHead));
    const RichTextFrame::DrawnLine &line = frame->lines().first();
    const qreal middleY = line.baseline - line.ascent / 2;
    EXPECT_EQ(frame->characterIndexAt(QPointF(line.left + 2, middleY)), RichTextFrame::NotFound);
    const qreal lastX = line.left + line.width - advance() / 2;
    EXPECT_EQ(frame->characterIndexAt(QPointF(lastX, middleY)), ten.size() - 1);
    EXPECT_EQ(frame->rectsForRange(0, 10 - kept).size(), 0);
}

} // namespace
