#pragma once

#include "Platform/Device/Location.h"
#include "Platform/Device/LocationManagerDelegate.h"
#include "Platform/Foundation/Notification.h"
#include "Platform/UI/Controls/AlertView.h"
#include "UICommon/Input/JVSDTextView.h"
#include "UICommon/Scrolling/PagingGridView.h"
#include "UICommon/Scrolling/PagingGridViewDataSource.h"
#include "UICommon/Scrolling/PagingGridViewDelegate.h"
#include "ViewControllers/BaseViewController/JurvanScrollViewController.h"
#include "ViewControllers/BaseViewController/KeyboardFollower.h"
#include "ViewControllers/Forum/Contribute/DeliverFormRows.h"
#include "ViewControllers/Forum/Contribute/DeliverPostKind.h"
#include "ViewControllers/Forum/Contribute/JurvanInsertContactView.h"
#include "ViewControllers/Shared/Pickers/ColumnPickerViewControllerDelegate.h"
#include "ViewControllers/Shared/Pickers/JurvanColumnTagPickerViewControllerDelegate.h"
#include "ViewControllers/Shared/Share/JVSDVendorsView.h"
#include "ViewControllers/Shared/Share/JVSDVendorsViewDelegate.h"

#include <QPointer>
#include <QSizeF>
#include <QString>

#include <memory>
#include <optional>

namespace pf {
class LocationManager;
class TapGestureRecognizer;
} // namespace pf

// The common base of the post editors: the form rows they stack in their own order, the
// location gate in front of every edit, the keyboard, the image grid row (the editors fill it),
// the share-to row and the contact row. It holds no draft and publishes nothing; the
// editors build their drafts from the rows. What the kind of post decides is DeliverPostKind's.
class JurvanDeliverViewController : public JurvanScrollViewController,
                                    public ColumnPickerViewControllerDelegate,
                                    public JurvanColumnTagPickerViewControllerDelegate,
                                    public PagingGridViewDataSource,
                                    public PagingGridViewDelegate,
                                    public pf::LocationManagerDelegate,
                                    public JVSDVendorsViewDelegate
{
    Q_OBJECT
    Q_PROPERTY(int postType READ postType WRITE setPostType)

public:
    using PostType = DeliverPostKind::Type;
    using enum DeliverPostKind::Type;

    static inline const QString LocationAlertTitle = QStringLiteral("发帖时必须提供地理位置信息");
    static inline const QString LocationServicesOffMessage = QStringLiteral("请到设置->隐私中开启定位服务");
    static inline const QString LocationNotAllowedMessage =
        QStringLiteral("请到设置->隐私->定位服务中允许本应用获取位置信息后继续");
    static constexpr int kDefaultMaxImageCount = 9;
    static constexpr qreal kContactRowHeight = DeliverFormRows::kContactRowHeight;

    explicit JurvanDeliverViewController(const QString &nibName = {}, QObject *parent = nullptr);
    ~JurvanDeliverViewController() override;

    int postType() const { return m_postType; }
    void setPostType(int type) { m_postType = type; }
    DeliverPostKind postKind() const { return DeliverPostKind(m_postType); }
    virtual int maxImageCount() const { return kDefaultMaxImageCount; }

    JVSDTextView *columnTextView() const { return m_columnTextView; }
    JVSDTextView *columnTagTextView() const { return m_columnTagTextView; }
    JVSDTextView *titleTextView() const { return m_titleTextView; }
    JVSDTextView *imageTextView() const { return m_imageTextView; }
    PagingGridView *imagePagingGridView() const { return m_imagePagingGridView; }
    JVSDTextView *contentTextView() const { return m_contentTextView; }
    JVSDTextView *noteTextView() const { return m_noteTextView; }
    JVSDTextView *editingTextView() const { return m_editingTextView; }
    JVSDVendorsView *vendorsView() const { return m_vendorsView; }
    JurvanInsertContactView *insertContactView() const { return m_insertContactView; }
    pf::LocationManager *locationManager() const { return m_locationManager; }
    const std::optional<pf::Location> &location() const { return m_location; }
    const QString &reverseString() const { return m_reverseString; }
    bool addedObserver() const { return m_addedObserver; }
    // The location alert on screen (the last one shown), if any.
    pf::AlertView *locationAlert() const { return m_locationAlert; }

    // Passes without asking when posts carry no location; otherwise only with location
    // services on and the application always authorised (an alert says what is missing).
    bool isLocationServiceReachable();
    // Empties the title and content rows and rebuilds the image grid.
    void cleanupUI();
    void scrollViewTapped();
    // The contact card editor over the stored card.
    void performUserContactEdit();
    virtual void selectColumn();
    virtual void selectColumnTag();
    // The contact card editor's reports.
    void addUserContact(const pf::Notification &notification);
    void deleteUserContact();
    // Registers the contact notifications once.
    void addObservers();
    // The "分享到" block: a header with the title (none when empty) over a band holding the row.
    pf::View *vendorsContainerWithOrigin(const QPointF &origin, const QString &title);
    JurvanInsertContactView *insertContactViewWithOrigin(const QPointF &origin, const QString &placeholder);
    virtual QSizeF imagePagingGridViewSize() const { return QSizeF(320, 60); }
    // The editors call it with the size of their drafts list; nothing on screen shows it.
    void reloadBadgeNumberWithCount(quint64 count) { (void)count; }
    void reloadImageTextView();
    void fetchUserContact();
    bool resignFirstResponder();

    virtual void dismissWithSaveDraft() {}

    // Text rows.
    bool jurvanTextViewShouldBeginEditing(JVSDTextView *textView) override;
    void jurvanTextViewDidReturn(JVSDTextView *textView) override;
    void jurvantextViewDidEndEditing(JVSDTextView *textView) override;
    void jurvanTextViewWillMoveTo(JVSDTextView *textView, const QRectF &frame, double duration) override;
    void jurvanTextViewDidMoveTo(JVSDTextView *textView, const QRectF &frame, double duration) override;
    void scrollViewWillBeginDragging(pf::ScrollView *scrollView) override;

    // Pickers: the base only dismisses them.
    void columnPickerViewControllerShouldDismiss(ColumnPickerViewController *picker) override;
    void columnPickerViewControllerDidSelectedClip(ColumnPickerViewController *picker,
                                                   const std::shared_ptr<JurvanClip> &clip) override;
    void columnTagPickerViewControllerShouldDismiss(JurvanColumnTagPickerViewController *picker) override;
    void columnTagPickerViewControllerDidSelectedTag(JurvanColumnTagPickerViewController *picker,
                                                     const std::shared_ptr<JurvanClipTag> &tag) override;

    // Grid defaults: empty.
    int pagingGridViewNumberOfPages(PagingGridView *gridView) override;
    int pagingGridViewNumberOfItems(PagingGridView *gridView, int page) override;
    PagingGridViewItem *pagingGridViewItemAtIndexPath(PagingGridView *gridView, const pf::IndexPath &indexPath) override;
    std::optional<QPointF> pagingGridViewCenterInPageOfItemAtIndexPath(PagingGridView *gridView,
                                                                       const pf::IndexPath &indexPath) override;

    void locationManagerDidUpdateLocations(pf::LocationManager *manager, const QList<pf::Location> &locations) override;

    QList<std::shared_ptr<JurvanVendor>> vendorsForVendorsView(JVSDVendorsView *view) override;
    void vendorsViewDidSelectUnbindedVendor(JVSDVendorsView *view, const std::shared_ptr<JurvanVendor> &vendor) override;
    bool vendorsViewShouldBeginSelection(JVSDVendorsView *view) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void loadScrollView() override;

    // The terms line, its prefix by the kind of post.
    virtual QString agreementPrefix() const;
    void loadAgreementView();
    void loadColumnTextView();
    void loadColumnTagTextView();
    void loadTitleTextView();
    void loadImageTextView();
    void loadContentTextView();
    void loadVendorsView();
    void loadInsertContactView();
    void loadNoteTextView();
    // Hook run once at the end of addObservers().
    virtual void appendingObservers() {}

    // The root stack when the editor is the root of a tab, else its own stack.
    pf::NavigationController *hostNavigationController() const;
    // Where the editor presents: the root stack for a tab root, else itself.
    pf::ViewController *presentingHost();
    static void showToast(pf::View *view, const QString &text);

private:
    void showLocationAlert(const QString &message);
    void startEditing(JVSDTextView *textView);
    void endEditing();

    int m_postType = Contribution;
    QPointer<JVSDTextView> m_columnTextView;
    QPointer<JVSDTextView> m_columnTagTextView;
    QPointer<JVSDTextView> m_titleTextView;
    QPointer<JVSDTextView> m_imageTextView;
    QPointer<PagingGridView> m_imagePagingGridView;
    QPointer<JVSDTextView> m_contentTextView;
    QPointer<JVSDTextView> m_noteTextView;
    QPointer<JVSDTextView> m_editingTextView;
    KeyboardFollower m_keyboard;
    QPointer<JVSDVendorsView> m_vendorsView;
    QPointer<JurvanInsertContactView> m_insertContactView;
    pf::TapGestureRecognizer *m_tap = nullptr;
    pf::LocationManager *m_locationManager = nullptr;
    std::optional<pf::Location> m_location;
    QString m_reverseString;
    bool m_addedObserver = false;
    QPointer<pf::AlertView> m_locationAlert;
};
