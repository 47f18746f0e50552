/*
 * Drives the editor for contributions, column articles, forum posts and posts put into a column.
 * The post kind decides which rows are made, and the rest of the code tests a row for null before
 * using it. On load the form is filled from a post, a given draft or the last stored one; on
 * leaving, constructDraft gathers the rows, the column choice and the pictures into a new draft.
 * That draft is filed and, when sent, handed to the upload queue. Column and tag state lives in
 * m_columns, pictures in m_pictures, and the stored draft is handled by m_draftFile.
 */
#include "ViewControllers/Forum/Contribute/JurvanDeliverPostViewController.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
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
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/ImagePicker/ImagePickerController.h"
#include "Platform/UI/NavigationController.h"
#include "UICommon/Input/JVSDTextView.h"
#include "UICommon/Scrolling/PagingGridView.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Forum/Contribute/JurvanInsertContactView.h"
#include "ViewControllers/Shared/ImagePicker/DeliverSheets.h"
#include "ViewControllers/Shared/Pickers/ColumnPickerViewController.h"
#include "ViewControllers/Shared/Pickers/JurvanColumnTagPickerViewController.h"
#include "ViewControllers/Shared/Share/JVSDVendorsView.h"

#include <QPointer>


// The drafts box asks for this class by a name string in editorClassForDraft, so a rename has to
// reach that string too.
JV_REGISTER_VIEW_CONTROLLER(JurvanDeliverPostViewController)

namespace {

// Null when the record is of another type, so a wrong record set by name counts as none.
template<typename T>
std::shared_ptr<T> recordAs(const pf::CodingPtr &record)
{
    return std::dynamic_pointer_cast<T>(record);
}

// Keeps two cases apart: no value means the form has no such row, an empty string means the row is
// there but blank.
std::optional<QString> textOf(const JVSDTextView *row)
{
    return row ? std::optional<QString>(row->text()) : std::nullopt;
}
} // namespace

JurvanDeliverPostViewController::JurvanDeliverPostViewController(const QString &nibName, QObject *parent)
    : JurvanDeliverViewController(nibName, parent),
      m_pictures(new FormPictureGrid(this, kDefaultMaxImageCount, FormPictureGrid::Picking::Album,
                                     [this] { resignFirstResponder(); }, [this] { reloadImages(); }))
{
    // A tab's root shows the sheet, the album and the browser on the application's stack, and
    // every edit stands behind the location gate.
    m_pictures->setHost({[this] { return isLocationServiceReachable(); }, [this] { return presentingHost(); },
                         [this] { return hostNavigationController(); }});
}

JurvanDeliverPostViewController::~JurvanDeliverPostViewController() = default;

// Properties set by name

pf::CodingPtr JurvanDeliverPostViewController::draftRecord() const
{
    return m_draft;
}

void JurvanDeliverPostViewController::setDraftRecord(const pf::CodingPtr &record)
{
    // The drafts box sets this before pushing the editor. A later change does not refill the form,
    // as the draft is read in viewDidLoad.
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
    return postClip();
}

void JurvanDeliverPostViewController::setPostClipRecord(const pf::CodingPtr &record)
{
    setPostClip(recordAs<JurvanClip>(record));
}

// Kinds

QList<JurvanDeliverPostViewController::DraftPtr> JurvanDeliverPostViewController::draftArray() const
{
    // Each kind has its own stored list, and a list that is not there yet counts as empty. The
    // badge count and the last draft to re-open both come from here.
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

JurvanDeliverPostViewController::ClipList JurvanDeliverPostViewController::columnList() const
{
    // A forum post takes no column, so it falls to the empty list; a contribution is offered other
    // columns than the two article kinds.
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

std::shared_ptr<JurvanClip> JurvanDeliverPostViewController::columnWithId(const QString &clipId) const
{
    return DeliverColumnChoice::columnWithId(columnList(), clipId);
}

// Rows

QString JurvanDeliverPostViewController::agreementPrefix() const
{
    return m_agreementPlaceholder.isEmpty() ? JurvanDeliverViewController::agreementPrefix() : m_agreementPlaceholder;
}

void JurvanDeliverPostViewController::loadScrollSubviews()
{
    loadAgreementView();
    // Title and note rows come only with the column rows, contact and vendors rows only with the
    // content rows. A new kind that wants one of them needs the enclosing block as well.
    const DeliverPostKind kind = postKind();
    if (kind.hasColumnRows()) {
        loadColumnRows();
        loadTitleTextView();
        if (kind.hasNoteRow())
            loadNoteTextView();
    }
    if (kind.hasContentRows()) {
        loadHeaderViewWithTitle(QStringLiteral("内容"));
        loadContentTextView();
        loadImageTextView();
        if (kind.hasContactRow())
            loadInsertContactView();
        if (kind.hasVendorsRow())
            loadVendorsView();
    }
    loadHeaderViewWithHeight(kRowHeight);
}

void JurvanDeliverPostViewController::loadColumnRows()
{
    loadColumnTextView();
    loadColumnTagTextView();
}

// The order matters: the base class loads first, then the opening work fills the rows, then the
// column and tag texts follow from the choice this leaves. readFromPost sets a column without
// writing its name, so showColumnName must come after it.
void JurvanDeliverPostViewController::viewDidLoad()
{
    JurvanDeliverViewController::viewDidLoad();
    readOpeningWork();
    if (postKind().hasColumnRows())
        showColumnName();
    reloadColumnTagTextViewTexts();
}

void JurvanDeliverPostViewController::readOpeningWork()
{
    // One source at most is read, so a post and a draft are never mixed in the form.
    switch (DeliverDraftFile::openingWork(m_newContribute, m_post != nullptr, m_draft != nullptr)) {
    case DeliverDraftFile::Opening::Nothing:
        break;
    case DeliverDraftFile::Opening::Post:
        readFromPost(m_post);
        break;
    case DeliverDraftFile::Opening::Draft:
        readFromDraft(m_draft);
        break;
    case DeliverDraftFile::Opening::LastDraft:
        loadLastEditDraft();
        break;
    }
}

void JurvanDeliverPostViewController::showColumnName()
{
    if (columnTextView() && postClip())
        columnTextView()->setText(postClip()->name);
}

void JurvanDeliverPostViewController::reloadColumnTagTextViewTexts()
{
    // offerFirstTag is called before the selected tag is read, and its answer also picks the
    // placeholder. Without tags the row is emptied, so a tag name from an earlier column does not
    // stay.
    const bool hasTags = m_columns.offerFirstTag();
    if (JVSDTextView *row = columnTagTextView()) {
        row->setText(hasTags && selectedTag() ? selectedTag()->name : QString());
        row->placeHolderLable()->setText(DeliverColumnChoice::tagPlaceholder(hasTags));
    }
}

// Checking and building

void JurvanDeliverPostViewController::showValidationToast(const QString &text)
{
    showToast(view(), text);
}

// The one snapshot that both the check before sending and the question about edits on leaving work
// from. A form without a title row, with blank content and two pictures, gives no title value, an
// empty content string, the column id and 2.
DeliverFormCheck::Fields JurvanDeliverPostViewController::formFields() const
{
    return {textOf(titleTextView()), textOf(contentTextView()), clipId(), m_pictures->pictures().size()};
}

bool JurvanDeliverPostViewController::isValidateTitleAndContent()
{
    const DeliverFormCheck::Result result = DeliverFormCheck::check(postKind(), formFields());
    // A null string means there is nothing to tell the user. The return value depends on the
    // result alone, not on whether a toast was shown.
    if (const QString toast = DeliverFormCheck::toastFor(result); !toast.isNull())
        showValidationToast(toast);
    return result == DeliverFormCheck::Result::Passes;
}

// Makes a fresh draft each time and leaves the one that was read unchanged. Fields whose row or
// choice is absent keep their defaults. It reads the live form, so it must run before
// fileDraftAndLeave empties the pictures.
JurvanDeliverPostViewController::DraftPtr JurvanDeliverPostViewController::constructDraft()
{
    auto made = std::make_shared<JurvanDraft>();
    if (titleTextView())
        made->title = titleTextView()->text();
    if (contentTextView())
        made->content = contentTextView()->text();
    made->time = QDateTime::currentDateTime();
    made->locationgString = DeliverDraftFile::locationText(location(), reverseString());
    made->appId = WelmAppInfoManager::defaultManager().appId();
    const DeliverPostKind kind = postKind();
    // A tag is stored only along with its column.
    if (kind.hasColumnRows() && postClip()) {
        made->clipId = postClip()->clipId;
        made->clipName = postClip()->name;
        if (const auto &tag = selectedTag()) {
            made->clipTagId = tag->tagId;
            made->clipTagName = tag->name;
        }
    }
    // Without pictures the images stay unset, and readFromDraft then leaves the grid as it is.
    if (!m_pictures->pictures().isEmpty())
        made->images = selectedDraftImages();
    // The ids are joined by semicolons in the order of selection list: vendors "a" and "b" give
    // "a;b". With none selected the string is left alone.
    if (kind.hasVendorsRow() && vendorsView() && !vendorsView()->selectedVendors().isEmpty()) {
        QStringList ids;
        for (const auto &vendor : vendorsView()->selectedVendors())
            ids.append(vendor->vendorId);
        made->sharedString = ids.join(QLatin1Char(';'));
    }
    if (kind.hasContentRows())
        made->draftType = kind.draftType();
    // Only a yes or no is kept, not the contact itself; readFromDraft looks the contact up again.
    if (kind.carriesContactCard())
        made->addContactCard = insertContactView() && insertContactView()->userContact();
    if (kind.hasNoteRow()) {
        // Links the draft to the post the form was opened with.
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
    // A draft that fails this check for the running app leaves the form untouched and is not
    // recorded in m_draftFile.
    if (!DeliverDraftFile::isReadable(draft, WelmAppInfoManager::defaultManager().appId()))
        return;
    if (titleTextView())
        titleTextView()->setText(draft->title);
    if (contentTextView())
        contentTextView()->setText(draft->content);
    if (draft->images)
        m_pictures->setPictures(QList<pf::CodingPtr>(draft->images->cbegin(), draft->images->cend()));
    if (postKind().hasColumnRows()) {
        // The saved ids are looked up among the columns on offer now. If nothing is restored, the
        // column row keeps its text; the tag name is written only when the tag came back too,
        // which is also what allows selectedTag() to be dereferenced.
        const auto restored = m_columns.restore(draft->clipId, draft->clipTagId, columnList());
        if (restored != DeliverColumnChoice::Restored::Nothing)
            showColumnName();
        if (restored == DeliverColumnChoice::Restored::ColumnAndTag && columnTagTextView())
            columnTagTextView()->setText(selectedTag()->name);
        if (noteTextView())
            noteTextView()->setText(draft->note);
        // The draft holds just the flag, so the card shows the contact currently in the app
        // status, which may differ from the one chosen when the draft was made.
        if (insertContactView())
            insertContactView()->setUserContact(draft->addContactCard ? JurvanAppStatus::sharedInstance().contribUserContact
                                                                      : nullptr);
    }
    // Recorded so that m_draftFile, which later files or discards, knows which stored draft this
    // form came from.
    m_draftFile.setReadDraft(draft);
}

void JurvanDeliverPostViewController::loadLastEditDraft()
{
    // With no stored drafts the form stays blank.
    const auto drafts = draftArray();
    if (!drafts.isEmpty())
        readFromDraft(drafts.last());
}

void JurvanDeliverPostViewController::readFromPost(const std::shared_ptr<JurvanPost> &post)
{
    if (!post)
        return;
    if (contentTextView())
        contentTextView()->setText(post->postText);
    // A post without image ids, or with an empty list, skips the pictures. Two ids give two
    // picture records that carry nothing but their id.
    if (const auto ids = post->fetchImageIds(); ids && !ids->isEmpty()) {
        QList<pf::CodingPtr> images;
        for (const QString &id : *ids) {
            auto image = std::make_shared<JurvanDraftImage>();
            image->imageId = id;
            images.append(image);
        }
        m_pictures->keepPictures(images);
        QPointer<JurvanDeliverPostViewController> self(this);
        // The reload is queued, so it runs from the event loop after the current loading has
        // returned. The editor may be gone by then, hence the QPointer.
        QMetaObject::invokeMethod(this, [self] {
            if (self)
                self->reloadImages();
        }, Qt::QueuedConnection);
    }
    // The last used column is looked up by id in the current list, so one no longer on offer is
    // not chosen. viewDidLoad writes its name into the row afterwards.
    if (postKind().takesLastColumn())
        if (const auto last = JurvanSDLibraryAccount::lastPostClip())
            if (auto column = columnWithId(last->clipId))
                setPostClip(column);
}

// Leaving

void JurvanDeliverPostViewController::navigationRightButtonTapped()
{
    // The check has already shown its toast when it fails; no draft is made and the form stays
    // open.
    if (!isValidateTitleAndContent())
        return;
    const DraftPtr made = constructDraft();
    // The drafts box appends its row on this notification, so it has to go out before addDraft
    // starts the progress reports the box matches to rows.
    pf::NotificationCenter::defaultCenter().post(JurvanDeliverViewControllerWillPostDraftNotification,
                                                 QVariant::fromValue(pf::CodingPtr(made)));
    // On disk before it is sent, so a kill during the upload still finds it in the box.
    fileDraftAndLeave(made);
    NewDraftPostManager::manager().addDraft(made);
}

// Shared end of sending and keeping. The badge is counted after filing, so it reflects the list as
// filing left it, and the pictures are emptied only once the draft holds its own list.
void JurvanDeliverPostViewController::fileDraftAndLeave(const DraftPtr &made)
{
    m_draftFile.file(made);
    reloadBadgeNumberWithCount(quint64(draftArray().size()));
    resignFirstResponder();
    m_pictures->keepPictures({});
    cleanupUI();
    dismiss();
}

void JurvanDeliverPostViewController::dismissWithSaveDraft()
{
    // There is no form check here, so an incomplete draft can be kept. The status is set before
    // filing so that it is stored with the draft, and the queue is not involved.
    const DraftPtr made = constructDraft();
    made->postStatus = DraftPostStatus::Kept;
    willKeepDraft(made);
    fileDraftAndLeave(made);
}

void JurvanDeliverPostViewController::discardDraft()
{
    m_draftFile.discard();
    dismiss();
}

void JurvanDeliverPostViewController::navigationLeftButtonTapped()
{
    // Without edits the screen closes with no question. Otherwise the sheet gets two callbacks in
    // a fixed order, discard and then keep; swapping them would throw away work the user chose to
    // save.
    if (!DeliverFormCheck::hasEdits(formFields())) {
        dismiss();
        return;
    }
    DeliverSheets::showLeave(
        view(), this, [this] { discardDraft(); }, [this] { dismissWithSaveDraft(); });
}

// Columns

void JurvanDeliverPostViewController::selectColumn()
{
    JurvanDeliverViewController::selectColumn();
    auto *picker = new ColumnPickerViewController;
    picker->setColumns(columnList());
    picker->setDelegate(this);
    picker->setSelectedClipId(clipId());
    presentViewController(picker, true);
}

void JurvanDeliverPostViewController::columnPickerViewControllerDidSelectedClip(ColumnPickerViewController *picker,
                                                                                const std::shared_ptr<JurvanClip> &clip)
{
    if (columnTextView() && clip)
        columnTextView()->setText(clip->name);
    // The column is set before the tag texts are reloaded, because those depend on the column's
    // tags. Saving it as the last column lets readFromPost offer it next time.
    setPostClip(clip);
    JurvanSDLibraryAccount::saveLastPostClip(clip);
    JurvanDeliverViewController::columnPickerViewControllerDidSelectedClip(picker, clip);
    reloadColumnTagTextViewTexts();
}

void JurvanDeliverPostViewController::selectColumnTag()
{
    // Without a column the user is told to choose one first; a column with nothing to pick from is
    // ignored silently. Only Pick goes on, so postClip() can be dereferenced below.
    switch (m_columns.tagPick()) {
    case DeliverColumnChoice::TagPick::NeedsColumn:
        showToast(view(), ChooseColumnToast);
        return;
    case DeliverColumnChoice::TagPick::NothingToPick:
        return;
    case DeliverColumnChoice::TagPick::Pick:
        break;
    }
    JurvanDeliverViewController::selectColumnTag();
    auto *picker = new JurvanColumnTagPickerViewController(postClip()->validTags().value_or(QList<std::shared_ptr<JurvanClipTag>>()));
    picker->setDelegate(this);
    picker->setSelectedTagId(selectedTag() ? selectedTag()->tagId : QString());
    presentViewController(picker, true);
}

void JurvanDeliverPostViewController::columnTagPickerViewControllerDidSelectedTag(JurvanColumnTagPickerViewController *picker,
                                                                                  const std::shared_ptr<JurvanClipTag> &tag)
{
    if (columnTagTextView() && tag)
        columnTagTextView()->setText(tag->name);
    setSelectedTag(tag);
    JurvanDeliverViewController::columnTagPickerViewControllerDidSelectedTag(picker, tag);
}

// Image grid: the shared picture grid's, drawn in the editor's grid row.

QList<JurvanDeliverPostViewController::DraftImagePtr> JurvanDeliverPostViewController::selectedDraftImages() const
{
    // Records that are not draft images are skipped, so three pictures of which one is another
    // type give a list of two.
    QList<DraftImagePtr> images;
    for (const pf::CodingPtr &picture : m_pictures->pictures())
        if (auto image = recordAs<JurvanDraftImage>(picture))
            images.append(image);
    return images;
}

void JurvanDeliverPostViewController::setSelectedDraftImages(const QList<DraftImagePtr> &images)
{
    m_pictures->keepPictures(QList<pf::CodingPtr>(images.cbegin(), images.cend()));
}

// Passed to the picture grid as its change callback. The image row is reloaded before the rows are
// arranged, so the layout works with its new content.
void JurvanDeliverPostViewController::reloadImages()
{
    reloadImageTextView();
    rearrangeScrollView();
}

QSizeF JurvanDeliverPostViewController::imagePagingGridViewSize() const
{
    // The size comes from the same object that supplies the pages and items below, so the row and
    // its content agree.
    return m_pictures->gridSize();
}

int JurvanDeliverPostViewController::pagingGridViewNumberOfPages(PagingGridView *gridView)
{
    return m_pictures->pagingGridViewNumberOfPages(gridView);
}

int JurvanDeliverPostViewController::pagingGridViewNumberOfItems(PagingGridView *gridView, int page)
{
    return m_pictures->pagingGridViewNumberOfItems(gridView, page);
}

PagingGridViewItem *JurvanDeliverPostViewController::pagingGridViewItemAtIndexPath(PagingGridView *gridView,
                                                                                   const pf::IndexPath &indexPath)
{
    return m_pictures->pagingGridViewItemAtIndexPath(gridView, indexPath);
}

std::optional<QPointF> JurvanDeliverPostViewController::pagingGridViewCenterInPageOfItemAtIndexPath(PagingGridView *gridView,
                                                                                                   const pf::IndexPath &indexPath)
{
    return m_pictures->pagingGridViewCenterInPageOfItemAtIndexPath(gridView, indexPath);
}

void JurvanDeliverPostViewController::pagingGridViewDidSelectItemAtIndexPath(PagingGridView *gridView,
                                                                             const pf::IndexPath &indexPath)
{
    m_pictures->pagingGridViewDidSelectItemAtIndexPath(gridView, indexPath);
}

void JurvanDeliverPostViewController::imagePickerControllerDidFinishPicking(pf::ImagePickerController *picker,
                                                                            const QImage &picture)
{
    // Picker results go to the grid's own sources object, so pictures reach the form by one path.
    m_pictures->sources()->imagePickerControllerDidFinishPicking(picker, picture);
}
