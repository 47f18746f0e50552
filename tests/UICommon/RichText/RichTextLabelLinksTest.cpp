#include "UICommon/RichText/RichTextLabelLinks.h"

#include <gtest/gtest.h>

namespace {

TextCheckingResultPtr link(int location, int length, const char *url)
{
    return std::make_shared<const TextCheckingResult>(TextCheckingResult::linkResult({location, length}, QUrl(url)));
}

TEST(RichTextLabelLinks, TheLinkAddedLastAnswersForAnIndex)
{
    const QList<TextCheckingResultPtr> links {link(0, 6, "http://a"), link(2, 2, "http://b"), link(8, 1, "http://c")};
    struct Case
    {
        qsizetype index;
        const char *url; // nullptr: none
    };
    const Case cases[] = {{0, "http://a"}, {2, "http://b"}, {3, "http://b"}, {4, "http://a"}, {6, nullptr},
                          {8, "http://c"}, {9, nullptr}, {-1, nullptr}};
    for (const Case &c : cases) {
        const TextCheckingResultPtr found = RichTextLabelLinks::linkAt(links, c.index);
        EXPECT_EQ(found ? found->url : QUrl(), c.url ? QUrl(c.url) : QUrl()) << c.index;
    }
}

TEST(RichTextLabelLinks, EachStretchOfOneLinkAttributeBecomesOneLink)
{
    AttributedText text(QStringLiteral("一二三四五六七八"));
    text.addAttribute(AttributedText::LinkAttribute, QStringLiteral("http://a"), 0, 3);
    text.addAttribute(AttributedText::KernAttribute, 1.0, 1, 4); // splits the first link's runs
    text.addAttribute(AttributedText::LinkAttribute, QUrl("http://b"), 3, 1);
    text.addAttribute(AttributedText::LinkAttribute, QStringLiteral("http://a"), 6, 2);
    const QList<TextCheckingResult> links = RichTextLabelLinks::fromLinkAttribute(text);
    ASSERT_EQ(links.size(), 3);
    EXPECT_EQ(links.at(0), TextCheckingResult::linkResult({0, 3}, QUrl("http://a")));
    EXPECT_EQ(links.at(1), TextCheckingResult::linkResult({3, 1}, QUrl("http://b")));
    EXPECT_EQ(links.at(2), TextCheckingResult::linkResult({6, 2}, QUrl("http://a")));
    EXPECT_TRUE(RichTextLabelLinks::fromLinkAttribute(AttributedText(QStringLiteral("无链接"))).isEmpty());
}

TEST(RichTextLabelLinks, AnActiveLinkOutsideTheTextChangesNothing)
{
    const AttributedText text(QStringLiteral("四个汉字"));
    const QVariantMap active {{AttributedText::UnderlineStyleAttribute, 1}};
    const pf::TextRange ranges[] = {{2, 3}, {-1, 2}, {1, 0}};
    for (const pf::TextRange &range : ranges)
        EXPECT_EQ(RichTextLabelLinks::showingActive(text, TextCheckingResult::linkResult(range, {}), active), text)
            << range.location << "+" << range.length;
    const AttributedText shown = RichTextLabelLinks::showingActive(text, TextCheckingResult::linkResult({2, 2}, {}), active);
    EXPECT_EQ(shown.attributeAt(AttributedText::UnderlineStyleAttribute, 3), 1);
    EXPECT_FALSE(shown.attributeAt(AttributedText::UnderlineStyleAttribute, 1).isValid());
}

} // namespace
