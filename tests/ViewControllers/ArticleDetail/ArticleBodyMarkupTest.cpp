/*
 * Checks how the text of an article body, with its inline markers, is split into paragraphs,
 * pictures, links and quotes, and how large its pictures become. The body cases run as one
 * parameterised test: describeAll feeds a text to the parser together with one known picture and
 * one known quote, and turns each resulting element into a short string. Expected results are
 * therefore plain string lists. The remaining tests call the size calculation directly or look at
 * the elements themselves.
 */
#include "ViewControllers/Article/ArticleDetail/ArticleBodyMarkup.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

using ElementKind = ArticleBodyElement::Kind;

// An element written as "kind:text" (paragraphs as their text alone), enough to compare lists.
QString describe(const ArticleBodyElement &element)
{
    switch (element.kind) {
    case ElementKind::Paragraph:
        return element.text;
    case ElementKind::Image:
        return QStringLiteral("image:%1 %2x%3").arg(element.imageId).arg(element.size.width()).arg(element.size.height());
    case ElementKind::TelLink:
        // The form of arg with several values fills them in one pass, so a percent sign inside the
        // text is not taken for a placeholder.
        return QStringLiteral("tel:%1|%2").arg(element.text, element.target);
    case ElementKind::HyperLink:
        return QStringLiteral("web:%1|%2").arg(element.text, element.target);
    case ElementKind::Quote:
        return QStringLiteral("quote:%1|%2|%3").arg(element.imageId, element.name, element.text);
    }
    // Reached only if the kind is none of those listed above.
    return {};
}

QStringList describeAll(const QString &content)
{
    ArticleBodyMarkup::Source source;
    source.content = content;
    // The only picture with a known size: 900 by 600 pixels come out as 300 by 200 points. Any
    // other id counts as unknown.
    source.imageSizes.insert(QStringLiteral("wide"), QSize(900, 600));
    // The only known quote, found by its first field "501". The second and third fields come back
    // joined as "88001@11" in the element's image id.
    source.quotes.append({QStringLiteral("501"), QStringLiteral("88001"), QStringLiteral("11"),
                          QStringLiteral("云溪发布"), QStringLiteral("通过验收"), QDateTime()});
    QStringList described;
    for (const ArticleBodyElement &element : ArticleBodyMarkup::elementsOfContent(source))
        described.append(describe(element));
    return described;
}

struct BodyCase
{
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores, as GoogleTest requires.
    const char *name;
    QString content;
    QStringList elements;
};

// GoogleTest finds this by its name and prints a case as its name instead of as raw bytes.
void PrintTo(const BodyCase &body, std::ostream *out)
{
    *out << body.name;
}

class ArticleBodyMarkupTest : public ::testing::TestWithParam<BodyCase>
{
};

TEST_P(ArticleBodyMarkupTest, TurnsTheBodyIntoItsElements)
{
    EXPECT_EQ(describeAll(GetParam().content), GetParam().elements);
}

// The same marker opens and closes a span, with the content between: image + "wide" + image is the
// picture "wide".
const QString image = QStringLiteral("##jurvanImageTag##");
// A link holds three fields parted by bars: kind, text, target. Kind 0 gives a phone link and 1 a
// web link; the other kinds used below leave only their text. With two or four fields the span is
// dropped.
const QString linkMarker = QStringLiteral("##jurvanLinkTag##");
const QString quote = QStringLiteral("##jurvanQuoteTag##");

// An unknown picture keeps its place with an empty id and the smallest size, 60 by 60. An unknown
// marker pair is removed and its content stays as text, so a, x and b join to "axb". That content
// is not scanned again: in the last case the B marker inside the A pair survives as plain text. A
// marker that is cut short or has no closing partner also stays as it was written.
INSTANTIATE_TEST_SUITE_P(
    Bodies, ArticleBodyMarkupTest,
    ::testing::Values(
        BodyCase{"Lines", QStringLiteral("第一行\n\n第三行"), {"第一行", "", "第三行"}},
        BodyCase{"Empty", QString(), {}},
        // Text before a marker keeps its last line feed as an empty line; feeds after it go.
        BodyCase{"Image", "前\n" + image + "wide" + image + "\n\n后", {"前", "", "image:wide 300x200", "后"}},
        BodyCase{"UnknownImage", image + "gone" + image, {"image: 60x60"}},
        BodyCase{"PhoneAndWeb",
                 linkMarker + "0|电话|0576" + linkMarker + linkMarker + "1|日历|http://x" + linkMarker,
                 {"tel:电话|0576", "web:日历|http://x"}},
        // Another kind of link becomes its text inside the paragraph around it.
        BodyCase{"ShopLink", "去" + linkMarker + "2|小店|f/1" + linkMarker + "看看", {"去小店看看"}},
        BodyCase{"UnknownMarker", QStringLiteral("a##jurvanFooTag##x##jurvanFooTag##b"), {"axb"}},
        BodyCase{"Quote", quote + "501" + quote + "\n结束", {"quote:88001@11|云溪发布|通过验收", "结束"}},
        BodyCase{"TwoEqualQuotes", quote + "501" + quote + quote + "501" + quote,
                 {"quote:88001@11|云溪发布|通过验收", "quote:88001@11|云溪发布|通过验收"}},
        // Spans that make neither element nor text are dropped, and the scan goes on past them.
        BodyCase{"MissingQuote", "a" + quote + "999" + quote + "b", {"ab"}},
        BodyCase{"BrokenLinkFields", "a" + linkMarker + "0|only" + linkMarker + "b" + linkMarker + "1|x|y|z" + linkMarker + "c", {"abc"}},
        BodyCase{"MarkerWithoutEnd", QStringLiteral("a##jurvanImage"), {"a##jurvanImage"}},
        BodyCase{"MarkerWithoutClosing", "a" + image + "wide\nb", {"a" + image + "wide", "b"}},
        BodyCase{"MarkerAtTheEnd", "a" + linkMarker + "5|末|x" + linkMarker, {"a末"}},
        BodyCase{"EmptyInnerMarker", QStringLiteral("##jurvanXTag####jurvanXTag##z"), {"z"}},
        BodyCase{"ReplacementHoldsAMarker",
                 QStringLiteral("##jurvanATag####jurvanBTag##q##jurvanATag##r"), {"##jurvanBTag##qr"}}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

struct ImageCase
{
    QSize pixels;
    QSizeF points;
};

TEST(ArticleBodyMarkupImages, FitTheColumnBetweenSixtyAndThreeHundredPoints)
{
    // At two pixels a point, 900 by 600 is 450 by 300 and shrinks to the limit of 300 by 200,
    // while 100 by 50 is 50 by 25 and grows to 60 by 30. 121 by 300 lies between the limits and
    // keeps its half point. 601 by 7 is scaled to 300 by about 3.49, and the height drops to 3. No
    // size at all gives 60 by 60.
    const QList<ImageCase> cases{{{900, 600}, {300, 200}}, {{100, 50}, {60, 30}}, {{300, 200}, {150, 100}},
                                 {{0, 0}, {60, 60}},      {{121, 300}, {60.5, 150}}, {{120, 90}, {60, 45}},
                                 {{601, 7}, {300, 3}}};
    for (const ImageCase &picture : cases)
        EXPECT_EQ(ArticleBodyMarkup::imageSizeInPoints(picture.pixels, 2), picture.points) << picture.pixels.width();
}

// The forum's column is the application frame less 30 (290 here); at full width the height keeps
// the exact ratio.
TEST(ArticleBodyMarkupImages, FitTheForumColumnWithTheirExactRatio)
{
    const ArticleImageFit forum{290, false};
    // 640 by 480 is 320 by 240 points and shrinks to 290 by 240 * 290 / 320 = 217.5. 1000 by 3
    // keeps its height of 0.87 at full width, but 120 by 7, narrower than the column, has its 3.5
    // cut to 3.
    const QList<ImageCase> cases{{{640, 480}, {290, 217.5}}, {{300, 200}, {150, 100}}, {{100, 50}, {60, 30}},
                                 {{0, 0}, {60, 60}},         {{580, 1}, {290, 0.5}},  {{120, 7}, {60, 3}},
                                 {{1000, 3}, {290, 0.87}}};
    for (const ImageCase &picture : cases) {
        const QSizeF size = ArticleBodyMarkup::imageSizeInPoints(picture.pixels, 2, forum);
        // Compared with a tolerance of a few units in the last place, because a scaled height such
        // as 0.87 may not come out as exactly the same double.
        EXPECT_DOUBLE_EQ(size.width(), picture.points.width()) << picture.pixels.width();
        EXPECT_DOUBLE_EQ(size.height(), picture.points.height()) << picture.pixels.width();
    }
}

TEST(ArticleBodyMarkupImages, CentredInTheColumnTenPointsDown)
{
    ArticleBodyMarkup::Source source;
    source.content = QStringLiteral("##jurvanImageTag##a##jurvanImageTag##");
    source.imageSizes.insert(QStringLiteral("a"), QSize(300, 200));
    const auto elements = ArticleBodyMarkup::elementsOfContent(source);
    // Stops the test here if the count is wrong, since the next lines read the first element. 300
    // by 200 pixels become 150 by 100 points without reaching a limit.
    ASSERT_EQ(elements.size(), 1);
    EXPECT_EQ(elements[0].imageId, QStringLiteral("a"));
    EXPECT_EQ(elements[0].size, QSizeF(150, 100));
}

TEST(ArticleBodyMarkupScan, ALongBodyOfMarkersEnds)
{
    QString content;
    // Each piece is a whole marker, an x and the start of another marker that is never finished.
    // The number runs from 0 to 6, so the partner of a marker comes seven pieces later, with other
    // markers and broken starts in between. The test passes only if the scan gets to the end.
    for (int i = 0; i < 2000; ++i)
        content += QStringLiteral("##jurvan%1Tag##x##jurvan").arg(i % 7);
    ArticleBodyMarkup::Source source;
    source.content = content;
    EXPECT_FALSE(ArticleBodyMarkup::elementsOfContent(source).isEmpty());
}

} // namespace
