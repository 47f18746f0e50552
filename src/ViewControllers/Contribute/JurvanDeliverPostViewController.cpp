/*
 * Runs the compose screen for a contribution, a column article, a forum post or a post put into a
 * column, from opening text to filed draft. postType() decides which rows are built, which draft
 * and column lists are used and what is checked. On load the fields are filled from a post, a
 * given draft or the last one in the box, unless a new work was asked for. Sending and saving both
 * go through constructDraft and fileDraftAndLeave, which replaces the draft read at opening. The
 * chosen images live in m_selectedDraftImages, and the grid, the image browser and the pickers all
 * report back into it.
 */
#include "ViewControllers/Contribute/JurvanDeliverPostViewController.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/API/Drafts/DraftBox.h"
#include "Core/API/Drafts/DraftPostStatus.h"
#include "Core/API/Drafts/NewDraftPostManager.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanClipTag.h"
#include "Core/Model/JurvanDraft.h"
#include "Core/Model/JurvanDraftImage.h"
#include "Core/Model/JurvanPost.h"
#include "Core/Model/JurvanVendor.h"
#include "Core/Model/Support/JVSDUtilities.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/Device/PhotoLibrary.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/ActionSheet.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/ImagePicker/ImagePickerController.h"
#include "Platform/UI/NavigationController.h"
#include "UICategories/UIImageViewJurvanDraftImage.h"
#include "UICommon/Input/JVSDTextView.h"
#include "UICommon/Scrolling/DraftImageItem.h"
#include "UICommon/Scrolling/PagingGridView.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Contribute/JurvanInsertContactView.h"
#include "ViewControllers/Contribute/JurvanMultiImagePickerViewController.h"
#include "ViewControllers/Contribute/PostSelectedImageBrowserViewController.h"
#include "ViewControllers/PostArticle/ColumnPickerViewController.h"
#include "ViewControllers/Secondhand/JurvanColumnTagPickerViewController.h"
#include "ViewControllers/Share/JVSDVendorsView.h"

#include <QUuid>

#include <algorithm>
#include <cmath>

JV_REGISTER_VIEW_CONTROLLER(JurvanDeliverPostViewController)

namespace {
const QString draftImageIdentifier = QStringLiteral("draftImage");

// Gives null both for a null record and for one of another type, so callers need only one check.
template<typename T>
std::shared_ptr<T> recordAs(const pf::CodingPtr &record)
{
    return std::dynamic_pointer_cast<T>(record);
}

// A forum post is the one composable kind left out here, so it has no column, tag or title row and
// its draft carries no column.
bool hasColumnRows(int postType)
{
    return postType == JurvanDeliverViewController::Contribution || postType == JurvanDeliverViewController::ColumnArticle
        || postType == JurvanDeliverViewController::PostIntoColumn;
}

// Turns an absent tag list into an empty one, so callers test isEmpty() and need not tell the two
// apart.
QList<std::shared_ptr<JurvanClipTag>> tagsOf(const JurvanClip &clip)
{
    return clip.tags.value_or(QList<std::shared_ptr<JurvanClipTag>>());
}

QList<std::shared_ptr<JurvanClipTag>> validTagsOf(const JurvanClip &clip)
{
    return clip.validTags().value_or(QList<std::shared_ptr<JurvanClipTag>>());
}
} // namespace

JurvanDeliverPostViewController::JurvanDeliverPostViewController(const QString &nibName, QObject *parent)
    : JurvanDeliverViewController(nibName, parent)
{
}

JurvanDeliverPostViewController::~JurvanDeliverPostViewController() = default;

// Properties set by name

pf::CodingPtr JurvanDeliverPostViewController::draftRecord() const
{
    return m_draft;
}

// A record that is not a JurvanDraft is stored as null, so readOpeningWork passes it over as if
// none had been set.
void JurvanDeliverPostViewController::setDraftRecord(const pf::CodingPtr &record)
{
    m_draft = recordAs<JurvanDraft>(record);
}

pf::CodingPtr JurvanDeliverPostViewController::postRecord() const
{
    return m_post;
}

void JurvanDeliverPostViewController::setPostRecord(const pf::CodingPtr &record)
{
    m_post = recordAs<JurvanPost>(record);
}

pf::CodingPtr JurvanDeliverPostViewController::postClipRecord() const
{
    return m_postClip;
}

// Goes through setPostClip rather than writing the member, so that m_clipId follows the column.
void JurvanDeliverPostViewController::setPostClipRecord(const pf::CodingPtr &record)
{
    setPostClip(recordAs<JurvanClip>(record));
}

// Keeps m_clipId in step with the chosen column: isValidateTitleAndContent checks the id, and the
// column picker marks its current row by it.
void JurvanDeliverPostViewController::setPostClip(const std::shared_ptr<JurvanClip> &clip)
{
    if (clip == m_postClip)
        return;
    m_postClip = clip;
    if (clip)
        m_clipId = clip->clipId;
}

// Kinds

int JurvanDeliverPostViewController::draftTypeForPostType(int type)
{
    switch (type) {
    case Contribution:
        return JurvanDraft::Contribute;
    case ColumnArticle:
        return JurvanDraft::Article;
    case ForumPost:
        return JurvanDraft::Post;
    case PostIntoColumn:
        return JurvanDraft::PostToArticle;
    default:
        return -1;
    }
}

// Picks the list of this kind's drafts in the shared app status. It is read afresh on each call,
// so fileDraftAndLeave can count it again after changing the box.
QList<JurvanDeliverPostViewController::DraftPtr> JurvanDeliverPostViewController::draftArray() const
{
    const JurvanAppStatus &status = JurvanAppStatus::sharedInstance();
    switch (postType()) {
    case Contribution:
        return status.allDrafts.value_or(QList<DraftPtr>());
    case ColumnArticle:
        return status.articleDrafts.value_or(QList<DraftPtr>());
    case ForumPost:
        return status.postDrafts.value_or(QList<DraftPtr>());
    case PostIntoColumn:
        return status.confirmDrafts.value_or(QList<DraftPtr>());
    default:
        return {};
    }
}

// Contributions choose among the columns open to contributions, the other two column kinds among
// those the user may edit. A forum post gets an empty list, so columnWithId finds nothing for it.
JurvanDeliverPostViewController::ClipList JurvanDeliverPostViewController::columnList() const
{
    const JurvanAppStatus &status = JurvanAppStatus::sharedInstance();
    switch (postType()) {
    case Contribution:
        return status.contribArticleColumns();
    case ColumnArticle:
    case PostIntoColumn:
        return status.editableColumns();
    default:
        return {};
    }
}

// Searches only the columns offered for the current kind, so an id remembered from earlier gives
// null once its column has left that list.
std::shared_ptr<JurvanClip> JurvanDeliverPostViewController::columnWithId(const QString &clipId) const
{
    const ClipList columns = columnList();
    const auto found = std::find_if(columns.cbegin(), columns.cend(),
                                    [&clipId](const auto &clip) { return clip && clip->clipId == clipId; });
    return found == columns.cend() ? nullptr : *found;
}

// Rows

QString JurvanDeliverPostViewController::agreementPrefix() const
{
    return m_agreementPlaceholder.isEmpty() ? JurvanDeliverViewController::agreementPrefix() : m_agreementPlaceholder;
}

// Builds rows by kind, and a row that is not built stays null, which is why the rest of the code
// checks each row before use. A post into a column, for example, gets column, tag, title, note,
// content and image rows, while a forum post gets content, images and vendors. A kind without a
// draft type gets just the agreement and the closing space.
void JurvanDeliverPostViewController::loadScrollSubviews()
{
    loadAgreementView();
    if (hasColumnRows(postType())) {
        loadColumnTextView();
        loadColumnTagTextView();
        loadTitleTextView();
        if (postType() == PostIntoColumn)
            loadNoteTextView();
    }
    if (draftTypeForPostType(postType()) >= 0) {
        loadHeaderViewWithTitle(QStringLiteral("内容"));
        loadContentTextView();
        loadImageTextView();
        if (postType() == Contribution)
            loadInsertContactView();
        if (postType() == ForumPost)
            loadVendorsView();
    }
    loadHeaderViewWithHeight(kRowHeight);
}

void JurvanDeliverPostViewController::viewDidLoad()
{
    JurvanDeliverViewController::viewDidLoad();
    // Must come before the column name is shown, because reading a draft or post may choose the
    // column.
    readOpeningWork();
    if (hasColumnRows(postType()))
        showColumnName();
    reloadColumnTagTextViewTexts();
}

// The first source that exists wins: a post, then a given draft, then the draft box. A new
// contribution reads none of them and starts blank.
void JurvanDeliverPostViewController::readOpeningWork()
{
    if (m_newContribute)
        return;
    if (m_post)
        readFromPost(m_post);
    else if (m_draft)
        readFromDraft(m_draft);
    else
        loadLastEditDraft();
}

void JurvanDeliverPostViewController::showColumnName()
{
    if (columnTextView() && m_postClip)
        columnTextView()->setText(m_postClip->name);
}

// Preselects the first valid tag of the column. A column that has tags but no valid one gives a
// null tag and an empty row that still shows the choose-a-tag placeholder, while a missing column
// or one without tags shows the no-tag placeholder.
void JurvanDeliverPostViewController::reloadColumnTagTextViewTexts()
{
    JVSDTextView *row = columnTagTextView();
    if (m_postClip && !tagsOf(*m_postClip).isEmpty()) {
        const auto tags = validTagsOf(*m_postClip);
        m_selectedTag = tags.isEmpty() ? nullptr : tags.first();
        if (row) {
            row->setText(m_selectedTag ? m_selectedTag->name : QString());
            row->placeHolderLable()->setText(ChooseTagPlaceholder);
        }
        return;
    }
    if (row) {
        row->setText(QString());
        row->placeHolderLable()->setText(NoTagPlaceholder);
    }
}

// Checking and building

void JurvanDeliverPostViewController::showValidationToast(const QString &text)
{
    showToast(view(), text);
}

// Stops at the first failure, so one toast shows at a time, in the order title, column, content.
bool JurvanDeliverPostViewController::isValidateTitleAndContent()
{
    if (postType() != ForumPost && (!titleTextView() || JVSDUtilities::isEmptyString(titleTextView()->text()))) {
        showValidationToast(NoTitleToast);
        return false;
    }
    // A post into a column is not held to this check; it may pass without a column.
    if ((postType() == Contribution || postType() == ColumnArticle) && m_clipId.isEmpty()) {
        showValidationToast(NoColumnToast);
        return false;
    }
    if (!contentTextView())
        return false;
    // Either text or at least one image is enough, so a post of pictures alone passes.
    if (!JVSDUtilities::isEmptyString(contentTextView()->text()) || !m_selectedDraftImages.isEmpty())
        return true;
    showValidationToast(EmptyContentToast);
    return false;
}

// Copies the rows and choices into a new draft and changes nothing on the screen. It must run
// before fileDraftAndLeave, which clears the images and the rows it reads.
JurvanDeliverPostViewController::DraftPtr JurvanDeliverPostViewController::constructDraft()
{
    auto made = std::make_shared<JurvanDraft>();
    if (titleTextView())
        made->title = titleTextView()->text();
    if (contentTextView())
        made->content = contentTextView()->text();
    made->time = QDateTime::currentDateTime();
    const pf::Location where = location().value_or(pf::Location());
    // Latitude, longitude and altitude with six decimals, so 31.2, 121.5 and 4 become
    // "31.200000,121.500000,4.000000". Without a location the fields come from a default
    // pf::Location. The reverse string, if there is one, follows as a fourth part after another
    // comma.
    made->locationgString = QStringLiteral("%1,%2,%3")
                                .arg(where.latitude, 0, 'f', 6)
                                .arg(where.longitude, 0, 'f', 6)
                                .arg(where.altitude, 0, 'f', 6);
    if (!reverseString().isEmpty())
        made->locationgString += QLatin1Char(',') + reverseString();
    // readFromDraft compares this id and refuses a draft made under another app id.
    made->appId = WelmAppInfoManager::defaultManager().appId();
    if (hasColumnRows(postType()) && m_postClip) {
        made->clipId = m_postClip->clipId;
        made->clipName = m_postClip->name;
        // The tag is written only along with a column, since it belongs to that column's list.
        if (m_selectedTag) {
            made->clipTagId = m_selectedTag->tagId;
            made->clipTagName = m_selectedTag->name;
        }
    }
    if (!m_selectedDraftImages.isEmpty())
        made->images = m_selectedDraftImages;
    // Vendor ids are joined with semicolons, so vendors 3 and 7 give "3;7". With none selected,
    // sharedString is left untouched.
    if (postType() == ForumPost && vendorsView() && !vendorsView()->selectedVendors().isEmpty()) {
        QStringList ids;
        for (const auto &vendor : vendorsView()->selectedVendors())
            ids.append(vendor->vendorId);
        made->sharedString = ids.join(QLatin1Char(';'));
    }
    const int type = draftTypeForPostType(postType());
    if (type >= 0)
        made->draftType = type;
    // Only whether a contact was attached is kept, not the contact itself; readFromDraft takes the
    // contact from the app status again.
    if (postType() == Contribution || postType() == PostIntoColumn)
        made->addContactCard = insertContactView() && insertContactView()->userContact();
    if (postType() == PostIntoColumn) {
        if (m_post)
            made->postId = m_post->postId;
        if (noteTextView())
            made->note = noteTextView()->text();
    }
    return made;
}

// Reading

void JurvanDeliverPostViewController::readFromDraft(const DraftPtr &draft)
{
    if (!draft || draft->appId != WelmAppInfoManager::defaultManager().appId()
        || draft->postStatus != DraftPostStatus::Kept)
        return;
    if (titleTextView())
        titleTextView()->setText(draft->title);
    if (contentTextView())
        contentTextView()->setText(draft->content);
    // A draft without an image list leaves the current images alone.
    if (draft->images) {
        m_selectedDraftImages = *draft->images;
        reloadImages();
    }
    if (hasColumnRows(postType())) {
        // The column is looked up by id in the current list, so one that is no longer offered is
        // not chosen and the earlier choice stands.
        if (!draft->clipId.isEmpty())
            if (auto column = columnWithId(draft->clipId)) {
                m_clipId = column->clipId;
                m_postClip = column;
            }
        if (!m_clipId.isEmpty() && m_postClip) {
            showColumnName();
            // Searches all the column's tags, not only the valid ones, so a draft's tag is found
            // even if it has since stopped being valid.
            const auto tags = tagsOf(*m_postClip);
            const auto match = std::find_if(tags.cbegin(), tags.cend(), [&draft](const auto &tag) {
                return tag && tag->tagId == draft->clipTagId;
            });
            if (match != tags.cend()) {
                m_selectedTag = *match;
                if (columnTagTextView())
                    columnTagTextView()->setText((*match)->name);
            }
        }
        if (noteTextView())
            noteTextView()->setText(draft->note);
        if (insertContactView())
            insertContactView()->setUserContact(draft->addContactCard ? JurvanAppStatus::sharedInstance().contribUserContact
                                                                      : nullptr);
    }
    // Set only once the draft has been accepted. From here on this draft counts as the one being
    // edited, so saving or sending replaces it and discarding removes it.
    m_readDraft = draft;
}

// Tries only the last draft of this kind; if readFromDraft refuses it, earlier ones are not tried.
void JurvanDeliverPostViewController::loadLastEditDraft()
{
    const auto drafts = draftArray();
    if (!drafts.isEmpty())
        readFromDraft(drafts.last());
}

// Starts a new work from an existing post by taking over its text and images. m_readDraft stays
// unset, so leaving removes no draft from the box.
void JurvanDeliverPostViewController::readFromPost(const std::shared_ptr<JurvanPost> &post)
{
    if (!post)
        return;
    if (contentTextView())
        contentTextView()->setText(post->postText);
    if (const auto ids = post->fetchImageIds(); ids && !ids->isEmpty()) {
        m_selectedDraftImages.clear();
        for (const QString &id : *ids) {
            // The draft image carries just the id of the post's picture; no picture data is copied
            // here.
            auto image = std::make_shared<JurvanDraftImage>();
            image->imageId = id;
            m_selectedDraftImages.append(image);
        }
        // Queued, so the grid is rebuilt once control is back in the event loop and not in the
        // middle of viewDidLoad. The guarded pointer covers a screen closed before then.
        QPointer<JurvanDeliverPostViewController> self(this);
        QMetaObject::invokeMethod(this, [self] {
            if (self)
                self->reloadImages();
        }, Qt::QueuedConnection);
    }
    // Offers the column used last time, saved by the column picker's callback, but only if it is
    // still in this kind's list.
    if (postType() == Contribution || postType() == ColumnArticle)
        if (const auto last = JurvanSDLibraryAccount::lastPostClip())
            if (auto column = columnWithId(last->clipId))
                setPostClip(column);
}

// Leaving

void JurvanDeliverPostViewController::navigationRightButtonTapped()
{
    if (!isValidateTitleAndContent())
        return;
    const DraftPtr made = constructDraft();
    // Observers receive the finished draft before it is filed and before the screen is cleared.
    pf::NotificationCenter::defaultCenter().post(JurvanDeliverViewControllerWillPostDraftNotification,
                                                 QVariant::fromValue(pf::CodingPtr(made)));
    // On disk before it is sent, so a kill during the upload still finds it in the box.
    fileDraftAndLeave(made);
    NewDraftPostManager::manager().addDraft(made);
}

// The shared way out for sending and saving: files the new draft, removes the one it replaces,
// then clears and closes the screen. The caller must have built the draft already, as the images
// and rows are emptied here.
void JurvanDeliverPostViewController::fileDraftAndLeave(const DraftPtr &made)
{
    DraftBox::fileDraft(made);
    // A read draft equal to the new one is left alone; only one that differs is removed as
    // outdated.
    if (m_readDraft && !(*m_readDraft == *made))
        DraftBox::removeDraft(m_readDraft);
    m_readDraft = nullptr;
    // Counted after both changes to the box, so the badge shows the number of drafts that remain.
    reloadBadgeNumberWithCount(quint64(draftArray().size()));
    resignFirstResponder();
    m_selectedDraftImages.clear();
    cleanupUI();
    dismiss();
}

void JurvanDeliverPostViewController::dismissWithSaveDraft()
{
    const DraftPtr made = constructDraft();
    // The Kept status is what lets readFromDraft open this draft again; without it the draft would
    // be refused.
    made->postStatus = DraftPostStatus::Kept;
    fileDraftAndLeave(made);
}

// Removes the draft the screen was opened with, if any. Work that was never filed has nothing to
// remove and goes with the screen.
void JurvanDeliverPostViewController::discardDraft()
{
    if (m_readDraft)
        DraftBox::removeDraft(m_readDraft);
    m_readDraft = nullptr;
    dismiss();
}

void JurvanDeliverPostViewController::navigationLeftButtonTapped()
{
    const bool hasTitle = titleTextView() && !JVSDUtilities::isEmptyString(titleTextView()->text());
    const bool hasContent = contentTextView() && !JVSDUtilities::isEmptyString(contentTextView()->text());
    // With no title, no text and no images there is nothing to keep, so the screen closes without
    // asking. A single image is enough to bring up the question.
    if (!hasTitle && !hasContent && m_selectedDraftImages.isEmpty()) {
        dismiss();
        return;
    }
    auto *sheet = new pf::ActionSheet(QString(), nullptr, QStringLiteral("取消"), QStringLiteral("删除草稿"),
                                      {QStringLiteral("保存草稿")});
    sheet->setTag(1);
    const int deleteIndex = sheet->destructiveButtonIndex();
    const int saveIndex = sheet->firstOtherButtonIndex();
    // The handler runs later, when the sheet closes, so it holds a guarded pointer in case the
    // controller has gone by then.
    QPointer<JurvanDeliverPostViewController> self(this);
    sheet->setDismissHandler([self, deleteIndex, saveIndex](int index) {
        if (!self)
            return;
        // Cancel matches neither index, so the screen stays open with everything in place.
        if (index == deleteIndex)
            self->discardDraft();
        else if (index == saveIndex)
            self->dismissWithSaveDraft();
    });
    sheet->showInView(view());
}

// Columns

void JurvanDeliverPostViewController::selectColumn()
{
    JurvanDeliverViewController::selectColumn();
    auto *picker = new ColumnPickerViewController;
    picker->setColumns(columnList());
    picker->setDelegate(this);
    picker->setSelectedClipId(m_clipId);
    presentViewController(picker, true);
}

void JurvanDeliverPostViewController::columnPickerViewControllerDidSelectedClip(ColumnPickerViewController *picker,
                                                                                const std::shared_ptr<JurvanClip> &clip)
{
    if (columnTextView() && clip)
        columnTextView()->setText(clip->name);
    // Must precede reloadColumnTagTextViewTexts, which reads the tags of m_postClip and would
    // otherwise show those of the previous column.
    setPostClip(clip);
    JurvanSDLibraryAccount::saveLastPostClip(clip);
    JurvanDeliverViewController::columnPickerViewControllerDidSelectedClip(picker, clip);
    reloadColumnTagTextViewTexts();
}

// Without a column the user is told to choose one first; a column without tags makes the tap do
// nothing.
void JurvanDeliverPostViewController::selectColumnTag()
{
    if (!m_postClip) {
        showToast(view(), ChooseColumnToast);
        return;
    }
    if (tagsOf(*m_postClip).isEmpty())
        return;
    JurvanDeliverViewController::selectColumnTag();
    auto *picker = new JurvanColumnTagPickerViewController(validTagsOf(*m_postClip));
    picker->setDelegate(this);
    picker->setSelectedTagId(m_selectedTag ? m_selectedTag->tagId : QString());
    presentViewController(picker, true);
}

void JurvanDeliverPostViewController::columnTagPickerViewControllerDidSelectedTag(JurvanColumnTagPickerViewController *picker,
                                                                                  const std::shared_ptr<JurvanClipTag> &tag)
{
    if (columnTagTextView() && tag)
        columnTagTextView()->setText(tag->name);
    m_selectedTag = tag;
    JurvanDeliverViewController::columnTagPickerViewControllerDidSelectedTag(picker, tag);
}

// Image grid

void JurvanDeliverPostViewController::reloadImages()
{
    reloadImageTextView();
    rearrangeScrollView();
}

// One item for each image plus the add button, capped at the maximum. If the maximum were 9, then
// 8 images would give 9 items, the last being the button, and 9 images would also give 9, with no
// button.
int JurvanDeliverPostViewController::gridItemCount() const
{
    return int(std::min<qsizetype>(m_selectedDraftImages.size() + 1, maxImageCount()));
}

// Images fill the indexes from 0 up to size - 1, so the first index past them is the add button.
bool JurvanDeliverPostViewController::isPlusItem(int index) const
{
    return index >= m_selectedDraftImages.size();
}

QSizeF JurvanDeliverPostViewController::imagePagingGridViewSize() const
{
    // Rounds up to whole rows. With no images the add button alone makes one row, and the height
    // comes to exactly kGridItemSide, because the gap below the last row is taken off.
    const int rows = (gridItemCount() + kGridColumns - 1) / kGridColumns;
    return QSizeF(285, rows * kGridPitch - (kGridPitch - kGridItemSide));
}

int JurvanDeliverPostViewController::pagingGridViewNumberOfPages(PagingGridView *)
{
    return 1;
}

int JurvanDeliverPostViewController::pagingGridViewNumberOfItems(PagingGridView *, int)
{
    return gridItemCount();
}

PagingGridViewItem *JurvanDeliverPostViewController::pagingGridViewItemAtIndexPath(PagingGridView *gridView,
                                                                                   const pf::IndexPath &indexPath)
{
    // The item may be a reused one that still shows another picture, so its frame and image are
    // set on every call.
    auto *item = qobject_cast<DraftImageItem *>(gridView->dequeueReusableItemWithReuseIdentifier(draftImageIdentifier));
    if (!item)
        item = new DraftImageItem(draftImageIdentifier);
    item->setFrame(QRectF(0, 0, kGridItemSide, kGridItemSide));
    if (isPlusItem(indexPath.row()))
        item->imageView()->setImage(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("post_add_image_button")));
    else
        UIImageViewJurvanDraftImage::setImageWithDraftImage(*item->imageView(), m_selectedDraftImages.at(indexPath.row()));
    return item;
}

std::optional<QPointF> JurvanDeliverPostViewController::pagingGridViewCenterInPageOfItemAtIndexPath(PagingGridView *,
                                                                                                   const pf::IndexPath &indexPath)
{
    // The remainder gives the column and the quotient the row, so index kGridColumns starts the
    // second row. Half a side is added because a centre is wanted, not a corner.
    const int i = indexPath.row();
    const qreal half = kGridItemSide / 2;
    return QPointF((i % kGridColumns) * kGridPitch + half, (i / kGridColumns) * kGridPitch + half);
}

void JurvanDeliverPostViewController::pagingGridViewDidSelectItemAtIndexPath(PagingGridView *,
                                                                             const pf::IndexPath &indexPath)
{
    if (isPlusItem(indexPath.row())) {
        showActionSheetForImagePicker();
        return;
    }
    // The browser gets its own list, so a deletion there reaches m_selectedDraftImages only
    // through imageDeleted.
    auto assets = std::make_shared<QList<PostSelectedImageBrowserViewController::ImageAsset>>();
    for (const auto &image : m_selectedDraftImages)
        assets->append(pf::CodingPtr(image));
    auto *browser = new PostSelectedImageBrowserViewController;
    browser->setImageAssets(assets);
    browser->setCurrentImageIndex(indexPath.row());
    auto &center = pf::NotificationCenter::defaultCenter();
    // Drops the observer left by an earlier tap, so a deletion is handled once however often the
    // browser has been opened.
    center.removeObserver(this, SelectedImageDeletedNotification);
    center.addObserver(this, SelectedImageDeletedNotification, [this](const pf::Notification &n) { imageDeleted(n); });
    m_browser = browser;
    browser->setHidesBottomBarWhenPushed(true);
    // Without a navigation controller nothing would take the browser over, so it is deleted here.
    if (pf::NavigationController *stack = hostNavigationController())
        stack->pushViewController(browser, true);
    else
        delete browser;
}

void JurvanDeliverPostViewController::imageDeleted(const pf::Notification &notification)
{
    // Only the browser opened last by this screen may change the images; a notification from
    // another sender is ignored.
    auto *browser = qobject_cast<PostSelectedImageBrowserViewController *>(notification.object().value<QObject *>());
    if (!browser || browser != m_browser || !browser->imageAssets())
        return;
    // Rebuilds the list from what the browser still holds, in its order, instead of removing by
    // index. Assets that are not draft images are skipped.
    QList<DraftImagePtr> kept;
    for (const auto &asset : *browser->imageAssets())
        if (const auto *record = std::get_if<pf::CodingPtr>(&asset))
            if (auto image = recordAs<JurvanDraftImage>(*record))
                kept.append(image);
    m_selectedDraftImages = kept;
    reloadImages();
}

// Camera and album

void JurvanDeliverPostViewController::imagePickerControllerDidFinishPicking(pf::ImagePickerController *picker,
                                                                            const QImage &picture)
{
    JurvanDeliverViewController::imagePickerControllerDidFinishPicking(picker, picture);
    if (picture.isNull())
        return;
    // A camera picture goes to the end of the chosen images, and it is also written to the photo
    // album, with the outcome of that write ignored.
    m_selectedDraftImages.append(JurvanDraftImage::withCameraImage(picture));
    reloadImages();
    pf::PhotoLibrary::writeImageToSavedPhotosAlbum(picture, this, [](const QUrl &, const auto &) {});
}

void JurvanDeliverPostViewController::presentImagePickerView()
{
    // The picker starts from the images already chosen, since its answer replaces the whole list.
    QList<pf::CodingPtr> copy;
    for (const auto &image : m_selectedDraftImages)
        copy.append(image);
    auto *picker = new JurvanMultiImagePickerViewController(quint64(maxImageCount()), copy);
    picker->setPickerDelegate(this);
    presentingHost()->presentViewController(picker, true);
}

void JurvanDeliverPostViewController::imagePickerViewControllerDidSelectWithImages(JurvanMultiImagePickerViewController *picker,
                                                                                   const QList<pf::CodingPtr> &images)
{
    QList<DraftImagePtr> picked;
    for (const auto &record : images)
        if (auto image = recordAs<JurvanDraftImage>(record))
            picked.append(image);
    // Replaces rather than appends: an image the picker does not hand back is no longer part of
    // the post.
    m_selectedDraftImages = picked;
    reloadImages();
    picker->dismissViewController(true);
}
