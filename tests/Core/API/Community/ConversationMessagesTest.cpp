/*
 * Checks the list of messages in a conversation. Pages from the server are stored with reset,
 * merged at the end or prepended, and each server id keeps a single row. Further tests cover the
 * ids at both ends, the time separators, and the search for the server's copy of a message that
 * was shown locally while being sent. Short codes such as "p7a" stand for whole messages, both
 * when building lists and when reading rows back.
 */
#include "Core/API/Community/ConversationMessages.h"

#include "Core/Model/JurvanPublic.h"

#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

constexpr qint64 startMs = 1717200000000;

// A server message as "mp/list" sends it, avatar included. `id` 7 with text "b" is "7b"; a
// leading "p" makes a picture: "p7a" is message 7 showing image "a".
std::shared_ptr<JurvanPublic> message(const QString &code, qint64 postTimeMs = startMs)
{
    const bool picture = code.startsWith(u'p');
    const QString rest = picture ? code.mid(1) : code;
    qsizetype digits = 0;
    // Splits the code after its leading digits: "p7a" loses its "p", one digit is counted, and the
    // id is 7 with the text "a".
    while (digits < rest.size() && rest.at(digits).isDigit())
        ++digits;
    return JurvanPublic::fromDictionary(QJsonObject{{"id", rest.left(digits).toLongLong()},
                                                    {"dir", 1},
                                                    {"type", picture ? 1 : 0},
                                                    {"message", rest.mid(digits)},
                                                    {"postTime", postTimeMs},
                                                    {"avatar", "http://127.0.0.1/a.png"}});
}

// All messages made here share the default post time, so the expected order of rows comes from
// list positions and not from times.
ConversationMessages::PublicList list(const QStringList &codes)
{
    ConversationMessages::PublicList made;
    for (const QString &code : codes)
        made.append(message(code));
    return made;
}

// Turns rows back into the codes that message() reads, so that a case can state its input and its
// result in one notation.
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
    // The texts of the picture rows in row order: "p1a" and "p2b" give "a" and "b".
    QStringList album;
    // Counts new rows only, summed over both calls; a replaced row adds 0.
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
    // C++ leaves open which operand of the sum is evaluated first, so a case should fill only one
    // of `newer` and `earlier`, as those below do.
    const qsizetype added = messages.merge(list(testCase.newer)) + messages.prepend(list(testCase.earlier));
    EXPECT_EQ(rows(messages), testCase.rows);
    EXPECT_EQ(messages.imageIds(), testCase.album);
    EXPECT_EQ(added, testCase.added);
}

// A copy of a stored message takes over its row: 2x lands where 2b was. Within one page the last
// copy wins with its own position, so 1a, 2b, 1a becomes 2b, 1a. An earlier page of p1a, 2b and 3c
// before a stored 3c adds two rows. The names become test names, so they must be unique and made
// of letters and digits.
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
    // The id in the code does not matter, because it is cleared right after. The same message is
    // then placed at both ends, so the search has to step inwards to 5 and 6.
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
    // Exactly 30 minutes (1800000 ms) shows no separator, and one second more does. A message
    // dated earlier than the one before it shows none, however large the gap.
    for (const Case &testCase : {Case{1800000, false}, Case{1801000, true}, Case{-1801000, false}}) {
        SCOPED_TRACE(testCase.gapMs);
        ConversationMessages messages;
        messages.reset({message("1a", startMs), message("2b", startMs + testCase.gapMs)});
        EXPECT_FALSE(messages.separatorShown(0)) << "the first row";
        EXPECT_EQ(messages.separatorShown(1), testCase.shown);
        EXPECT_FALSE(messages.separatorShown(2)) << "beyond the rows";
    }
}

TEST(ConversationMessagesTest, APlaceholderFindsOnlyTheServersOwnCopyAfterItsSend)
{
    // Builds a message with a free choice of direction and type, which message() fixes or derives
    // from its code. Keys in `extra` are added last and replace the basic ones.
    const auto made = [](qint64 id, int dir, int type, const QString &text, const QJsonObject &extra = {}) {
        QJsonObject dictionary{{"id", id}, {"dir", dir}, {"type", type}, {"message", text}, {"avatar", "a.png"}};
        for (auto it = extra.begin(); it != extra.end(); ++it)
            dictionary.insert(it.key(), it.value());
        return JurvanPublic::fromDictionary(dictionary);
    };
    ConversationMessages messages;
    // Ids 10 and 13 carry the same text "hi" but differ in dir. Once 10 is ruled out by its id, 13
    // is the one that must not be taken for the placeholder's copy.
    messages.reset({made(10, 0, 0, "hi"), made(11, 0, 0, "[smile]", {{"sticker", QJsonObject{{"id", "s1"}, {"icon", "i1"}}}}),
                    made(12, 0, 2, "clip", {{"second", 35}}), made(13, 1, 0, "hi"), made(14, 0, 1, "img_1")});
    // Makes sure that the sticker was read at all; without its id the sticker cases below would
    // not test what they name.
    ASSERT_EQ(messages.messages().at(1)->stickerId, QStringLiteral("s1"));

    struct Case {
        const char *name;
        int type;
        QString text;
        // Only a copy with a higher id qualifies: "9" admits message 10, while "10" excludes it.
        QString sentAfter;
        QString found; // empty: no copy
        // Sets what a type needs beyond its text, such as the sticker, the voice length or the
        // local flag.
        std::function<void(JurvanPublic &)> adjust = {};
    };
    const auto sticker = [](JurvanPublic &p) {
        p.stickerId = "s1";
        p.stickerIcon = "i1";
    };
    // The stored sticker text is "[smile]" and the placeholder's is "smile", so the brackets must
    // not prevent a match. A voice is matched by its length, as the local file name differs from
    // the server's text: 35 seconds finds 12, and 40 finds nothing. A picture is matched by its
    // image id, except while it is a local resource, when its path cannot equal "img_1" and
    // message 14 is still found.
    const Case cases[] = {
        {"text", 0, "hi", "9", "10"},
        {"text sent after its copy: the received one is not it", 0, "hi", "10", ""},
        {"sticker in brackets", 0, "smile", "9", "11", sticker},
        {"sticker of another icon", 0, "smile", "9", "", [](JurvanPublic &p) { p.stickerId = "s2"; }},
        {"voice of the same length", 2, "local.caf", "9", "12", [](JurvanPublic &p) { p.second = 35; }},
        {"voice of another length", 2, "local.caf", "9", "", [](JurvanPublic &p) { p.second = 40; }},
        {"uploaded picture by its id", 1, "img_1", "9", "14"},
        {"uploaded picture of another id", 1, "img_2", "9", ""},
        {"picture not yet uploaded", 1, "/tmp/x.jpg", "9", "14", [](JurvanPublic &p) { p.isLocalResource = true; }},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        JurvanPublic placeholder;
        // An id that none of the stored messages has, so a match has to come from the content.
        placeholder.publicId = "local-1";
        placeholder.dir = 0;
        placeholder.type = testCase.type;
        placeholder.message = testCase.text;
        if (testCase.adjust)
            testCase.adjust(placeholder);
        const auto copy = messages.serverCopyOf(placeholder, testCase.sentAfter);
        // No copy gives a null text, which equals the empty `found`.
        EXPECT_EQ(copy ? copy->publicId : QString(), testCase.found);
    }
}

} // namespace
