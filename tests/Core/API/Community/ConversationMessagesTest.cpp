#include "Core/API/Community/ConversationMessages.h"

#include "Core/Model/JurvanPublic.h"

#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

constexpr qint64 startMs = 1717200000000;

// A server message as "mp/list" sends it, avatar included. `id` 7 with text "b" is "7b"; a
// leading "p" makes a picture: "p7a" is message 7 showing image "a".
std::shared_ptr<JurvanPublic> message(const QString &spec, qint64 postTimeMs = startMs)
{
    const bool picture = spec.startsWith(u'p');
    const QString rest = picture ? spec.mid(1) : spec;
    qsizetype digits = 0;
    while (digits < rest.size() && rest.at(digits).isDigit())
        ++digits;
    return JurvanPublic::fromDictionary(QJsonObject{{"id", rest.left(digits).toLongLong()},
                                                    {"dir", 1},
                                                    {"type", picture ? 1 : 0},
                                                    {"message", rest.mid(digits)},
                                                    {"postTime", postTimeMs},
                                                    {"avatar", "http://127.0.0.1/a.png"}});
}

ConversationMessages::PublicList list(const QStringList &specs)
{
    ConversationMessages::PublicList made;
    for (const QString &spec : specs)
        made.append(message(spec));
    return made;
}

QStringList rows(const ConversationMessages &messages)
{
    QStringList shown;
    for (const auto &row : messages.messages())
        shown.append((row->type == 1 ? QStringLiteral("p") : QString()) + row->publicId + row->message);
    return shown;
}

struct MergeCase {
    const char *name;
    QStringList stored;
    QStringList newer;   // merged
    QStringList earlier; // prepended
    QStringList rows;
    QStringList album;
    qsizetype added;
};

class ConversationMessagesMergeTest : public ::testing::TestWithParam<MergeCase>
{
};

TEST_P(ConversationMessagesMergeTest, EachServerIdHoldsOneRow)
{
    const MergeCase &testCase = GetParam();
    ConversationMessages messages;
    messages.reset(list(testCase.stored));
    const qsizetype added = messages.merge(list(testCase.newer)) + messages.prepend(list(testCase.earlier));
    EXPECT_EQ(rows(messages), testCase.rows);
    EXPECT_EQ(messages.imageIds(), testCase.album);
    EXPECT_EQ(added, testCase.added);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, ConversationMessagesMergeTest,
    ::testing::Values(
        MergeCase{"NewerAreAppended", {"1a", "2b"}, {"3c", "4d"}, {}, {"1a", "2b", "3c", "4d"}, {}, 2},
        MergeCase{"ASecondCopyReplacesItsRow", {"1a", "2b", "3c"}, {"2x"}, {}, {"1a", "2x", "3c"}, {}, 0},
        MergeCase{"APollRacingAConfirmation", {"1a", "2b"}, {"2b", "3c"}, {}, {"1a", "2b", "3c"}, {}, 1},
        MergeCase{"RepeatsWithinAPageKeepTheLast", {"1a"}, {"2b", "2c"}, {}, {"1a", "2c"}, {}, 1},
        MergeCase{"AConfirmedPictureStaysInTheAlbum", {"p1a", "p2b"}, {"p2b"}, {}, {"p1a", "p2b"}, {"a", "b"}, 0},
        MergeCase{"AnOverlappingEarlierPage", {"3c", "p4d"}, {}, {"p1a", "2b", "3c"}, {"p1a", "2b", "3c", "p4d"},
                  {"a", "d"}, 2},
        MergeCase{"AFirstPageWithRepeats", {"1a", "2b", "1a"}, {}, {}, {"2b", "1a"}, {}, 0}),
    [](const ::testing::TestParamInfo<MergeCase> &info) { return std::string(info.param.name); });

TEST(ConversationMessagesTest, TheServerIdsAtBothEndsSkipMessagesWithoutOne)
{
    ConversationMessages messages;
    EXPECT_TRUE(messages.firstServerId().isNull());
    EXPECT_TRUE(messages.lastServerId().isNull());
    auto local = message("0x");
    local->publicId.clear();
    messages.reset({local, message("5a"), message("6b"), local});
    EXPECT_EQ(messages.firstServerId(), QStringLiteral("5"));
    EXPECT_EQ(messages.lastServerId(), QStringLiteral("6"));
}

TEST(ConversationMessagesTest, ASeparatorShowsAfterMoreThanHalfAnHour)
{
    struct Case {
        qint64 gapMs;
        bool shown;
    };
    for (const Case &testCase : {Case{1800000, false}, Case{1801000, true}, Case{-1801000, false}}) {
        SCOPED_TRACE(testCase.gapMs);
        ConversationMessages messages;
        messages.reset({message("1a", startMs), message("2b", startMs + testCase.gapMs)});
        EXPECT_FALSE(messages.separatorShown(0)) << "the first row";
        EXPECT_EQ(messages.separatorShown(1), testCase.shown);
        EXPECT_FALSE(messages.separatorShown(2)) << "beyond the rows";
    }
}

} // namespace
