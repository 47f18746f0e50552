/*
 * Drives the two contribution editors on a navigation stack and checks what they refuse, what they
 * show, and which drafts they read, file and send. The fixture gives the shared JurvanAppStatus
 * two columns and empty draft lists, then collects the drafts announced by two notifications in
 * willPost and saved. A test usually opens an editor through open(), which sets the post type and
 * any column or draft before the push, then acts on it by direct calls or taps and lets the events
 * settle. Columns, navigation style and draft lists are process-wide, so the fixture sets or
 * clears them around each test.
 */
#include "ViewControllers/AccountTestSupport.h"

#include "Core/API/Drafts/DraftBox.h"
#include "Core/API/Drafts/DraftPostStatus.h"
#include "Core/API/Drafts/NewDraftPostManager.h"
#include "Core/API/Facade/JurvanSDLibrary.h"
#include "Core/API/Feeds/JurvanSDLibraryColumns.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanClipTag.h"
#include "Core/Model/JurvanDraft.h"
#include "Core/Model/JurvanDraftImage.h"
#include "Core/API/Accounts/SocialVendors.h"
#include "Platform/Device/LocationServices.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/AlertView.h"
#include "Platform/UI/Controls/Label.h"
#include "UICommon/Input/JVSDTextView.h"
#include "UICommon/Input/MyTextView.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/Forum/Contribute/JurvanDeliverPostViewController.h"
#include "ViewControllers/Forum/Contribute/JurvanNoColumnDeliverViewController.h"
#include "ViewControllers/Shared/Pickers/ColumnPickerViewCell.h"
#include "ViewControllers/Shared/Pickers/ColumnPickerViewController.h"
#include "support/TempDataRoot.h"

#include <QApplication>
#include <QImage>
#include <QInputMethodEvent>
#include <QJsonArray>
#include <QJsonObject>

namespace {

using DraftPtr = std::shared_ptr<JurvanDraft>;

std::shared_ptr<JurvanClipTag> tag(const QString &id, const QString &name)
{
    auto made = std::make_shared<JurvanClipTag>();
    made->tagId = id;
    made->name = name;
    return made;
}

// Makes a column the user may edit and contribute to. Without withTags the tags field is left
// untouched, which gives the case of a column with no sub-columns.
std::shared_ptr<JurvanClip> column(const QString &id, const QString &name, bool withTags)
{
    auto made = std::make_shared<JurvanClip>();
    made->clipId = id;
    made->name = name;
    made->editable = true;
    made->contrib = true;
    made->sub = 0;
    if (withTags)
        made->tags = QList<std::shared_ptr<JurvanClipTag>>{tag("31", "民生关注"), tag("32", "城建交通")};
    return made;
}

// The shade only moves the green channel, from 120 upwards, so pictures with different shades
// differ in their pixels. It may go up to 135 before the channel leaves its range; the largest
// used here is 80, giving 200.
QImage photo(int shade)
{
    QImage picture(160, 120, QImage::Format_RGB32);
    picture.fill(QColor(70, 120 + shade, 150));
    return picture;
}

class DeliverEditorTest : public accounttest::AccountTest
{
protected:
    DeliverEditorTest()
    {
        // The members news and market are already built when this body runs, and the shared status
        // holds the same objects, so a test can compare against them directly.
        auto &status = JurvanAppStatus::sharedInstance();
        status.userColumns = {news, market};
        status.buildShowLoc = false;
        // Each field is assigned an empty list instead of having its contents cleared, because the
        // tests reach into these fields with * and -> without checking them. It also drops drafts
        // left by an earlier test.
        for (auto *list : {&status.allDrafts, &status.articleDrafts, &status.postDrafts, &status.zonePostDrafts,
                               &status.confirmDrafts})
                *list = QList<std::shared_ptr<JurvanDraft>>();
        // Both observers are registered under the address of watch, so a single removeObserver
        // call takes them off again. The object of the notification is the draft, held as
        // pf::CodingPtr and cast back here.
        pf::NotificationCenter::defaultCenter().addObserver(
            &watch, JurvanDeliverViewControllerWillPostDraftNotification,
            [this](const pf::Notification &n) { willPost.append(std::dynamic_pointer_cast<JurvanDraft>(n.object().value<pf::CodingPtr>())); });
        pf::NotificationCenter::defaultCenter().addObserver(
            &watch, JurvanDeliverViewControllerDidSaveDratfNotification,
            [this](const pf::Notification &n) { saved.append(std::dynamic_pointer_cast<JurvanDraft>(n.object().value<pf::CodingPtr>())); });
    }
    ~DeliverEditorTest() override
    {
        // The observers write into willPost and saved, which are destroyed right after this body,
        // so they have to be removed here.
        pf::NotificationCenter::defaultCenter().removeObserver(&watch);
        NewDraftPostManager::manager().reset();
        JurvanAppStatus::sharedInstance().userColumns.clear();
        JurvanAppStatus::sharedInstance().buildShowLoc = false;
        // The publishing test leaves the style at 3; the other tests expect to start from 0.
        WelmAppInfoManager::defaultManager().setNaviStyle(0);
    }

    // Type 0 files a Contribute draft, 1 reads Article drafts and 2 reads Post drafts. The prepare
    // step runs before the push, so the editor already has its column, tag or draft when it comes
    // on screen; the tests check what it shows right after opening.
    template<typename Editor>
    Editor *open(int postType, const std::function<void(Editor *)> &prepare = {})
    {
        auto *editor = new Editor;
        editor->setPostType(postType);
        if (prepare)
            prepare(editor);
        push(editor);
        return editor;
    }
    // A draft the user kept, in the list of its kind.
    DraftPtr keptDraft(qint32 type)
    {
        // The status Kept and the application id 1201 together make the draft readable by the
        // editors. Tests that want it ignored change one of the two afterwards.
        auto made = std::make_shared<JurvanDraft>();
        made->draftType = type;
        made->postStatus = DraftPostStatus::Kept;
        made->appId = QStringLiteral("1201");
        made->title = QStringLiteral("溪口老街修缮完工");
        made->content = QStringLiteral("青石板路重新铺好了");
        made->clipId = news->clipId;
        made->clipName = news->name;
        made->clipTagId = QStringLiteral("32");
        made->clipTagName = QStringLiteral("城建交通");
        made->images = QList<std::shared_ptr<JurvanDraftImage>>{JurvanDraftImage::withOriginImage(photo(10))};
        // Must come after the type is set, since the type decides the list. The list holds the
        // same object that is returned, so a change a test makes later also changes the filed
        // draft.
        DraftBox::fileDraft(made);
        return made;
    }

    // Signs in as the login screen does: the reply's columns become the user's, placed by the
    // application's navigation style.
    void signInTakingColumns(const QString &userName)
    {
        bool done = false;
        JurvanSDLibrary::loginWithUserName(userName, QStringLiteral("yunxi123"),
                                           [&done](const QJsonValue &reply, const std::optional<pf::Error> &) {
                                               JurvanSDLibrary::setUser(JurvanUser::fromDictionary(reply[QStringLiteral("user")]),
                                                                        reply[QStringLiteral("token")].toString());
                                               JurvanSDLibraryColumns::clipsWithColumnsData(reply[QStringLiteral("columns")]);
                                               done = true;
                                           });
        // The reply arrives through the event loop, so the helper waits for the callback. A failed
        // ASSERT in a helper ends only the helper, and the test itself runs on.
        ASSERT_TRUE(waitUntil([&done] { return done; }));
    }
    void tapOn(const pf::View *view)
    {
        // Converting to nullptr gives the position in window coordinates, which the finger on the
        // window needs. The centre is used, so the view has to be visible there and not covered by
        // another one.
        uitest::Finger(window()).tap(view->convertPointTo(view->bounds().center(), nullptr));
        uitest::settle();
    }
    // Taps the field and commits the text through the input method, as Chinese is typed, into
    // whatever took the focus.
    void typeInto(const JVSDTextView *field, const QString &text)
    {
        tapOn(field);
        // If the tap gave nothing the focus, the text is dropped silently. Callers therefore check
        // the field's text or position afterwards.
        if (QWidget *focused = QApplication::focusWidget()) {
            QInputMethodEvent typed;
            // A commit string arrives as one finished piece of text with no key presses, so code
            // that listens only for keys would not notice it.
            typed.setCommitString(text);
            QApplication::sendEvent(focused, &typed);
        }
        uitest::settle();
    }

    TempDataRoot root;
    // Serves only as the identity of the two observers; nothing is ever called on it.
    QObject watch;
    QList<DraftPtr> willPost;
    QList<DraftPtr> saved;
    // One column with the sub-columns 31 and 32 and one without any, so both forms of the heading
    // can be tested.
    std::shared_ptr<JurvanClip> news = column("101", "本地新闻", true);
    std::shared_ptr<JurvanClip> market = column("102", "二手市场", false);
};

TEST_F(DeliverEditorTest, ChecksRunInOrderAndTheFirstFailureIsShown)
{
    const struct
    {
        // An empty toast means the check must pass. Row one lacks everything and still names only
        // the title, so the title is checked first. Blanks and line breaks count as empty for
        // title and content. A picture stands in for missing text, type 2 needs neither title nor
        // column, and type 3 needs a column like type 0.
        int postType;
        QString title, content;
        bool column, image;
        QString toast;
    } cases[] = {
        {0, "", "", false, false, JurvanDeliverPostViewController::NoTitleToast},
        {0, "标题", "内容", false, false, JurvanDeliverPostViewController::NoColumnToast},
        {1, " \n", "内容", true, false, JurvanDeliverPostViewController::NoTitleToast},
        {0, "标题", " \n\n ", true, false, JurvanDeliverPostViewController::EmptyContentToast},
        {0, "标题", "", true, true, ""},
        {2, "", "", false, true, ""},
        {2, "", "  ", false, false, JurvanDeliverPostViewController::EmptyContentToast},
        {3, "标题", "内容", false, false, JurvanDeliverPostViewController::NoColumnToast},
        {3, "标题", "内容", true, false, ""},
    };
    for (const auto &c : cases) {
        auto *editor = open<JurvanDeliverPostViewController>(c.postType);
        // Not each post type has a title field, so the pointer is tested before use.
        if (editor->titleTextView())
            editor->titleTextView()->setText(c.title);
        editor->contentTextView()->setText(c.content);
        if (c.column)
            editor->setPostClip(news);
        if (c.image)
            editor->setSelectedDraftImages({JurvanDraftImage::withOriginImage(photo(0))});
        // Clears whatever is still showing from the setup or the previous row, so that the text
        // read below can only come from this check.
        JVSDUtilitiesToast::removeToastFromParentView();
        EXPECT_EQ(editor->isValidateTitleAndContent(), c.toast.isEmpty()) << c.postType << c.title.toStdString();
        EXPECT_EQ(toastTextNow(), c.toast) << c.postType << c.title.toStdString();
        // Each row gets a fresh editor, so the column or pictures of one row cannot help the next
        // one pass.
        stack->popViewController(false);
        uitest::settle();
    }
}

// The sample portal's columns as the start-up and sign-in replies bring them, in the drawer style
// and in the tab style (where only the columns off the tabs are the user's own).
TEST_F(DeliverEditorTest, ASignedInUserPicksAColumnTypesAndPublishes)
{
    for (const int style : {0, 3}) {
        // Has to come before the sign-in: the columns are placed by style as the reply is taken
        // in, and setting it later would leave them placed for the previous one.
        WelmAppInfoManager::defaultManager().setNaviStyle(style);
        signInTakingColumns(QStringLiteral("aming"));
        auto *editor = open<JurvanDeliverPostViewController>(JurvanDeliverViewController::Contribution);
        tapOn(editor->columnTextView());
        auto *picker = qobject_cast<ColumnPickerViewController *>(stack->presentedViewController());
        ASSERT_NE(picker, nullptr) << style;
        pf::TableView *rows = picker->list().tableView();
        QStringList shown;
        // The position in shown is used below as the row number. That holds only while each row
        // yields a ColumnPickerViewCell, since a skipped row would shift all those after it.
        for (int row = 0; row < rows->numberOfRowsInSection(0); ++row)
            if (auto *cell = qobject_cast<ColumnPickerViewCell *>(rows->cellForRowAtIndexPath(pf::IndexPath(0, row))))
                shown.append(cell->textLabel()->text());
        // Also guards the tap that follows: indexOf gives -1 for a missing name, which is no valid
        // row.
        ASSERT_TRUE(shown.contains(QStringLiteral("读者来稿"))) << style << shown.join(' ').toStdString();
        tapOn(rows->cellForRowAtIndexPath(pf::IndexPath(0, int(shown.indexOf(QStringLiteral("读者来稿"))))));
        EXPECT_EQ(stack->presentedViewController(), nullptr) << "the picker closed";
        EXPECT_EQ(editor->columnTextView()->text(), QStringLiteral("读者来稿"));

        // The body first: while the title is edited the keyboard covers the body.
        typeInto(editor->contentTextView(), QStringLiteral("周末有读书会"));
        typeInto(editor->titleTextView(), QStringLiteral("桥头新开了书店"));
        EXPECT_EQ(editor->titleTextView()->text(), QStringLiteral("桥头新开了书店")) << style;
        tapOn(editor->navigationBar()->rightButton());
        EXPECT_EQ(toastTextNow(), QString()) << "no refusal";
        // Requests add up over the loop, so the first style waits for one post and the second for
        // two. Waiting for one in both rounds would be satisfied by the old request.
        ASSERT_TRUE(waitForRequests(QStringLiteral("/api/clip/post"), style == 0 ? 1 : 2)) << style;
        auto sent = paramsOf(QStringLiteral("/api/clip/post"));
        EXPECT_EQ(sent[QStringLiteral("target")], QStringLiteral("113")) << "a contribution names its column as the target";
        EXPECT_EQ(sent[QStringLiteral("title")], QStringLiteral("桥头新开了书店"));
        // Compares addresses only; the editor may already be gone, so it is not used any more.
        EXPECT_NE(top(), editor) << "the editor left";
    }
}

// A value set in code (the column, a title read from a draft) or typed starts where the rows'
// placeholders do.
TEST_F(DeliverEditorTest, ValuesStartWhereThePlaceholdersDo)
{
    auto *editor = open<JurvanDeliverPostViewController>(0, [this](auto *e) { e->setPostClip(news); });
    // The caret before the first character marks where the text begins, insets included. In window
    // coordinates it can be compared with a label in another part of the view tree.
    const auto textLeft = [](const JVSDTextView *row) {
        const MyTextView *text = row->textView();
        return text->convertPointTo(text->caretRect(0).topLeft(), nullptr).x();
    };
    const pf::Label *placeholder = editor->titleTextView()->placeHolderLable();
    // The placeholder has to be measured now, while the title is still empty and the label is
    // visible. The stored position then serves all three comparisons, each allowing half a unit
    // for rounding.
    ASSERT_TRUE(placeholder->isVisible());
    const qreal placeholderLeft = placeholder->convertPointTo(QPointF(0, 0), nullptr).x();
    EXPECT_EQ(editor->columnTextView()->text(), QStringLiteral("本地新闻"));
    EXPECT_NEAR(textLeft(editor->columnTextView()), placeholderLeft, 0.5) << "the column set in code";
    typeInto(editor->titleTextView(), QStringLiteral("周末集市"));
    EXPECT_NEAR(textLeft(editor->titleTextView()), placeholderLeft, 0.5) << "a typed title";
    editor->titleTextView()->setText(QStringLiteral("溪口老街修缮完工"));
    EXPECT_NEAR(textLeft(editor->titleTextView()), placeholderLeft, 0.5) << "a title set in code";
}

TEST_F(DeliverEditorTest, PublishingFilesTheDraftSendsItAndLeaves)
{
    auto *editor = open<JurvanDeliverPostViewController>(0, [this](auto *e) { e->setPostClip(news); });
    EXPECT_EQ(editor->columnTextView()->text(), QStringLiteral("本地新闻"));
    // The column's own tags are only 民生关注 and 城建交通, so 全部内容 is an entry the editor puts in front
    // of them.
    EXPECT_EQ(editor->columnTagTextView()->text(), QStringLiteral("全部内容")) << "the first valid sub-column";
    editor->titleTextView()->setText(QStringLiteral("周末集市"));
    editor->contentTextView()->setText(QStringLiteral("早去早得"));
    editor->navigationRightButtonTapped();
    uitest::settle();

    ASSERT_EQ(willPost.size(), 1);
    const DraftPtr sent = willPost.first();
    EXPECT_EQ(sent->draftType, JurvanDraft::Contribute);
    EXPECT_EQ(sent->clipId, QStringLiteral("101"));
    EXPECT_EQ(sent->clipTagName, QStringLiteral("全部内容"));
    // The test sets no position, and the draft then carries three zeros with six decimals each,
    // not an empty string.
    EXPECT_EQ(sent->locationgString, QStringLiteral("0.000000,0.000000,0.000000"));
    EXPECT_EQ(sent->appId, QStringLiteral("1201"));
    EXPECT_FALSE(sent->addContactCard);
    // Comparing shared pointers compares addresses, so this proves that the filed draft is the
    // very object that was announced.
    EXPECT_TRUE(JurvanAppStatus::sharedInstance().allDrafts->contains(sent)) << "filed in its list";
    EXPECT_NE(top(), editor) << "the editor left";
}

TEST_F(DeliverEditorTest, AReadDraftStaysListedUntilTheEditorReplacesIt)
{
    const DraftPtr kept = keptDraft(JurvanDraft::Article);
    // Set by name, as the drafts box does.
    auto *editor = new JurvanDeliverPostViewController;
    // QObject::setProperty returns false for a name the class does not declare and then creates a
    // dynamic property. The assertion catches a renamed property that would otherwise be set
    // without effect.
    ASSERT_TRUE(editor->setProperty("draft", QVariant::fromValue(pf::CodingPtr(kept))));
    ASSERT_TRUE(editor->setProperty("postType", 1));
    push(editor);

    EXPECT_EQ(editor->titleTextView()->text(), kept->title);
    EXPECT_EQ(editor->columnTextView()->text(), QStringLiteral("本地新闻"));
    // The draft was kept with tag 32, 城建交通, yet this editor shows 全部内容. The board editor, tested
    // below, does come back to the draft's own tag.
    EXPECT_EQ(editor->columnTagTextView()->text(), QStringLiteral("全部内容")) << "ends on the first valid sub-column";
    EXPECT_EQ(editor->selectedDraftImages().size(), 1);
    EXPECT_TRUE(JurvanAppStatus::sharedInstance().articleDrafts->contains(kept)) << "still listed while edited";

    editor->titleTextView()->setText(QStringLiteral("改过的标题"));
    editor->dismissWithSaveDraft();
    uitest::settle();
    // A list of one with a different id shows both halves of the replacement: the new draft was
    // filed and the old one was taken out.
    const auto list = *JurvanAppStatus::sharedInstance().articleDrafts;
    ASSERT_EQ(list.size(), 1);
    EXPECT_NE(list.first()->draftId(), kept->draftId()) << "replaced by the new draft";
    EXPECT_EQ(list.first()->title, QStringLiteral("改过的标题"));
    EXPECT_EQ(list.first()->postStatus, DraftPostStatus::Kept);
}

TEST_F(DeliverEditorTest, DraftsNotKeptByTheUserOrOfAnotherApplicationAreNotRead)
{
    const DraftPtr queued = keptDraft(JurvanDraft::Article);
    // Changing the status after filing works because the list shares this object. The editor below
    // is given no draft, so it looks for the last one of its kind itself and must pass this one
    // over.
    queued->postStatus = DraftPostStatus::Failed;
    auto *editor = open<JurvanDeliverPostViewController>(1);
    EXPECT_TRUE(editor->titleTextView()->text().isEmpty()) << "the last draft is read only when kept";

    const DraftPtr foreign = keptDraft(JurvanDraft::Article);
    foreign->appId = QStringLiteral("9999");
    // This draft is Kept, so only the application id speaks against it. It is handed over
    // explicitly, which shows that setDraft does not get round that check.
    auto *other = open<JurvanDeliverPostViewController>(1, [&](auto *e) { e->setDraft(foreign); });
    EXPECT_TRUE(other->titleTextView()->text().isEmpty());
    // A draft that is not read is not removed either: queued and foreign are both still listed.
    EXPECT_EQ(JurvanAppStatus::sharedInstance().articleDrafts->size(), 2);
}

TEST_F(DeliverEditorTest, DeletingFromTheBackSheetDeletesTheDraftThatWasRead)
{
    const DraftPtr kept = keptDraft(JurvanDraft::Post);
    // No draft is passed in. The editor picks up the kept one by its post type, and the deletion
    // must then hit exactly that draft.
    auto *editor = open<JurvanDeliverPostViewController>(2);
    EXPECT_EQ(editor->contentTextView()->text(), kept->content) << "the last kept draft of the kind";
    editor->discardDraft();
    uitest::settle();
    EXPECT_TRUE(JurvanAppStatus::sharedInstance().postDrafts->isEmpty());
}

TEST_F(DeliverEditorTest, TheGridGrowsWithThePicturesAndLosesThePlusAtTheLimit)
{
    auto *editor = open<JurvanDeliverPostViewController>(2);
    // There is one item per picture plus the plus sign, nine at most, four to a row. The first row
    // is 60 high and each further one adds 75. Four pictures make five items, two rows and 135;
    // eight make nine items, three rows and 210. With nine pictures the plus gives up its place,
    // and twelve still show nine items.
    const struct
    {
        int images;
        qreal height;
        int items;
    } cases[] = {{0, 60, 1}, {3, 60, 4}, {4, 135, 5}, {7, 135, 8}, {8, 210, 9}, {9, 210, 9}, {12, 210, 9}};
    for (const auto &c : cases) {
        QList<std::shared_ptr<JurvanDraftImage>> images;
        for (int i = 0; i < c.images; ++i)
            images.append(JurvanDraftImage::withOriginImage(photo(i)));
        editor->setSelectedDraftImages(images);
        EXPECT_EQ(editor->imagePagingGridViewSize(), QSizeF(285, c.height)) << c.images;
        EXPECT_EQ(editor->pagingGridViewNumberOfItems(editor->imagePagingGridView(), 0), c.items) << c.images;
    }
    // Item 5 is the second in the second row. Cells of 60 with gaps of 15 put its centre at 30 +
    // 75 = 105 both ways, and four such cells with three gaps make the width of 285.
    EXPECT_EQ(editor->pagingGridViewCenterInPageOfItemAtIndexPath(nullptr, pf::IndexPath(0, 5)), QPointF(105, 105));
}

TEST_F(DeliverEditorTest, ACameraPhotoGetsItsDraftFileAtOnce)
{
    auto *editor = open<JurvanDeliverPostViewController>(2);
    editor->imagePickerControllerDidFinishPicking(nullptr, photo(40));
    ASSERT_EQ(editor->selectedDraftImages().size(), 1);
    const auto image = editor->selectedDraftImages().first();
    // The path is waited for, since the file may be written after the picker's callback has
    // returned.
    EXPECT_TRUE(waitUntil([&] { return !image->localImagePath().isEmpty(); }));
}

TEST_F(DeliverEditorTest, TheLocationGateRefusesEditingWithTheMissingPermission)
{
    // The fixture turns this off, so the other tests can edit without any location permission.
    // Here it must be on, or there is nothing to refuse.
    JurvanAppStatus::sharedInstance().buildShowLoc = true;
    pf::LocationServices::setLocationServicesEnabled(false);
    auto *editor = open<JurvanDeliverPostViewController>(2);
    EXPECT_FALSE(editor->jurvanTextViewShouldBeginEditing(editor->contentTextView()));
    ASSERT_TRUE(editor->locationAlert());
    // The two refusals are told apart by their message: services switched off for the device here,
    // permission not sufficient for the application below.
    EXPECT_EQ(editor->locationAlert()->message(), JurvanDeliverViewController::LocationServicesOffMessage);

    pf::LocationServices::setLocationServicesEnabled(true);
    // Permission while in use is not enough for the gate; it opens only with AuthorizedAlways
    // further down. The selection of vendors goes through the same gate as the text field.
    pf::LocationServices::setAuthorizationStatus(pf::LocationServices::AuthorizationStatus::AuthorizedWhenInUse);
    EXPECT_FALSE(editor->vendorsViewShouldBeginSelection(editor->vendorsView()));
    EXPECT_EQ(editor->locationAlert()->message(), JurvanDeliverViewController::LocationNotAllowedMessage);

    pf::LocationServices::setAuthorizationStatus(pf::LocationServices::AuthorizationStatus::AuthorizedAlways);
    EXPECT_TRUE(editor->isLocationServiceReachable());
}

TEST_F(DeliverEditorTest, TheBoardEditorHeadingNamesTheColumnAndItsSubColumn)
{
    // A known tag is named after the slash, and no tag at all falls back to 全部内容. An unknown tag
    // such as 99 empties the whole label instead of showing the column alone. A column without
    // tags stands alone, with no slash.
    const struct
    {
        std::shared_ptr<JurvanClip> clip;
        QString tagId, shown;
    } cases[] = {
        {news, "32", "本地新闻/城建交通"},
        {news, QString(), "本地新闻/全部内容"},
        {news, "99", ""},
        {market, QString(), "二手市场"},
    };
    for (const auto &c : cases) {
        auto *editor = open<JurvanNoColumnDeliverViewController>(0, [&](auto *e) {
            e->setPostClip(c.clip);
            e->setTagId(c.tagId);
        });
        EXPECT_EQ(editor->prefixLabel()->text(), QStringLiteral("发布到: "));
        EXPECT_EQ(editor->postfixLabel()->text(), c.shown) << c.tagId.toStdString();
        EXPECT_FALSE(editor->columnTextView()) << "no column rows";
        stack->popViewController(false);
        uitest::settle();
    }
}

TEST_F(DeliverEditorTest, TheBoardEditorFindsTheUsersOwnColumnOfADraftAgain)
{
    // Neither editable nor open to contributions, unlike the two columns of the fixture, so the
    // editor must look through all of the user's columns and not only those open to contributions.
    auto board = column("103", "邻里互助", true);
    board->editable = false;
    board->contrib = false;
    JurvanAppStatus::sharedInstance().userColumns.append(board);
    const DraftPtr kept = keptDraft(JurvanDraft::Contribute);
    // Only the ids are changed; the names in the draft still say 本地新闻 and 城建交通. The heading
    // expected below can therefore only come from looking up the ids among the user's columns.
    kept->clipId = board->clipId;
    kept->clipTagId = QStringLiteral("31");
    auto *editor = open<JurvanNoColumnDeliverViewController>(0, [&](auto *e) { e->setDraft(kept); });
    EXPECT_EQ(editor->postfixLabel()->text(), QStringLiteral("邻里互助/民生关注"));
    EXPECT_EQ(editor->tagId(), QStringLiteral("31"));
    // Title and content come from the draft too, so an editor filled this way passes the checks
    // without further input.
    EXPECT_TRUE(editor->isValidateTitleAndContent());
}

TEST_F(DeliverEditorTest, TheBoardEditorKeepsDraftsWithTheirColumnAndSaysSo)
{
    auto *editor = open<JurvanNoColumnDeliverViewController>(2, [this](auto *e) { e->setPostClip(news); });
    EXPECT_FALSE(editor->prefixLabel()) << "a forum post has no heading";
    editor->contentTextView()->setText(QStringLiteral("有人一起去爬山吗"));
    editor->dismissWithSaveDraft();
    uitest::settle();
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved.first()->clipName, QStringLiteral("本地新闻"));
    // The draft kept from this forum post remembers its column by name only; the id stays empty
    // although the column given to the editor has one.
    EXPECT_TRUE(saved.first()->clipId.isEmpty());
    EXPECT_TRUE(JurvanAppStatus::sharedInstance().postDrafts->contains(saved.first()));
}

TEST_F(DeliverEditorTest, Screenshots)
{
    auto *contribution = open<JurvanDeliverPostViewController>(0, [this](auto *e) { e->setPostClip(news); });
    contribution->titleTextView()->setText(QStringLiteral("溪口老街修缮完工"));
    contribution->contentTextView()->setText(QStringLiteral("青石板路重新铺好了，周末去走走。"));
    QList<std::shared_ptr<JurvanDraftImage>> images;
    // Shades 0 to 80 in steps of 20, so the five pictures can be told apart in the shot.
    for (int i = 0; i < 5; ++i)
        images.append(JurvanDraftImage::withOriginImage(photo(i * 20)));
    contribution->setSelectedDraftImages(images);
    // The picture area is reloaded first and the scroll view arranged after it, so the layout is
    // made with the height for five pictures before the shot is taken.
    contribution->reloadImageTextView();
    contribution->rearrangeScrollView();
    writeShot(QStringLiteral("deliver_contribution"));
    stack->popViewController(false);
    uitest::settle();

    QJsonArray vendors;
    for (const char *id : {"11", "12", "14"})
        vendors.append(QJsonObject{{"id", id}, {"binded", 1}, {"name", id}});
    // The vendors are shared state and are set before the forum editor opens, so that they are
    // there when its view is built.
    SocialVendors::didGetVendorsData(vendors);
    auto *forum = open<JurvanDeliverPostViewController>(2);
    forum->contentTextView()->setText(QStringLiteral("有人一起去爬山吗？周六早上八点出发。"));
    // Shares the first two picture objects with the list above; mid copies the pointers, not the
    // images.
    forum->setSelectedDraftImages(images.mid(0, 2));
    forum->reloadImageTextView();
    forum->rearrangeScrollView();
    writeShot(QStringLiteral("deliver_forum_post"));
    // An empty reply clears the vendors again, so they appear neither in the next shot nor in
    // later tests.
    SocialVendors::didGetVendorsData(QJsonArray());
    stack->popViewController(false);
    uitest::settle();

    // The returned editor is not needed, as the shot takes what is on screen. Type 3 with tag 31
    // gives a heading with column and sub-column.
    open<JurvanNoColumnDeliverViewController>(3, [this](auto *e) {
        e->setPostClip(news);
        e->setTagId(QStringLiteral("31"));
    });
    writeShot(QStringLiteral("deliver_board_into_column"));
}

} // namespace
