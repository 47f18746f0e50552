/*
 * Runs texts with bracketed emoticon codes through a processor and checks what comes out: a string
 * with placeholders for the codes it knows, a record for each placeholder, and the plain ranges
 * that a link detector may search. The fixture's processor looks names up in set "7" of
 * EmojiFixtureSets. Records pile up until clear(), while the string belongs to the latest text
 * alone, so tests that look at a later text's records on their own clear first. Settings made on
 * the processor outlive clear().
 */
#include "UICommon/Emoji/EmoticonPreprocessor.h"

#include "Platform/UI/Controls/Font.h"
#include "UICommon/Emoticons/JurvanEmoticonBundle.h"
#include "UICommon/RichText/LinkDetector.h"
#include "UIUtils/Text/InlineObjectMetrics.h"
#include "UIUtils/Text/ParagraphStyle.h"

#include "EmojiTestSupport.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

// The object replacement character, one UTF-16 unit: "[smile]" takes seven units in the text but
// one in the string, and locations count in the string.
const QString P = QString(QChar(0xFFFC));

class EmoticonPreprocessorTest : public ::testing::Test
{
protected:
    EmoticonPreprocessorTest()
    {
        processor.setEmoticonManager(&sets.manager);
        processor.setEmoticons({"7"});
    }

    static QList<qulonglong> locations(const QList<QVariantMap> &records)
    {
        QList<qulonglong> found;
        for (const QVariantMap &record : records)
            found.append(record.value(EmoticonPreprocessor::LocationKey).toULongLong());
        return found;
    }

    // Declared first so that the registry outlives the processor pointing to it.
    EmojiFixtureSets sets;
    EmoticonPreprocessor processor;
};

// One text and what must come of it: the string after replacement, then the placeholders'
// positions in that string and their picture files, in the same order.
struct TextCase
{
    const char *name;
    QString text;
    QString string;
    QList<qulonglong> locations;
    QStringList files;
    // What the detector finds in the plain pieces: the text of each link or phone number.
    QStringList links;
};

} // namespace

TEST_F(EmoticonPreprocessorTest, TextsBecomeStringsRecordsAndLinks)
{
    // The strings end in one added space, after at most one final line break has been dropped:
    // "\r\n" goes as a pair, but of "\n\r" only the "\r" goes. A code still open at the end
    // counts, and in "a[b[smile]" the name b matches and the rest is swallowed. An unknown name
    // stays as text and keeps its length, so after "[Smile]" the placeholder is at 7. In "x[a
    // b][smile]" the space in the first name leaves even the second code plain.
    const QList<TextCase> cases{
        {"code after text", "ab[smile]", "ab" + P + " ", {2}, {"f_smile"}, {}},
        {"unknown name", "[foo]", "[foo] ", {}, {}, {}},
        {"empty brackets", "[]", "[] ", {}, {}, {}},
        {"space in the name", "[a b]", "[a b] ", {}, {}, {}},
        {"names are case-sensitive", "[Smile][smile]", "[Smile]" + P + " ", {7}, {"f_smile"}, {}},
        {"code left open at the end", "hi [smile", "hi " + P + " ", {3}, {"f_smile"}, {}},
        {"stray bracket with a space", "x[a b][smile]", "x[a b][smile] ", {}, {}, {}},
        {"double bracket", "a[[smile]", "a[[smile] ", {}, {}, {}},
        {"name after the first bracket", "a[b[smile]", "a" + P + " ", {1}, {"f_b"}, {}},
        {"Chinese names, side by side", QStringLiteral("好[微笑][微笑]"), QStringLiteral("好") + P + P + " ", {1, 2},
         {"f_wx", "f_wx"}, {}},
        {"final line break dropped", "line\n", "line ", {}, {}, {}},
        {"final CR LF dropped", "line\r\n", "line ", {}, {}, {}},
        {"inner line breaks kept", "a\nb\n\n", "a\nb\n ", {}, {}, {}},
        {"line break only", "\n", " ", {}, {}, {}},
        {"final line separator dropped", QStringLiteral("line\u2028"), "line ", {}, {}, {}},
        {"LF CR loses the CR only", "line\n\r", "line\n ", {}, {}, {}},
        {"final line break after a code dropped", "a[smile]\r\n", "a" + P + " ", {1}, {"f_smile"}, {}},
        {"empty text", "", " ", {}, {}, {}},
        {"surrogate pair at the end", QStringLiteral("ok😀"), QStringLiteral("ok😀 "), {}, {}, {}},
        {"links stop at codes", QStringLiteral("见www.yunxi.cn[smile]电话13812345678"),
         QStringLiteral("见www.yunxi.cn") + P + QStringLiteral("电话13812345678 "), {13}, {"f_smile"},
         {"www.yunxi.cn", "13812345678"}},
        {"unknown code is its own plain piece", QStringLiteral("[foo]http://a.cn/x[smile]"),
         QStringLiteral("[foo]http://a.cn/x") + P + " ", {18}, {"f_smile"}, {"http://a.cn/x"}},
    };
    const auto detector = LinkDetector::detectorWithTypes(EmoticonPreprocessor::textCheckingTypes(
        EmoticonPreprocessor::PhoneNumber | EmoticonPreprocessor::Link));
    for (const TextCase &c : cases) {
        processor.clear();
        processor.processText(c.text);
        const QString string = processor.attributedString().string();
        EXPECT_EQ(string, c.string) << c.name;
        EXPECT_EQ(locations(processor.imageInfos()), c.locations) << c.name;
        QStringList files;
        for (const QVariantMap &record : processor.imageInfos())
            files.append(record.value(EmoticonPreprocessor::FileNameKey).toString());
        EXPECT_EQ(files, c.files) << c.name;
        QStringList links;
        // Searching only the plain ranges keeps a link from running on through a placeholder. In
        // the case "links stop at codes", one character and twelve of address put the placeholder
        // at 13, and the number after it is found separately.
        for (const TextCheckingResult &link : detector->matches(string, processor.plainRanges()))
            links.append(string.mid(link.range.location, link.range.length));
        EXPECT_EQ(links, c.links) << c.name;
    }
}

TEST_F(EmoticonPreprocessorTest, DetectedWebLinksCarryTheirWebAddress)
{
    processor.processText(QStringLiteral("看www.yunxi.cn[smile]"));
    const auto detector = LinkDetector::detectorWithTypes(EmoticonPreprocessor::textCheckingTypes(EmoticonPreprocessor::Link));
    const QList<TextCheckingResult> links = detector->matches(processor.attributedString().string(), processor.plainRanges());
    ASSERT_EQ(links.size(), 1);
    EXPECT_EQ(links.at(0).url, QUrl("http://www.yunxi.cn"));
}

TEST_F(EmoticonPreprocessorTest, RecordsTakeTheSetsSizeOrTheGivenOnePlusTheGap)
{
    processor.setEmoticonGap(3);
    processor.processText("[smile]");
    QVariantMap record = processor.imageInfos().value(0);
    // The gap adds to the width alone: 24 + 3 = 27, while the height stays 24.
    EXPECT_EQ(record, (QVariantMap{{"width", 27.0f}, {"height", 24.0f}, {"fileName", "f_smile"}, {"bundleID", "7"},
                                   {"location", qulonglong(0)}}));

    // clear() drops the records but keeps the gap, so the width given now comes to 20 + 3 = 23.
    processor.clear();
    processor.setEmoticonWidth(20);
    processor.setEmoticonHeight(15);
    processor.processText("[b]");
    record = processor.imageInfos().value(0);
    EXPECT_EQ(record.value("width").toFloat(), 23.0f);
    EXPECT_EQ(record.value("height").toFloat(), 15.0f);
    // The placeholder itself carries the same 23 × 15, so the record and the room left in the text
    // must agree.
    const auto room = processor.attributedString().attributeAt(AttributedText::InlineObjectAttribute, 0);
    EXPECT_EQ(room.value<InlineObjectMetrics>(), (InlineObjectMetrics{23, 15, 0}));
}

TEST_F(EmoticonPreprocessorTest, SetsAreConsultedInOrderAndUnknownOrMissingSetsAreSkipped)
{
    // "99" is registered nowhere and is passed over. "8" knows ghost and makes a record although
    // its picture file is missing; it doesn't know smile, which therefore falls through to "7".
    processor.setEmoticons({"99", "8", "7"});
    processor.processText("[ghost][smile]");
    ASSERT_EQ(processor.imageInfos().size(), 2);
    EXPECT_EQ(processor.imageInfos().at(0).value("bundleID"), "8");
    EXPECT_EQ(processor.imageInfos().at(1).value("bundleID"), "7");

    processor.clear();
    processor.setEmoticons({});
    processor.processText("[smile]");
    EXPECT_EQ(processor.attributedString().string(), "[smile] ");
    EXPECT_TRUE(processor.imageInfos().isEmpty());
}

TEST_F(EmoticonPreprocessorTest, TheWholeTextTakesFontColourAndLineSpacingFixedAtFirstUse)
{
    const QFont font = pf::Font::system(15);
    processor.setFont(font);
    processor.setTextColor(Qt::darkGray);
    processor.setLeading(2);
    processor.processText("a[smile]");
    const AttributedText &text = processor.attributedString();
    // Covers all three characters: the a, the placeholder and the added space.
    for (qsizetype i = 0; i < text.length(); ++i) {
        EXPECT_EQ(text.attributeAt(AttributedText::FontAttribute, i).value<QFont>(), font) << i;
        EXPECT_EQ(text.attributeAt(AttributedText::ForegroundColorAttribute, i).value<QColor>(), QColor(Qt::darkGray)) << i;
        const auto style = text.attributeAt(AttributedText::ParagraphStyleAttribute, i).value<ParagraphStyle>();
        EXPECT_EQ(style.lineSpacing, 2) << i;
        EXPECT_EQ(style.lineBreakMode, pf::LineBreakMode::WordWrap) << i;
    }

    // Font and colour are fixed by the first processText(), so these calls have no effect on the
    // next text; the emoticon size, by contrast, can be changed between texts.
    processor.setFont(pf::Font::system(30));
    processor.setTextColor(Qt::red);
    processor.processText("c");
    EXPECT_EQ(processor.attributedString().attributeAt(AttributedText::FontAttribute, 0).value<QFont>(), font);
    EXPECT_EQ(processor.attributedString().attributeAt(AttributedText::ForegroundColorAttribute, 0).value<QColor>(),
              QColor(Qt::darkGray));
}

// Passes are kept by text for every processor of the thread: one passed again under other terms,
// by another processor or after the registry learnt a set, must not come back as it was.
TEST_F(EmoticonPreprocessorTest, ATextPassedAgainUnderOtherTermsIsPassedAnew)
{
    const QString text = "a[smile][wink]";
    processor.processText(text);
    EXPECT_EQ(processor.attributedString().string(), "a" + P + "[wink] ");

    processor.clear();
    // A result kept under the text alone would come back with the set's own width of 24.
    processor.setEmoticonWidth(10);
    processor.processText(text);
    ASSERT_EQ(processor.imageInfos().size(), 1);
    EXPECT_EQ(processor.imageInfos().at(0).value("width").toFloat(), 10.0f);

    EmoticonPreprocessor other;
    other.setEmoticonManager(&sets.manager);
    other.setEmoticons({"7"});
    other.setEmoticonWidth(10);
    other.setTextColor(Qt::red);
    other.processText(text);
    EXPECT_EQ(other.attributedString().attributeAt(AttributedText::ForegroundColorAttribute, 0).value<QColor>(),
              QColor(Qt::red));
    EXPECT_EQ(other.imageInfos().size(), 1);

    processor.clear();
    // "9" is listed but not registered yet, so wink stays text. This pass is the one that must not
    // be reused once the set has arrived.
    processor.setEmoticons({"7", "9"});
    processor.processText(text);
    EXPECT_EQ(processor.attributedString().string(), "a" + P + "[wink] ");
    sets.fixtures.writeBundle("winks", EmoticonFixtures::setList("png", {"wink"}, {{"wink", "f_wink"}}, {}, 7, 3, 24),
                              {"f_wink"});
    auto winks = std::make_shared<JurvanEmoticonBundle>(
        "winks", QDir(sets.fixtures.resources()).filePath("winks.bundle"));
    // This is the ID already listed in setEmoticons(), so the next pass finds wink with no change
    // to the processor's settings.
    winks->setBundleID("9");
    sets.manager.addEmoticonBundle(winks);
    processor.clear();
    processor.processText(text);
    EXPECT_EQ(processor.attributedString().string(), "a" + P + P + " ");
    processor.clear();
    // The registry still holds "9", but a set counts only while it is listed.
    processor.setEmoticons({"7"});
    processor.processText(text);
    EXPECT_EQ(processor.attributedString().string(), "a" + P + "[wink] ");
}

TEST_F(EmoticonPreprocessorTest, RecordsOfEveryTextStayUntilCleared)
{
    processor.processText("[smile]");
    processor.processText("xy[b]");
    // Each location is counted in its own text's string: 0 in the first, 2 after xy in the second,
    // not carried on from the first.
    EXPECT_EQ(locations(processor.imageInfos()), (QList<qulonglong>{0, 2}));
    processor.clear();
    EXPECT_TRUE(processor.imageInfos().isEmpty());
    EXPECT_TRUE(processor.plainRanges().isEmpty());
    // clear() empties records and ranges but leaves the last string readable.
    EXPECT_EQ(processor.attributedString().string(), "xy" + P + " ");
}

TEST(EmoticonPreprocessorMapping, LineBreakModesAndDetectorTypes)
{
    EXPECT_EQ(EmoticonPreprocessor::lineBreakModeFromUILineBreakMode(4), pf::LineBreakMode::TruncateTail);
    EXPECT_EQ(EmoticonPreprocessor::lineBreakModeFromUILineBreakMode(5), pf::LineBreakMode::TruncateMiddle);
    // Both 6 and -1 have no mode of their own here and fall back to word wrap.
    EXPECT_EQ(EmoticonPreprocessor::lineBreakModeFromUILineBreakMode(6), pf::LineBreakMode::WordWrap);
    EXPECT_EQ(EmoticonPreprocessor::lineBreakModeFromUILineBreakMode(-1), pf::LineBreakMode::WordWrap);
    EXPECT_EQ(EmoticonPreprocessor::textCheckingTypes(15),
              TextCheckingResult::PhoneNumber | TextCheckingResult::Link | TextCheckingResult::Address
                  | TextCheckingResult::Date);
    EXPECT_EQ(EmoticonPreprocessor::textCheckingTypes(0), 0u);
}
