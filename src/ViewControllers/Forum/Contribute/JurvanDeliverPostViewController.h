#pragma once

#include "Platform/Foundation/Coding.h"
#include "ViewControllers/Forum/Contribute/DeliverDraftFile.h"
#include "ViewControllers/Forum/Contribute/DeliverFormCheck.h"
#include "ViewControllers/Forum/Contribute/DeliverNotifications.h"
#include "ViewControllers/Forum/Contribute/JurvanDeliverViewController.h"
#include "ViewControllers/Shared/FormPictures/FormPictureGrid.h"
#include "ViewControllers/Shared/Pickers/DeliverColumnChoice.h"

#include <QImage>
#include <QList>
#include <QString>

#include <memory>

class JurvanClip;
class JurvanClipTag;
class JurvanDraft;
class JurvanDraftImage;
class JurvanPost;

namespace pf {
class ImagePickerController;
} // namespace pf

// Posted with the draft an editor hands to the upload queue.

// The editor of contributions, articles in the user's columns, forum posts and forum posts
// published into a column: the rows of the kind, checked, turned into a draft and handed to the
// upload queue, or kept as a draft. A draft read back stays in its list until the editor files
// its replacement (sent or kept) or the user deletes it. The checks are DeliverFormCheck's, the
// column choice DeliverColumnChoice's, the read draft DeliverDraftFile's, the pictures the shared
// FormPictureGrid's (shown in the editor's grid row); the screen fills and reads the rows.
class JurvanDeliverPostViewController : public JurvanDeliverViewController
{
    Q_OBJECT
    Q_PROPERTY(pf::CodingPtr draft READ draftRecord WRITE setDraftRecord)
    Q_PROPERTY(pf::CodingPtr post READ postRecord WRITE setPostRecord)
    Q_PROPERTY(pf::CodingPtr postClip READ postClipRecord WRITE setPostClipRecord)
    Q_PROPERTY(bool newContribute READ newContribute WRITE setNewContribute)
    Q_PROPERTY(QString agreementPlaceholder READ agreementPlaceholder WRITE setAgreementPlaceholder)
    Q_PROPERTY(QString succeedMessage MEMBER m_succeedMessage)
    Q_PROPERTY(QString failedMessage MEMBER m_failedMessage)
    Q_PROPERTY(QString authorizeMessage MEMBER m_authorizeMessage)

public:
    using DraftImagePtr = std::shared_ptr<JurvanDraftImage>;
    using DraftPtr = std::shared_ptr<JurvanDraft>;
    using ClipList = QList<std::shared_ptr<JurvanClip>>;

    static inline const QString NoTitleToast = DeliverFormCheck::NoTitleToast;
    static inline const QString NoColumnToast = DeliverFormCheck::NoColumnToast;
    static inline const QString EmptyContentToast = DeliverFormCheck::EmptyContentToast;
    static inline const QString ChooseColumnToast = QStringLiteral("请选择一个栏目");
    static inline const QString NoTagPlaceholder = DeliverColumnChoice::NoTagPlaceholder;
    static inline const QString ChooseTagPlaceholder = DeliverColumnChoice::ChooseTagPlaceholder;
    static constexpr qreal kGridItemSide = FormPictureRules::kItemSide;
    static constexpr qreal kGridPitch = FormPictureRules::kPitch;
    static constexpr int kGridColumns = FormPictureRules::kColumns;

    explicit JurvanDeliverPostViewController(const QString &nibName = {}, QObject *parent = nullptr);
    ~JurvanDeliverPostViewController() override;

    QList<DraftImagePtr> selectedDraftImages() const;
    void setSelectedDraftImages(const QList<DraftImagePtr> &images);
    const QString &clipId() const { return m_columns.clipId(); }
    const std::shared_ptr<JurvanClip> &postClip() const { return m_columns.clip(); }
    // A different column also becomes the column id.
    void setPostClip(const std::shared_ptr<JurvanClip> &clip) { m_columns.setClip(clip); }
    const std::shared_ptr<JurvanClipTag> &selectedTag() const { return m_columns.tag(); }
    const std::shared_ptr<JurvanPost> &post() const { return m_post; }
    void setPost(const std::shared_ptr<JurvanPost> &post) { m_post = post; }
    const DraftPtr &draft() const { return m_draft; }
    void setDraft(const DraftPtr &draft) { m_draft = draft; }
    bool newContribute() const { return m_newContribute; }
    void setNewContribute(bool empty) { m_newContribute = empty; }
    const QString &agreementPlaceholder() const { return m_agreementPlaceholder; }
    void setAgreementPlaceholder(const QString &prefix) { m_agreementPlaceholder = prefix; }
    // The stored draft the form was filled from, replaced when the editor files a draft.
    const DraftPtr &readDraft() const { return m_draftFile.readDraft(); }

    int maxImageCount() const override { return kDefaultMaxImageCount; }
    // The drafts list of the kind; empty for a kind without one.
    QList<DraftPtr> draftArray() const;
    // The columns the kind may post to.
    virtual ClipList columnList() const;
    // The draft type of the kind's drafts; -1 for a kind without drafts.
    static int draftTypeForPostType(int postType) { return DeliverPostKind(postType).draftType(); }

    // Checks in order, each failure with its toast: title, column, content or pictures.
    bool isValidateTitleAndContent();
    virtual DraftPtr constructDraft();
    // Only a kept draft of this application; the draft stays listed.
    virtual void readFromDraft(const DraftPtr &draft);
    void loadLastEditDraft();
    void readFromPost(const std::shared_ptr<JurvanPost> &post);
    void reloadColumnTagTextViewTexts();

    void navigationLeftButtonTapped() override;
    // Publishes: the draft is filed (replacing the one read), handed to the queue, the form
    // emptied and the editor closed (a tab root stays, emptied).
    void navigationRightButtonTapped() override;
    void dismissWithSaveDraft() override;
    // Leaves without keeping the edits; a draft read into the form is deleted.
    void discardDraft();

    void selectColumn() override;
    void selectColumnTag() override;

    QSizeF imagePagingGridViewSize() const override;
    int pagingGridViewNumberOfPages(PagingGridView *gridView) override;
    int pagingGridViewNumberOfItems(PagingGridView *gridView, int page) override;
    PagingGridViewItem *pagingGridViewItemAtIndexPath(PagingGridView *gridView, const pf::IndexPath &indexPath) override;
    std::optional<QPointF> pagingGridViewCenterInPageOfItemAtIndexPath(PagingGridView *gridView,
                                                                       const pf::IndexPath &indexPath) override;
    void pagingGridViewDidSelectItemAtIndexPath(PagingGridView *gridView, const pf::IndexPath &indexPath) override;

    // A camera photo gets its draft file at once and goes to the saved-photos album too.
    void imagePickerControllerDidFinishPicking(pf::ImagePickerController *picker, const QImage &picture);
    void columnPickerViewControllerDidSelectedClip(ColumnPickerViewController *picker,
                                                   const std::shared_ptr<JurvanClip> &clip) override;
    void columnTagPickerViewControllerDidSelectedTag(JurvanColumnTagPickerViewController *picker,
                                                     const std::shared_ptr<JurvanClipTag> &tag) override;

protected:
    void viewDidLoad() override;
    // The kind's rows, the column rows by loadColumnRows().
    void loadScrollSubviews() override;
    // The column and sub-column rows.
    virtual void loadColumnRows();
    QString agreementPrefix() const override;
    // Reads the post, the draft handed in or the last kept draft, unless starting empty.
    void readOpeningWork();
    // Files the draft built from the form (replacing the one read) and closes.
    void fileDraftAndLeave(const DraftPtr &draft);
    // A draft the user keeps is about to be filed.
    virtual void willKeepDraft(const DraftPtr &draft) { (void)draft; }
    void setSelectedTag(const std::shared_ptr<JurvanClipTag> &tag) { m_columns.setTag(tag); }
    void setClipId(const QString &clipId) { m_columns.setClipId(clipId); }
    // The column of the list with that id, if any.
    std::shared_ptr<JurvanClip> columnWithId(const QString &clipId) const;
    void showValidationToast(const QString &text);
    void reloadImages();

private:
    pf::CodingPtr draftRecord() const;
    void setDraftRecord(const pf::CodingPtr &record);
    pf::CodingPtr postRecord() const;
    void setPostRecord(const pf::CodingPtr &record);
    pf::CodingPtr postClipRecord() const;
    void setPostClipRecord(const pf::CodingPtr &record);
    void showColumnName();
    DeliverFormCheck::Fields formFields() const;

    FormPictureGrid *m_pictures;
    DeliverColumnChoice m_columns;
    std::shared_ptr<JurvanPost> m_post;
    DraftPtr m_draft;
    DeliverDraftFile m_draftFile;
    bool m_newContribute = false;
    QString m_agreementPlaceholder;
    QString m_succeedMessage;
    QString m_failedMessage;
    QString m_authorizeMessage;
};
