#pragma once

#include "Platform/Foundation/Notification.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewDataSource.h"
#include "Platform/UI/TableViewDelegate.h"
#include "ViewControllers/BaseViewController/JVBaseViewController.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"

#include <QList>
#include <QPointer>

#include <memory>
#include <optional>

class JurvanDraft;

// Posted with the draft when the user deletes, re-edits or resends it from the box.
inline const QString DraftViewPerformDeleteDraftNotification = QStringLiteral("Notification_DraftViewPerformDeleteDraft");
inline const QString DraftViewPerformReeditDraftNotification = QStringLiteral("Notification_DraftViewPerformReeditDraft");
inline const QString DraftViewPerformRepostDraftNotification = QStringLiteral("Notification_DraftViewPerformRepostDraft");

// The drafts box ("草稿箱"): the drafts handed in, each with its upload state, following the queue
// and the editors as they change. A tap offers "删除草稿", "编辑" and "重新发送". Resending a draft
// that is waiting or being sent does nothing; re-editing leaves the draft in its stored list
// until the editor saves or sends it again.
class DraftViewController : public JVBaseViewController, public pf::TableViewDataSource, public pf::TableViewDelegate
{
    Q_OBJECT

public:
    static inline const QString Title = QStringLiteral("草稿箱");
    using DraftPtr = std::shared_ptr<JurvanDraft>;

    explicit DraftViewController(QObject *parent = nullptr);
    ~DraftViewController() override;

    const QList<DraftPtr> &draftArray() const { return m_draftArray; }
    void setDraftArray(const QList<DraftPtr> &drafts) { m_draftArray = drafts; }
    JVNavigationBar *navigationBar() const { return m_navigationBar; }
    pf::TableView *tableView() const { return m_tableView; }

    DraftPtr draftForIndexPath(const pf::IndexPath &indexPath) const;
    std::optional<pf::IndexPath> indexPathForDraft(const DraftPtr &draft) const;
    void reloadData();

    // The sheet's actions on a draft.
    void deleteDraft(const DraftPtr &draft);
    void reeditDraft(const DraftPtr &draft);
    void repostDraft(const DraftPtr &draft);
    // The editor class and post kind a draft re-opens in; empty for a kind no editor writes.
    static QString editorClassForDraft(const JurvanDraft &draft);
    static std::optional<int> postTypeForDraftType(qint32 draftType);

    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void addObservers();
    void draftPostFinished(const pf::Notification &notification);
    void draftStateChanged(const pf::Notification &notification);
    void draftAdded(const pf::Notification &notification);
    static DraftPtr draftOf(const pf::Notification &notification);

    QList<DraftPtr> m_draftArray;
    QPointer<JVNavigationBar> m_navigationBar;
    QPointer<pf::TableView> m_tableView;
    bool m_addedObserver = false;
};
