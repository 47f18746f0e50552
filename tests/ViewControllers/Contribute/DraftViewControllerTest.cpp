/*
 * Checks how a draft is shown in its cell, which editor its type leads to, and how the draft box
 * keeps its list up to date. The cell tests hand drafts to a DraftCell directly, while
 * DraftBoxTest pushes a real controller and drives it with notifications and direct calls. The
 * rows shown and the drafts stored in DraftBox are two separate lists, so the box tests fill both.
 */
#include "ViewControllers/AccountTestSupport.h"

#include "Core/API/Drafts/DraftBox.h"
#include "Core/API/Drafts/DraftPostNotifications.h"
#include "Core/API/Drafts/DraftPostStatus.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Model/JurvanDraft.h"
#include "Core/Model/JurvanDraftImage.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "ViewControllers/Forum/Contribute/DraftCell.h"
#include "ViewControllers/Forum/Contribute/DraftViewController.h"
#include "support/TempDataRoot.h"

#include <QImage>

namespace {

// Images are assigned only when pictures is above zero, so a draft without pictures keeps the
// model's own default. The green value rises by 20 for each picture, 150, 170, 190 for three; it
// must stay within 255, which allows six.
std::shared_ptr<JurvanDraft> draft(qint32 type, qint32 status, double progress, int pictures = 0)
{
    auto made = std::make_shared<JurvanDraft>();
    made->draftType = type;
    made->postStatus = status;
    made->progress = progress;
    made->title = QStringLiteral("周末溪口集市");
    made->content = QStringLiteral("集市上新鲜的笋和土鸡蛋，早去早得");
    made->clipId = QStringLiteral("101");
    made->clipName = QStringLiteral("本地新闻");
    made->clipTagName = QStringLiteral("民生关注");
    made->time = QDateTime::currentDateTime().addSecs(-600);
    QList<std::shared_ptr<JurvanDraftImage>> images;
    for (int i = 0; i < pictures; ++i) {
        QImage picture(120, 120, QImage::Format_RGB32);
        picture.fill(QColor(90, 150 + 20 * i, 110));
        images.append(JurvanDraftImage::withOriginImage(picture));
    }
    if (!images.isEmpty())
        made->images = images;
    return made;
}

TEST(DraftCellStates, EachStatusHasItsIconPlaceTextAndColour)
{
    DraftCell cell;
    const struct
    {
        qint32 status;
        // Whole percent as the cell takes it, unlike the draft's own progress, which is a fraction
        // such as 0.376.
        quint64 progress;
        QString text;
        qreal iconX;
    } cases[] = {
        {DraftPostStatus::Uploading, 38, "38%", 2},
        {DraftPostStatus::Paused, 140, "100%", 2},
        {DraftPostStatus::Waiting, 0, "等待", 2},
        {DraftPostStatus::Failed, 0, "失败", 2},
        {DraftPostStatus::Refused, 0, "失败", 2},
        {DraftPostStatus::Kept, 0, "", 0},
    };
    // One cell runs through all the statuses in turn, as a reused cell would, so text or an icon
    // position left over from the row before shows up as a failure. The paused row passes 140 and
    // expects the text to stop at 100%.
    for (const auto &c : cases) {
        cell.setState(c.status, c.progress);
        EXPECT_EQ(cell.stateLabel()->text(), c.text) << c.status;
        EXPECT_EQ(cell.stateImageView()->frame().x(), c.iconX) << c.status;
    }
    EXPECT_EQ(cell.stateLabel()->textColor(), JurvanSDSkinManager::sharedInstance().getSkinColor(QStringLiteral("e")));
    auto uploading = draft(JurvanDraft::Article, DraftPostStatus::Uploading, 0.376);
    // 0.376 is 37.6 percent and has to be rounded to 38; cutting off the decimals would give 37.
    EXPECT_EQ(DraftCell::progressNumber(*uploading), 38u);
}

TEST(DraftCellStates, TextsFollowThePicturesAndTheKind)
{
    DraftCell cell;
    // Two pictures move the text to x 78 to make room for the thumbnail; the draft without
    // pictures below starts at 8.
    cell.setDraft(draft(JurvanDraft::Post, DraftPostStatus::Kept, 0, 2));
    EXPECT_EQ(cell.draftTextLabel()->frame().x(), 78);
    EXPECT_EQ(cell.draftTextLabel()->text(), QStringLiteral("集市上新鲜的笋和土鸡蛋，早去早得")) << "a forum post shows its text";
    EXPECT_EQ(cell.imageLabel()->text(), QStringLiteral("2图"));
    EXPECT_EQ(cell.columnTextLabel()->text(), QStringLiteral("本地新闻/民生关注"));

    DraftCell plain;
    auto article = draft(JurvanDraft::Article, DraftPostStatus::Kept, 0);
    // Without a sub-column name the slash has to go too, leaving the column name alone.
    article->clipTagName.clear();
    plain.setDraft(article);
    EXPECT_EQ(plain.draftTextLabel()->frame().x(), 8);
    EXPECT_TRUE(plain.draftImageView()->isHidden());
    EXPECT_EQ(plain.columnTextLabel()->text(), QStringLiteral("本地新闻"));
    // The draft is changed in place, so the cell is handed the object it already holds and keeps
    // the old title. A changed title therefore does not reach a cell through setDraft with the
    // same draft.
    article->title = QStringLiteral("改过的标题");
    plain.setDraft(article);
    EXPECT_EQ(plain.draftTextLabel()->text(), QStringLiteral("周末溪口集市")) << "the same draft again changes nothing";
}

TEST(DraftEditors, EveryKindReopensInItsOwnKindAndKindsWithoutEditorAreNotOpened)
{
    EXPECT_EQ(DraftViewController::postTypeForDraftType(JurvanDraft::Article), 1) << "an article stays an article";
    EXPECT_EQ(DraftViewController::postTypeForDraftType(JurvanDraft::Post), 2);
    EXPECT_EQ(DraftViewController::postTypeForDraftType(JurvanDraft::Contribute), 0);
    EXPECT_EQ(DraftViewController::postTypeForDraftType(JurvanDraft::PostToArticle), 3);
    EXPECT_FALSE(DraftViewController::postTypeForDraftType(JurvanDraft::CommentToArticle));
    EXPECT_FALSE(DraftViewController::postTypeForDraftType(JurvanDraft::ZonePost));
    // The empty class name is how a caller learns that no editor can be opened for this draft.
    EXPECT_TRUE(DraftViewController::editorClassForDraft(*draft(JurvanDraft::ZonePost, 6, 0)).isEmpty());
}

class DraftBoxTest : public accounttest::AccountTest
{
protected:
    DraftViewController *open(const QList<std::shared_ptr<JurvanDraft>> &drafts)
    {
        auto *box = new DraftViewController;
        box->setDraftArray(drafts);
        push(box);
        uitest::settle();
        return box;
    }
    // Gives null when the table has no DraftCell at that row. The tests use the result unchecked,
    // so they must ask for a row that is on screen.
    DraftCell *cell(DraftViewController *box, int row)
    {
        return qobject_cast<DraftCell *>(box->tableView()->cellForRowAtIndexPath(pf::IndexPath(0, row)));
    }

    TempDataRoot root;
};

TEST_F(DraftBoxTest, RowsFollowTheQueueAndTheTitleCountsAfterTheFirstChange)
{
    const QList<std::shared_ptr<JurvanDraft>> drafts{
        draft(JurvanDraft::Article, DraftPostStatus::Uploading, 0.376, 3), draft(JurvanDraft::Post, DraftPostStatus::Waiting, 0, 1),
        draft(JurvanDraft::Contribute, DraftPostStatus::Refused, 0), draft(JurvanDraft::PostToArticle, DraftPostStatus::Paused, 0.5, 2),
        draft(JurvanDraft::Article, DraftPostStatus::Kept, 0, 1)};
    // The drafts also go into the store, because the deletion further down is checked there as
    // well as in the rows.
    for (const auto &each : drafts)
        DraftBox::fileDraft(each);
    auto *box = open(drafts);
    EXPECT_EQ(box->navigationBar()->title(), QStringLiteral("草稿箱"));
    EXPECT_EQ(cell(box, 0)->stateLabel()->text(), QStringLiteral("38%"));
    writeShot(QStringLiteral("drafts_box"));

    // The box holds the same draft objects, so the new value is set first and the notification
    // then only has to say which draft changed. Posted the other way round, the cell would read
    // the old 0.376.
    drafts[0]->progress = 0.75;
    pf::NotificationCenter::defaultCenter().post(DraftProgressChangedNotification, QVariant::fromValue(pf::CodingPtr(drafts[0])));
    EXPECT_EQ(cell(box, 0)->stateLabel()->text(), QStringLiteral("75%"));

    // A finished draft leaves the list, taking it from five to four, and from this change on the
    // title carries the count.
    pf::NotificationCenter::defaultCenter().post(DraftPostFinishedNotification, QVariant::fromValue(pf::CodingPtr(drafts[0])));
    EXPECT_EQ(box->draftArray().size(), 4);
    EXPECT_EQ(box->navigationBar()->title(), QStringLiteral("草稿箱(4)"));

    // Deleting works on both lists: the count drops to three and the draft is gone from the store.
    box->deleteDraft(drafts[2]);
    EXPECT_EQ(box->navigationBar()->title(), QStringLiteral("草稿箱(3)"));
    EXPECT_FALSE(DraftBox::containsDraft(drafts[2]));
    writeShot(QStringLiteral("drafts_box_after_changes"));

    box->setDraftArray({});
    box->reloadData();
    writeShot(QStringLiteral("drafts_box_empty"));
}

TEST_F(DraftBoxTest, ReeditingWithoutAnEditorLeavesTheDraftWhereItWas)
{
    auto kept = draft(JurvanDraft::ZonePost, DraftPostStatus::Kept, 0);
    DraftBox::fileDraft(kept);
    auto *box = open({kept});
    // The draft must not be taken out before an editor is known to exist, or it would be lost
    // here: the row, the stored draft and the visible controller all have to stay as they were.
    box->reeditDraft(kept);
    EXPECT_EQ(box->draftArray().size(), 1);
    EXPECT_TRUE(DraftBox::containsDraft(kept));
    EXPECT_EQ(top(), box);
}

} // namespace
