/*
 * Exercises the rules behind the delivery form without opening a screen: which rows and
 * requirements a post kind brings, which failed check is reported, how a column and sub-column are
 * chosen, and when a draft may be read, filed or deleted. Most tests walk a table of cases and
 * print the case on failure, so a new rule usually means a new row. The last test files drafts
 * into the list held by the shared JurvanAppStatus, so it empties that list first; the others work
 * on objects they build themselves.
 */
#include "Core/API/Drafts/DraftBox.h"
#include "Core/API/Drafts/DraftPostStatus.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanClipTag.h"
#include "Core/Model/JurvanDraft.h"
#include "ViewControllers/Forum/Contribute/DeliverDraftFile.h"
#include "ViewControllers/Forum/Contribute/DeliverFormCheck.h"
#include "ViewControllers/Forum/Contribute/DeliverPostKind.h"
#include "ViewControllers/Shared/Pickers/DeliverColumnChoice.h"

#include <gtest/gtest.h>

namespace {

using Kind = DeliverPostKind;
using Result = DeliverFormCheck::Result;
using Restored = DeliverColumnChoice::Restored;
using TagPick = DeliverColumnChoice::TagPick;

// With no tagIds the tags member is left as the model made it, not set to an empty list. Column
// "102" in the tests below is therefore one whose sub-columns were never filled in.
std::shared_ptr<JurvanClip> columnWithTags(const QString &id, const QStringList &tagIds)
{
    auto made = std::make_shared<JurvanClip>();
    made->clipId = id;
    made->name = QStringLiteral("栏目") + id;
    if (!tagIds.isEmpty()) {
        QList<std::shared_ptr<JurvanClipTag>> tags;
        for (const QString &tagId : tagIds) {
            auto tag = std::make_shared<JurvanClipTag>();
            tag->tagId = tagId;
            tag->name = QStringLiteral("分类") + tagId;
            tags.append(tag);
        }
        made->tags = tags;
    }
    return made;
}

// The last row feeds a number that has no named kind here. It must still answer: draft type -1, no
// rows at all, and a title as the only requirement.
TEST(DeliverPostKind, TheKindDecidesRowsRequirementsAndDrafts)
{
    struct Case
    {
        int postType;
        int draftType;
        QString rows; // column, note, content, contact, vendors
        QString rules; // title, column, contact card, last column
        QString prefix;
    };
    const QList<Case> cases{
        {Kind::Contribution, JurvanDraft::Contribute, "C-+c-", "TCKL", "投稿"},
        {Kind::ColumnArticle, JurvanDraft::Article, "C-+--", "TC-L", "投稿"},
        {Kind::ForumPost, JurvanDraft::Post, "--+-v", "----", "发帖"},
        {Kind::PostIntoColumn, JurvanDraft::PostToArticle, "CN+--", "TCK-", "投稿"},
        {7, -1, "-----", "T---", "投稿"},
    };
    for (const Case &c : cases) {
        const Kind kind(c.postType);
        // Turns each yes or no into its letter or a dash, so one string comparison covers a whole
        // group of answers. Position carries the meaning: "C-+c-" for a contribution reads column,
        // no note, content, contact, no vendors.
        const auto flag = [](bool on, char letter) { return on ? QString(QLatin1Char(letter)) : QStringLiteral("-"); };
        EXPECT_EQ(kind.draftType(), c.draftType) << c.postType;
        EXPECT_EQ(flag(kind.hasColumnRows(), 'C') + flag(kind.hasNoteRow(), 'N') + flag(kind.hasContentRows(), '+')
                      + flag(kind.hasContactRow(), 'c') + flag(kind.hasVendorsRow(), 'v'),
                  c.rows)
            << c.postType;
        EXPECT_EQ(flag(kind.requiresTitle(), 'T') + flag(kind.requiresColumn(), 'C') + flag(kind.carriesContactCard(), 'K')
                      + flag(kind.takesLastColumn(), 'L'),
                  c.rules)
            << c.postType;
        EXPECT_EQ(kind.agreementPrefix(), c.prefix) << c.postType;
    }
}

// The order of the checks matters because one result is returned per form. The row with title,
// content and column all blank expects NoTitle, which pins the title check ahead of the other two.
TEST(DeliverFormCheck, ChecksRunInOrderAndTheFirstFailureIsTold)
{
    struct Case
    {
        const char *what;
        int postType;
        // Filled in the order title, content, column id, number of pictures. A nullopt means the
        // form has no such row, while an empty or blank string means the row is there but nothing
        // was written in it.
        DeliverFormCheck::Fields fields;
        Result result;
    };
    // Blank content passes if there are pictures, as with two spaces and 2 pictures. Pictures do
    // not make up for a missing content row: nullopt with 3 pictures still gives NoContentRow.
    const QList<Case> cases{
        {"complete", Kind::Contribution, {"标题", "内容", "101", 0}, Result::Passes},
        {"blank title", Kind::Contribution, {" \n", "内容", "101", 0}, Result::NoTitle},
        {"no title row", Kind::PostIntoColumn, {std::nullopt, "内容", "", 0}, Result::NoTitle},
        {"title before column", Kind::ColumnArticle, {"", "", "", 0}, Result::NoTitle},
        {"no column", Kind::ColumnArticle, {"标题", "内容", "", 0}, Result::NoColumn},
        {"a post into a column needs one", Kind::PostIntoColumn, {"标题", "内容", "", 0}, Result::NoColumn},
        {"a forum post needs no title", Kind::ForumPost, {std::nullopt, "内容", "", 0}, Result::Passes},
        {"pictures are content", Kind::ForumPost, {std::nullopt, "  ", "", 2}, Result::Passes},
        {"empty", Kind::ForumPost, {std::nullopt, "  ", "", 0}, Result::EmptyContent},
        {"no content row", Kind::ForumPost, {std::nullopt, std::nullopt, "", 3}, Result::NoContentRow},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DeliverFormCheck::check(Kind(c.postType), c.fields), c.result) << c.what;
    EXPECT_EQ(DeliverFormCheck::toastFor(Result::NoColumn), DeliverFormCheck::NoColumnToast);
    // isNull is stricter than isEmpty: a QString holding "" would fail here. A missing content row
    // is thus a failure without a message, and a caller must look at the result, not the toast, to
    // tell it from a pass.
    EXPECT_TRUE(DeliverFormCheck::toastFor(Result::NoContentRow).isNull());
    EXPECT_TRUE(DeliverFormCheck::toastFor(Result::Passes).isNull());
}

TEST(DeliverFormCheck, LeavingAsksOnlyWhenSomethingWouldBeLost)
{
    EXPECT_FALSE(DeliverFormCheck::hasEdits({}));
    // Title and content are judged after blanks are discounted, so a space and a line break count
    // as untouched.
    EXPECT_FALSE(DeliverFormCheck::hasEdits({" ", "\n", "101", 0})) << "a column alone is no edit";
    EXPECT_TRUE(DeliverFormCheck::hasEdits({"标题", std::nullopt, "", 0}));
    EXPECT_TRUE(DeliverFormCheck::hasEdits({std::nullopt, "内容", "", 0}));
    EXPECT_TRUE(DeliverFormCheck::hasEdits({std::nullopt, std::nullopt, "", 1}));
}

TEST(DeliverColumnChoice, AColumnBringsItsIdAndOffersItsFirstSubColumn)
{
    DeliverColumnChoice choice;
    // Before a column is set there is nothing to choose a sub-column from, and offerFirstTag
    // reports false instead of inventing one.
    EXPECT_EQ(choice.tagPick(), TagPick::NeedsColumn);
    EXPECT_FALSE(choice.offerFirstTag());

    choice.setClip(columnWithTags("101", {"31", "32"}));
    EXPECT_EQ(choice.clipId(), QStringLiteral("101"));
    EXPECT_EQ(choice.tagPick(), TagPick::Pick);
    // The tag offered is not "分类31", the first in the column's own list, but an entry for the
    // whole column that stands ahead of it.
    EXPECT_TRUE(choice.offerFirstTag());
    EXPECT_EQ(choice.tag()->name, QStringLiteral("全部内容")) << "the whole column comes first";

    // Moving from a column with sub-columns to one without must change the answer from Pick to
    // NothingToPick, so the state follows the new column and not the previous one.
    choice.setClip(columnWithTags("102", {}));
    EXPECT_EQ(choice.clipId(), QStringLiteral("102"));
    EXPECT_EQ(choice.tagPick(), TagPick::NothingToPick);
    EXPECT_FALSE(choice.offerFirstTag());
    EXPECT_EQ(DeliverColumnChoice::tagPlaceholder(false), QStringLiteral("无二级栏目"));

    choice.setClip(nullptr);
    EXPECT_EQ(choice.clipId(), QStringLiteral("102")) << "no column leaves the id";
}

TEST(DeliverColumnChoice, ADraftsColumnIsFoundAgainAmongTheKindsColumns)
{
    const QList<std::shared_ptr<JurvanClip>> columns{columnWithTags("101", {"31", "32"}), columnWithTags("102", {})};
    struct Case
    {
        const char *what;
        QString clipId;
        QString tagId;
        bool chosenBefore;
        Restored restored;
        QString clipAfter;
    };
    // The sub-column is looked up inside the column found: "39" is not among the tags of "101", so
    // only the column comes back. With "555" not offered, the earlier choice "102" stays and the
    // result is Column, so that result does not prove that the draft's own column was found.
    const QList<Case> cases{
        {"column and sub-column", "101", "32", false, Restored::ColumnAndTag, "101"},
        {"sub-column gone", "101", "39", false, Restored::Column, "101"},
        {"column without sub-columns", "102", "", false, Restored::Column, "102"},
        {"column not offered", "555", "31", false, Restored::Nothing, ""},
        {"unknown column keeps the one chosen", "555", "", true, Restored::Column, "102"},
        {"no column in the draft", "", "", false, Restored::Nothing, ""},
    };
    for (const Case &c : cases) {
        DeliverColumnChoice choice;
        // Position 1 is column "102", which is why the row with an earlier choice expects that id
        // afterwards.
        if (c.chosenBefore)
            choice.setClip(columns.at(1));
        EXPECT_EQ(choice.restore(c.clipId, c.tagId, columns), c.restored) << c.what;
        EXPECT_EQ(choice.clipId(), c.clipAfter) << c.what;
    }
    DeliverColumnChoice choice;
    choice.restore("101", "32", columns);
    EXPECT_EQ(choice.tag()->tagId, QStringLiteral("32"));
    // Compares shared pointers: the choice must hold the very object from the offered list, not an
    // equal copy.
    EXPECT_EQ(choice.clip(), columns.first());
}

TEST(DeliverDraftFile, OnlyAKeptDraftOfThisApplicationIsRead)
{
    struct Case
    {
        QString appId;
        qint32 status;
        bool readable;
    };
    // Both conditions have to hold. The second row fails on the application id alone, the last two
    // on the status alone, one just above Kept and one at 0.
    const QList<Case> cases{{"2001", DraftPostStatus::Kept, true},
                            {"2002", DraftPostStatus::Kept, false},
                            {"2001", DraftPostStatus::Kept + 1, false},
                            {"2001", 0, false}};
    for (const Case &c : cases) {
        auto draft = std::make_shared<JurvanDraft>();
        draft->appId = c.appId;
        draft->postStatus = c.status;
        EXPECT_EQ(DeliverDraftFile::isReadable(draft, "2001"), c.readable) << c.appId.toStdString() << " " << c.status;
    }
    EXPECT_FALSE(DeliverDraftFile::isReadable(nullptr, "2001"));
}

TEST(DeliverDraftFile, AnEditorOpensWithThePostElseTheDraftElseTheLastKeptDraft)
{
    using Opening = DeliverDraftFile::Opening;
    struct Case
    {
        bool startEmpty;
        bool hasPost;
        bool hasDraft;
        Opening opening;
    };
    // The flags rank from left to right: startEmpty beats a post and a draft, a post beats a
    // draft, and the last kept draft is the fallback when none is set.
    const QList<Case> cases{{true, true, true, Opening::Nothing},
                            {false, true, true, Opening::Post},
                            {false, false, true, Opening::Draft},
                            {false, false, false, Opening::LastDraft}};
    for (const Case &c : cases)
        EXPECT_EQ(DeliverDraftFile::openingWork(c.startEmpty, c.hasPost, c.hasDraft), c.opening)
            << c.startEmpty << c.hasPost << c.hasDraft;
}

TEST(DeliverDraftFile, TheLocationIsWrittenWithSixDecimalsAndThePlace)
{
    // With no location the three numbers are still written as zeros, and an empty place adds no
    // trailing comma.
    EXPECT_EQ(DeliverDraftFile::locationText(std::nullopt, QString()), QStringLiteral("0.000000,0.000000,0.000000"));
    pf::Location where;
    where.latitude = 30.2741;
    where.longitude = 120.1551;
    where.altitude = 12.5;
    // The order is latitude, longitude, altitude, then the place. Short values are padded, so 12.5
    // becomes 12.500000.
    EXPECT_EQ(DeliverDraftFile::locationText(where, QStringLiteral("杭州市西湖区")),
              QStringLiteral("30.274100,120.155100,12.500000,杭州市西湖区"));
}

TEST(DeliverDraftFile, FilingReplacesTheDraftReadAndDiscardingDeletesIt)
{
    auto &status = JurvanAppStatus::sharedInstance();
    // The list outlives a single test, so drafts left there earlier could blur the checks below.
    status.allDrafts = QList<std::shared_ptr<JurvanDraft>>();
    auto kind = [](const char *title) {
        auto draft = std::make_shared<JurvanDraft>();
        draft->draftType = JurvanDraft::Contribute;
        draft->title = QString::fromUtf8(title);
        return draft;
    };
    const auto read = kind("旧稿");
    DraftBox::fileDraft(read);
    DeliverDraftFile file;
    file.setReadDraft(read);
    // The draft read and the draft filed are the same object here. Removing the old one after
    // adding the new one would lose it, which is what the next check guards against.
    file.file(read);
    EXPECT_TRUE(DraftBox::containsDraft(read)) << "filing the draft read keeps it";
    EXPECT_EQ(file.readDraft(), nullptr);

    // Filing cleared the remembered draft, so it has to be set again before the next filing can
    // replace it.
    file.setReadDraft(read);
    const auto made = kind("新稿");
    file.file(made);
    EXPECT_FALSE(DraftBox::containsDraft(read));
    EXPECT_TRUE(DraftBox::containsDraft(made));

    file.setReadDraft(made);
    file.discard();
    EXPECT_FALSE(DraftBox::containsDraft(made));
    EXPECT_EQ(file.readDraft(), nullptr);
    // Nothing is remembered any more; a second discard has to return without needing a draft.
    file.discard();
}

} // namespace
