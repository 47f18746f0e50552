/*
 * Runs the drafts box: a table over m_draftArray that follows the upload queue and the editors.
 * The list is handed in, then changed by notifications: a finished post leaves it, a saved or sent
 * draft is appended, and a failure or progress change touches just the visible cell. Drafts travel
 * as pf::CodingPtr and are looked up by comparing values, not pointers. A tap opens a sheet to
 * delete, re-edit or resend, and each action that goes ahead is announced by its own notification.
 * Observers are added after the view has loaded, because their handlers use the table and the
 * navigation bar.
 */
#include "ViewControllers/Forum/Contribute/DraftViewController.h"

#include "Core/API/Drafts/DraftBox.h"
#include "Core/API/Drafts/DraftPostNotifications.h"
#include "Core/API/Drafts/DraftPostStatus.h"
#include "Core/API/Drafts/NewDraftPostManager.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Model/Context/ViewControllerRegistry.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanDraft.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Utilities/JurvanTrace.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/ActionSheet.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/Screen.h"
#include "ViewControllers/BaseViewController/FrameMetrics.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Forum/Contribute/DeliverNotifications.h"
#include "ViewControllers/Forum/Contribute/DraftCell.h"

#include <QPointer>

JV_REGISTER_VIEW_CONTROLLER(DraftViewController)

namespace {

// Posted by the editors; the box follows them.
const QString willPostDraftNotification = JurvanDeliverViewControllerWillPostDraftNotification;
const QString didSaveDraftNotification = JurvanDeliverViewControllerDidSaveDratfNotification;

// The draft goes out as pf::CodingPtr, the type draftOf asks the QVariant for. A DraftPtr put in
// directly would need a registered conversion to be read back.
void post(const QString &name, const DraftViewController::DraftPtr &draft)
{
    pf::NotificationCenter::defaultCenter().post(name, QVariant::fromValue(pf::CodingPtr(draft)));
}

} // namespace

DraftViewController::DraftViewController(QObject *parent) : JVBaseViewController(QString(), parent)
{
    setTitle(Title);
}

DraftViewController::~DraftViewController()
{
    // The handlers capture a bare this, so a notification arriving after destruction would run on
    // a dead object.
    pf::NotificationCenter::defaultCenter().removeObserver(this);
}

void DraftViewController::loadView()
{
    auto *root = new pf::View(pf::Screen::main().bounds());
    root->setBackgroundColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::l));
    setView(root);
    const QRectF area = root->bounds();
    m_navigationBar = new JVNavigationBar(QRectF(0, 0, area.width(), FrameMetrics::kNavigationBarHeight));
    pf::Button *back = JVNavigationBar::navigationLeftButtonWithType(JVNavigationBar::Back);
    back->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) {
        if (navigationController())
            navigationController()->popViewController(true);
    });
    m_navigationBar->setLeftButton(back);
    // The table takes the height left under the bar: a bar ending at 64 in an area 568 high would
    // leave 504.
    const qreal top = m_navigationBar->frame().bottom();
    m_tableView = new pf::TableView(QRectF(0, top, area.width(), area.height() - top));
    m_tableView->setBackgroundColor(root->backgroundColor());
    m_tableView->setSeparatorStyle(pf::TableView::SeparatorStyle::None);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    root->addSubview(m_tableView);
    root->addSubview(m_navigationBar);
}

void DraftViewController::viewDidLoad()
{
    JVBaseViewController::viewDidLoad();
    m_navigationBar->setTitle(title());
    addObservers();
}

void DraftViewController::viewWillAppear(bool animated)
{
    JVBaseViewController::viewWillAppear(animated);
    JurvanTrace::beginLogDraftView();
    // Rows can change without a table reload while another screen is on top: reeditDraft removes
    // one that way, and setDraftArray merely stores its list.
    m_tableView->reloadData();
}

void DraftViewController::viewWillDisappear(bool animated)
{
    JVBaseViewController::viewWillDisappear(animated);
    JurvanTrace::endLogDraftView();
}

void DraftViewController::addObservers()
{
    // A second registration would run the handlers twice and append one saved draft as two rows.
    if (m_addedObserver)
        return;
    m_addedObserver = true;
    auto &center = pf::NotificationCenter::defaultCenter();
    center.addObserver(this, DraftPostFinishedNotification, [this](const pf::Notification &n) { draftPostFinished(n); });
    center.addObserver(this, DraftPostFailedNotification, [this](const pf::Notification &n) { draftStateChanged(n); });
    center.addObserver(this, DraftProgressChangedNotification, [this](const pf::Notification &n) { draftStateChanged(n); });
    center.addObserver(this, didSaveDraftNotification, [this](const pf::Notification &n) { draftAdded(n); });
    // An editor announces a draft before handing it to the queue, so its row exists when progress
    // for it arrives; draftStateChanged ignores drafts it cannot find.
    center.addObserver(this, willPostDraftNotification, [this](const pf::Notification &n) { draftAdded(n); });
}

DraftViewController::DraftPtr DraftViewController::draftOf(const pf::Notification &notification)
{
    // Null when the notification carries no record or one that is not a draft; the handlers then
    // do nothing.
    return std::dynamic_pointer_cast<JurvanDraft>(notification.object().value<pf::CodingPtr>());
}

DraftViewController::DraftPtr DraftViewController::draftForIndexPath(const pf::IndexPath &indexPath) const
{
    // Row 3 of a three-draft list gives null, as does a negative row, where QList::at would assert
    // or read out of bounds.
    return indexPath.row() >= 0 && indexPath.row() < m_draftArray.size() ? m_draftArray.at(indexPath.row()) : nullptr;
}

// Compares the drafts themselves, so a separate object with equal content finds its row too. The
// first match wins, and the index holds only until the list changes next.
std::optional<pf::IndexPath> DraftViewController::indexPathForDraft(const DraftPtr &draft) const
{
    if (!draft)
        return std::nullopt;
    for (int row = 0; row < m_draftArray.size(); ++row) {
        if (*m_draftArray.at(row) == *draft)
            return pf::IndexPath(0, row);
    }
    return std::nullopt;
}

void DraftViewController::reloadData()
{
    m_tableView->reloadData();
    // Three drafts give "草稿箱(3)". The count comes from m_draftArray, so change the list before
    // calling this.
    setTitle(QStringLiteral("%1(%2)").arg(Title).arg(m_draftArray.size()));
    m_navigationBar->setTitle(title());
}

void DraftViewController::draftPostFinished(const pf::Notification &notification)
{
    if (const auto indexPath = indexPathForDraft(draftOf(notification))) {
        m_draftArray.removeAt(indexPath->row());
        reloadData();
    }
}

void DraftViewController::draftStateChanged(const pf::Notification &notification)
{
    const DraftPtr draft = draftOf(notification);
    const auto indexPath = indexPathForDraft(draft);
    if (!indexPath)
        return;
    // A row without a cell on screen is skipped; it gets its state from setDraft when it is shown.
    // The values come from the notification's draft, which need not be the object in the list.
    if (auto *cell = qobject_cast<DraftCell *>(m_tableView->cellForRowAtIndexPath(*indexPath)))
        cell->setState(draft->postStatus, DraftCell::progressNumber(*draft));
}

void DraftViewController::draftAdded(const pf::Notification &notification)
{
    if (const DraftPtr draft = draftOf(notification)) {
        m_draftArray.append(draft);
        reloadData();
    }
}

int DraftViewController::tableViewNumberOfRowsInSection(pf::TableView *, int)
{
    return int(m_draftArray.size());
}

pf::TableViewCell *DraftViewController::tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath)
{
    auto *cell = qobject_cast<DraftCell *>(tableView->dequeueReusableCell(DraftCell::Identifier));
    if (!cell)
        cell = new DraftCell;
    cell->setDraft(draftForIndexPath(indexPath));
    // The row is white, its labels with it (they are opaque, so text draws once).
    cell->setBackgroundColor(Qt::white);
    cell->changeBackgroundColor(Qt::white);
    return cell;
}

qreal DraftViewController::tableViewHeightForRowAtIndexPath(pf::TableView *, const pf::IndexPath &)
{
    return DraftCell::height();
}

void DraftViewController::tableViewDidSelectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, false);
    // The sheet acts on the draft tapped, even when the list changes while it is open.
    const DraftPtr draft = draftForIndexPath(indexPath);
    if (!draft)
        return;
    auto *sheet = new pf::ActionSheet(QString(), nullptr, QStringLiteral("取消"), QStringLiteral("删除草稿"),
                                      {QStringLiteral("编辑"), QStringLiteral("重新发送")});
    // The sheet reports the button by index, so the indices are read from it, not assumed. "重新发送"
    // is the second other button, hence editIndex + 1 below.
    const int deleteIndex = sheet->destructiveButtonIndex();
    const int editIndex = sheet->firstOtherButtonIndex();
    // The sheet can outlive this controller, so the handler checks a QPointer before acting.
    const QPointer<DraftViewController> self(this);
    sheet->setDismissHandler([self, draft, deleteIndex, editIndex](int index) {
        if (!self)
            return;
        if (index == deleteIndex)
            self->deleteDraft(draft);
        else if (index == editIndex)
            self->reeditDraft(draft);
        else if (index == editIndex + 1)
            self->repostDraft(draft);
    });
    sheet->showInView(view());
}

void DraftViewController::deleteDraft(const DraftPtr &draft)
{
    // The queue lets go of the draft before the row does. The draft may have left the list while
    // the sheet was open, so its row is looked up now.
    NewDraftPostManager::manager().removeDraft(draft);
    if (const auto indexPath = indexPathForDraft(draft))
        m_draftArray.removeAt(indexPath->row());
    reloadData();
    post(DraftViewPerformDeleteDraftNotification, draft);
}

QString DraftViewController::editorClassForDraft(const JurvanDraft &draft)
{
    if (!postTypeForDraftType(draft.draftType))
        return QString();
    const auto &columns = JurvanAppStatus::sharedInstance().userColumns;
    // Both name and id must match one of the user's columns. A draft with the same id but another
    // name opens in JurvanDeliverPostViewController.
    const bool boardOfUser = std::any_of(columns.cbegin(), columns.cend(), [&draft](const auto &clip) {
        return clip && clip->name == draft.clipName && clip->clipId == draft.clipId;
    });
    return boardOfUser ? QStringLiteral("JurvanNoColumnDeliverViewController") : QStringLiteral("JurvanDeliverPostViewController");
}

// An article draft re-opens as an article; comments and zone posts have no editor here.
std::optional<int> DraftViewController::postTypeForDraftType(qint32 draftType)
{
    // Zero is a real post type here, so callers must test the optional and not the number.
    switch (draftType) {
    case JurvanDraft::Article:
        return 1;
    case JurvanDraft::Post:
        return 2;
    case JurvanDraft::Contribute:
        return 0;
    case JurvanDraft::PostToArticle:
        return 3;
    default:
        return std::nullopt;
    }
}

// The draft stays in its stored list: the editor replaces it when it saves or sends, so a
// crash or a discarded edit never loses it. A draft on its way to the server is left alone.
void DraftViewController::reeditDraft(const DraftPtr &draft)
{
    NewDraftPostManager &queue = NewDraftPostManager::manager();
    // This check comes before anything is changed, so a draft being sent keeps its status, its row
    // and its task.
    const auto task = queue.taskForDraft(draft);
    if (task && task->isSendingRecord())
        return;
    ScreenRequest request;
    request.className = editorClassForDraft(*draft);
    // The unique_ptr owns the new editor until the checks pass, so an early return destroys it and
    // leaves the draft untouched.
    std::unique_ptr<QObject> made = request.className.isEmpty() ? nullptr : ViewControllerRegistry::make({request});
    auto *editor = qobject_cast<pf::ViewController *>(made.get());
    if (!editor || !navigationController())
        return;
    made.release();
    // Out of the queue first, then marked Kept and stored, so the stored copy carries the new
    // status.
    queue.withdrawDraft(draft);
    draft->postStatus = DraftPostStatus::Kept;
    DraftBox::storeDraft(draft);
    if (const auto indexPath = indexPathForDraft(draft))
        m_draftArray.removeAt(indexPath->row());
    post(DraftViewPerformReeditDraftNotification, draft);
    // The editor is known here just by class name, so its inputs are set as properties. They go in
    // before the push, since JurvanDeliverPostViewController reads its draft in viewDidLoad.
    editor->setProperty("draft", QVariant::fromValue(pf::CodingPtr(draft)));
    // The optional holds a value here: editorClassForDraft returns an empty name for a type
    // without one, and that ended the method above.
    editor->setProperty("postType", *postTypeForDraftType(draft->draftType));
    navigationController()->pushViewController(editor, true);
}

void DraftViewController::repostDraft(const DraftPtr &draft)
{
    NewDraftPostManager::manager().addDraft(draft);
    post(DraftViewPerformRepostDraftNotification, draft);
}
