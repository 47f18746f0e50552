/*
 * Drives the detail screen of one group from fetch to table. A loaded view fetches by m_taskId;
 * groupDidArrive stores the push setting and hands the group to setGroup, which rebuilds the
 * sections through dataSourceDidBeginReload and refreshes the header. Applying and quitting do not
 * edit the shown group: on success they run the same fetch, so the new standing takes the same
 * path. Group, apply and quit replies carry the m_requestRound they were sent in and are ignored
 * once cancelRequests has raised it. The push switch changes local state first and is sent when
 * the view disappears.
 */
#include "ViewControllers/ChatGroup/JurvanGroupDetailViewController.h"

#include "Core/API/Community/GroupInfoReply.h"
#include "Core/API/Community/JurvanSDLibraryDiscover.h"
#include "Core/API/FacadeBase/ReplyReading.h"
#include "Core/API/FacadeBase/ReplyVerdict.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Model/JurvanGroup.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/TableView.h"
#include "UICommon/Tables/JurvanSection.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "UIUtils/UIViewControllerExtensions.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/ChatGroup/GroupDetailRules.h"
#include "ViewControllers/ChatGroup/JurvanGroupDetailFooterView.h"
#include "ViewControllers/Shared/Chat/JurvanGroupDetailNotifications.h"
#include "ViewControllers/Shared/Chat/JurvanUBTHGroupView.h"
#include "ViewControllers/Shared/SettingsRows/ConversationPushSaver.h"
#include "ViewControllers/Shared/SettingsRows/JVSDSettingsRowCell.h"
#include "ViewControllers/Shared/SettingsRows/JVSDSettingsSwitchRow.h"

#include <cmath>

JV_REGISTER_VIEW_CONTROLLER(JurvanGroupDetailViewController)

namespace {

using Rules = GroupDetailRules;

constexpr float kGroupDetailFailureSeconds = 2;
constexpr qreal kGroupDetailHeaderTextTop = 20;
constexpr qreal kGroupDetailHeaderTextLeft = 15;
constexpr qreal kGroupDetailHeaderFontSize = 14;

} // namespace

JurvanGroupDetailViewController::JurvanGroupDetailViewController(const QString &taskId, QObject *parent)
    : JurvanTableViewController(pf::TableView::Style::Grouped, parent), m_taskId(taskId)
{
    setTitle(TitleText);
    // Must be set before the first reload, because the sections are built in this object's
    // dataSourceDidBeginReload.
    m_rows.setDelegate(this);
}

JurvanGroupDetailViewController::~JurvanGroupDetailViewController()
{
    pf::NotificationCenter::defaultCenter().removeObserver(this);
    // m_rows is destroyed before the base class part of this object, so a table that is still
    // alive then must no longer point at it or at this screen.
    if (pf::TableView *table = tableView()) {
        table->setDataSource(nullptr);
        table->setDelegate(nullptr);
    }
}

void JurvanGroupDetailViewController::loadTableView()
{
    // The base call comes first because the table is used below without a null check.
    JurvanTableViewController::loadTableView();
    pf::TableView *table = tableView();
    table->setSeparatorColor(skinColor(SkinPalette::k));
    table->setContentInset(QMarginsF(0, 0, 0, kTableBottomInset));
    table->setDataSource(&m_rows);
}

void JurvanGroupDetailViewController::viewDidLoad()
{
    JurvanTableViewController::viewDidLoad();
    // Without an id no request is sent; the user sees the same message as for a failed fetch.
    if (m_taskId.isEmpty())
        showFailure(Rules::FetchFailedText);
    else
        fetchGroup(m_taskId);
}

void JurvanGroupDetailViewController::fetchGroup(const QString &groupId)
{
    JVSDUtilitiesToast::showToastInView(view(), Rules::FetchingText, JVSDUtilitiesToast::kGravityCenter);
    QPointer<JurvanGroupDetailViewController> self(this);
    // The callback may run after the screen is gone, hence the QPointer instead of a bare this.
    // The round is copied when the request is sent: one sent in round 0 is dropped if a cancel has
    // moved m_requestRound to 1 by the time it answers.
    m_groupOperation = JurvanSDLibraryDiscover::getGroupInfo(
        groupId, ReplyReading::handing(&GroupInfoReply::ofReply, [self, round = m_requestRound](const GroupInfoReply &info) {
            if (!self || self->m_requestRound != round)
                return;
            // The progress toast goes before the reply is handled, since groupDidArrive may put up
            // a failure toast that has to stay visible.
            JVSDUtilitiesToast::removeToastFromParentView();
            self->m_groupOperation.reset();
            self->groupDidArrive(info);
        }));
}

void JurvanGroupDetailViewController::groupDidArrive(const GroupInfoReply &info)
{
    const std::shared_ptr<JurvanGroup> group = info.group;
    // A reply without a group leaves the one already shown, and its push setting, in place.
    if (!group) {
        showFailure(Rules::FetchFailedText);
        return;
    }
    // Both flags are set before setGroup is queued, because the rows it builds read
    // m_groupPushable. Making them equal also gives savePush the fetched value to fall back to.
    m_groupPushable = info.pushable;
    m_savedPushable = m_groupPushable;
    // The lambda holds its own shared pointer, so the group stays alive until the queued call
    // runs.
    pf::MainQueue::post(this, [this, group] { setGroup(group); });
}

void JurvanGroupDetailViewController::setGroup(const std::shared_ptr<JurvanGroup> &group)
{
    // Compared before m_group is overwritten, otherwise old and new would be the same object. The
    // first group to arrive posts nothing, as there is no earlier standing to differ from; a
    // refetch after a successful quit posts if the standing has changed.
    if (m_group && group && group->visibleState() != m_group->visibleState())
        pf::NotificationCenter::defaultCenter().post(JurvanGroupDetailVisibleStateChangedNotification,
                                                     QVariant::fromValue(pf::CodingPtr(group)));
    m_group = group;
    // Replaces whatever the opener set through the isMember property with the standing of the
    // group itself; a null group counts as no member.
    m_isMember = group && group->visibleState() == Rules::Member;
    reloadTable();
    refreshHeader();
}

void JurvanGroupDetailViewController::reloadTable()
{
    // The sections are rebuilt before the table reloads, so that the table reads the new ones.
    m_rows.reloadDataSource();
    if (pf::TableView *table = tableView())
        table->reloadData();
}

void JurvanGroupDetailViewController::refreshHeader()
{
    pf::TableView *table = tableView();
    if (!table)
        return;
    // Created once and reused for later groups. It starts with height 0 and gets its real height
    // from sizeToFit after the group is set.
    if (!m_headerView)
        m_headerView = new JurvanUBTHGroupView(QRectF(0, 0, table->bounds().width(), 0));
    m_headerView->setGroup(m_group);
    m_headerView->sizeToFit();
    // Given again, so the table lays the header out at its new height.
    table->setTableHeaderView(m_headerView);
}

void JurvanGroupDetailViewController::dataSourceDidBeginReload(JurvanTableViewDataSource *dataSource)
{
    // Until a group has arrived there is nothing to describe, so no section is added. The guard
    // also covers makeFooter, which uses m_group unchecked.
    if (!m_group)
        return;
    const int standing = m_group->visibleState();
    const Rules::Footer footer = Rules::footerFor(standing);
    const QStringList titles = Rules::sectionTitles(standing);
    QPointer<JurvanGroupDetailViewController> self(this);

    auto members = std::make_shared<JurvanSection>();
    members->text = titles.first();
    members->headerHeight = Rules::kSectionHeaderHeight;
    members->setHeaderView(makeSectionHeader(members->text));
    auto memberRow = std::make_shared<JurvanRow>();
    memberRow->text = Rules::memberListText(*m_group);
    memberRow->accessoryType = 1;
    // The row object is shared and could outlive the screen, so its callback checks a QPointer
    // before opening anything.
    memberRow->callback = [self](const pf::IndexPath &) {
        if (self)
            self->openMemberList();
    };
    members->rows << memberRow;
    dataSource->addSectionDataSource(members);

    // Tracks the section that ends the table, because that one carries the buttons. With one title
    // it stays the member section; with two it becomes the push section, and the member section
    // gets only the spacing footer.
    std::shared_ptr<JurvanSection> last = members;
    if (titles.size() > 1) {
        members->footerHeight = Rules::kBetweenSectionsFooterHeight;
        last = std::make_shared<JurvanSection>();
        last->text = titles.at(1);
        last->headerHeight = Rules::kSectionHeaderHeight;
        last->setHeaderView(makeSectionHeader(last->text));
        auto pushRow = std::make_shared<JVSDSettingsSwitchRow>();
        pushRow->text = Rules::PushRowText;
        pushRow->accessoryType = JVSDSettingsViewCell::SwitchAccessory;
        // Taken from the local flag, so a rebuild before the setting is sent keeps what the user
        // switched.
        pushRow->on = m_groupPushable;
        last->rows << pushRow;
        dataSource->addSectionDataSource(last);
    }
    last->footerHeight = footer.height;
    last->setFooterView(makeFooter());
    // Runs after every section has been added, so that the member row and the push row get the
    // same height, cell class and identifier.
    for (const auto &section : dataSource->dataSource())
        for (const auto &row : section->rows) {
            row->height = Rules::kRowHeight;
            row->setCellClass(JVSDSettingsRowCell::ClassName);
            row->setIdentifier(JurvanRow::DefaultIdentifier);
        }
}

pf::View *JurvanGroupDetailViewController::makeSectionHeader(const QString &text)
{
    const qreal width = view()->bounds().width();
    auto *header = new pf::View(QRectF(0, 0, width, Rules::kSectionHeaderHeight));
    header->setBackgroundColor(view()->backgroundColor());
    const QFont font = pf::Font::boldSystem(kGroupDetailHeaderFontSize);
    // The text is inset on both sides, 320 - 2 * 15 = 290 wide, and the line height is rounded up
    // so that a fractional height does not cut the glyphs.
    auto *label = new pf::Label(QRectF(kGroupDetailHeaderTextLeft, kGroupDetailHeaderTextTop,
                                       width - 2 * kGroupDetailHeaderTextLeft, std::ceil(pf::Font::lineHeight(font))),
                                header);
    label->setFont(font);
    label->setTextColor(skinColor(SkinPalette::b));
    label->setText(text);
    return header;
}

pf::View *JurvanGroupDetailViewController::makeFooter()
{
    const int standing = m_group->visibleState();
    const Rules::Footer footer = Rules::footerFor(standing);
    const qreal width = view()->bounds().width();
    auto *made = new JurvanGroupDetailFooterView(QRectF(0, 0, width, footer.height), footer);
    made->setBackgroundColor(view()->backgroundColor());
    pf::Button *primary = made->primaryButton();
    // The primary button means different things: a member enters the conversation with it, anyone
    // else applies. Quitting has its own button, which shares joinOrQuitTapped with applying. The
    // lambdas may hold the raw button because it is the button itself that fires them.
    if (standing == Rules::Member)
        primary->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { enterConversation(); });
    else
        primary->addTarget(this, pf::Control::TouchUpInside, [this, primary](pf::Control *) { joinOrQuitTapped(primary); });
    if (pf::Button *quit = made->quitButton())
        quit->addTarget(this, pf::Control::TouchUpInside, [this, quit](pf::Control *) { joinOrQuitTapped(quit); });
    return made;
}

void JurvanGroupDetailViewController::joinOrQuitTapped(pf::Button *button)
{
    // Checked before the button is disabled, so a user who fails the account check can tap again.
    if (!UIViewControllerExtensions::isWeiboBinded(this))
        return;
    // A group always has an id (GroupInfoReply): nothing to send without one.
    if (!m_group || m_group->groupId.isEmpty())
        return;
    // Keeps a second tap from sending the request twice while the first is under way.
    button->setEnabled(false);
    // The standing decides, not the button: a member's primary button goes to enterConversation,
    // so a member can only get here through the quit button.
    if (m_group->visibleState() == Rules::Member)
        quitGroup(m_group->groupId);
    else
        applyToGroup(m_group->groupId);
}

void JurvanGroupDetailViewController::applyToGroup(const QString &groupId)
{
    JVSDUtilitiesToast::showToastInView(view(), Rules::ApplyingText, JVSDUtilitiesToast::kGravityCenter);
    QPointer<JurvanGroupDetailViewController> self(this);
    m_applyOperation = JurvanSDLibraryDiscover::addToGroup(
        groupId, ReplyVerdict::judging([self, groupId, round = m_requestRound](const ReplyVerdict &verdict) {
            if (!self || self->m_requestRound != round)
                return;
            JVSDUtilitiesToast::removeToastFromParentView();
            self->m_applyOperation.reset();
            // Success is not written into the shown group. The refetch brings the standing from
            // the server, and setGroup then posts the change to other screens.
            if (Rules::applySucceeded(verdict)) {
                self->fetchGroup(groupId);
                return;
            }
            self->showFailure(Rules::applyFailureText(verdict));
            // The reload builds a new footer in place of the one whose button was disabled by the
            // tap, so the user can apply again.
            self->reloadTable();
        }));
}

void JurvanGroupDetailViewController::quitGroup(const QString &groupId)
{
    JVSDUtilitiesToast::showToastInView(view(), Rules::ApplyingText, JVSDUtilitiesToast::kGravityCenter);
    QPointer<JurvanGroupDetailViewController> self(this);
    // Shares m_applyOperation with applying, so cancelRequests reaches whichever of the two was
    // started last. Here the answer is a plain success flag instead of a verdict, and the error's
    // details are not used.
    m_applyOperation = JurvanSDLibraryDiscover::deleteGroupTask(
        groupId, [self, groupId, round = m_requestRound](bool succeeded, const std::optional<pf::Error> &) {
            if (!self || self->m_requestRound != round)
                return;
            JVSDUtilitiesToast::removeToastFromParentView();
            self->m_applyOperation.reset();
            if (succeeded)
                self->fetchGroup(groupId);
            else
                self->showFailure(Rules::QuitFailedText);
        });
}

void JurvanGroupDetailViewController::enterConversation()
{
    if (!UIViewControllerExtensions::isWeiboBinded(this) || !m_group)
        return;
    std::unique_ptr<pf::ViewController> conversation = ScreenByName::make(QStringLiteral("PublicViewController"));
    // If either is missing, the unique_ptr destroys the unused screen on return. Ownership is
    // released only in the push at the end.
    if (!conversation || !navigationController())
        return;
    // The conversation is opened with the id this screen was given, not with one read from the
    // fetched group.
    ScreenByName::set(conversation.get(), "taskId", m_taskId);
    ScreenByName::set(conversation.get(), "taskType", 2);
    ScreenByName::set(conversation.get(), "leftNaviButtonType", int(JVNavigationBar::Back));
    conversation->setTitle(m_group->name);
    const qint32 naviStyle = WelmAppInfoManager::defaultManager().naviStyle();
    conversation->setHidesBottomBarWhenPushed(naviStyle == 3 || naviStyle == 4);
    navigationController()->pushViewController(conversation.release(), true);
}

void JurvanGroupDetailViewController::openMemberList()
{
    if (!m_group)
        return;
    std::unique_ptr<pf::ViewController> members =
        ScreenByName::make(QStringLiteral("JurvanGroupMemberListViewController"));
    // Same ownership rule as in enterConversation: the new screen is released only when there is a
    // navigation controller to take it.
    if (!members || !navigationController())
        return;
    ScreenByName::set(members.get(), "groupId", m_group->groupId);
    members->setTitle(m_group->name);
    members->setHidesBottomBarWhenPushed(true);
    navigationController()->pushViewController(members.release(), true);
}

void JurvanGroupDetailViewController::viewWillAppear(bool animated)
{
    JurvanTableViewController::viewWillAppear(animated);
    // Added on each appearance and removed on each disappearance, so the handler is not registered
    // twice after returning from a pushed screen.
    pf::NotificationCenter::defaultCenter().addObserver(
        this, JVSDSettingsViewCellDidSwitch, [this](const pf::Notification &note) {
            // Only this screen's switch: another screen's settings cell may post while this one shows.
            auto *cell = qobject_cast<QWidget *>(note.object().value<QObject *>());
            if (!cell || !tableView() || !tableView()->isAncestorOf(cell))
                return;
            // The notification is used only as a sign that the switch moved; the new value is the
            // opposite of the local flag. Handling it twice for one tap would therefore undo it.
            m_groupPushable = !m_groupPushable;
            // The row model is updated too, so that a cell filled from it again shows the current
            // setting.
            JVSDSettingsSwitchRow::setOn(m_rows.dataSource(), m_groupPushable);
        });
}

void JurvanGroupDetailViewController::viewWillDisappear(bool animated)
{
    JurvanTableViewController::viewWillDisappear(animated);
    pf::NotificationCenter::defaultCenter().removeObserver(this, JVSDSettingsViewCellDidSwitch);
    savePush();
}

void JurvanGroupDetailViewController::savePush()
{
    // Without a loaded group there is no setting to send, for example when the screen is left
    // before the fetch answers.
    if (!m_group || m_group->groupId.isEmpty())
        return;
    const bool previous = m_savedPushable;
    const bool sent = m_groupPushable;
    // Recorded as saved before the answer is known, and sent even if nothing changed. With false
    // saved and true sent, a refusal puts both flags back to false.
    m_savedPushable = sent;
    QPointer<JurvanGroupDetailViewController> self(this);
    ConversationPushSaver::save(m_group->groupId, sent, [self, previous, sent] {
        // A later save may have recorded another value meanwhile. The refusal of the older one
        // must then not overwrite it.
        if (!self || self->m_savedPushable != sent)
            return;
        self->m_savedPushable = previous;
        self->m_groupPushable = previous;
        self->reloadTable();
    });
}

void JurvanGroupDetailViewController::showFailure(const QString &text)
{
    JVSDUtilitiesToast::showToastInView(view(), text, kGroupDetailFailureSeconds, JVSDUtilitiesToast::kGravityCenter);
}

void JurvanGroupDetailViewController::cancelRequests()
{
    JVSDUtilitiesToast::removeToastFromParentView();
    // A cancelled request still answers, with an error: the leaving screen shows nothing of it.
    ++m_requestRound;
    // The slots are weak, so an operation that has already gone locks to null and is skipped.
    for (std::weak_ptr<WelmRequestOperation> *slot : {&m_groupOperation, &m_applyOperation})
        if (auto operation = slot->lock())
            operation->cancel();
}

void JurvanGroupDetailViewController::prepareForPopover()
{
    JurvanTableViewController::prepareForPopover();
    cancelRequests();
}

void JurvanGroupDetailViewController::viewDidEndPopover()
{
    JurvanTableViewController::viewDidEndPopover();
    // Repeats the cancel for requests started after prepareForPopover; the round simply goes up
    // once more.
    cancelRequests();
}

qreal JurvanGroupDetailViewController::tableViewHeightForRowAtIndexPath(pf::TableView *, const pf::IndexPath &indexPath)
{
    return m_rows.heightForRowAtIndexPath(indexPath);
}

qreal JurvanGroupDetailViewController::tableViewHeightForHeaderInSection(pf::TableView *, int section)
{
    return m_rows.heightForHeaderInSection(section);
}

qreal JurvanGroupDetailViewController::tableViewHeightForFooterInSection(pf::TableView *, int section)
{
    return m_rows.heightForFooterInSection(section);
}

pf::View *JurvanGroupDetailViewController::tableViewViewForHeaderInSection(pf::TableView *, int section)
{
    // A section whose header is lower than one point gets no view at all, whatever the model holds
    // for it. Footers follow the same rule.
    return m_rows.heightForHeaderInSection(section) >= 1 ? m_rows.viewForHeaderInSection(section) : nullptr;
}

pf::View *JurvanGroupDetailViewController::tableViewViewForFooterInSection(pf::TableView *, int section)
{
    return m_rows.heightForFooterInSection(section) >= 1 ? m_rows.viewForFooterInSection(section) : nullptr;
}

void JurvanGroupDetailViewController::tableViewDidSelectRowAtIndexPath(pf::TableView *tableView,
                                                                       const pf::IndexPath &indexPath)
{
    m_rows.tableViewDidSelectRowAtIndexPath(tableView, indexPath);
}

void JurvanGroupDetailViewController::scrollViewDidScroll(pf::ScrollView *scrollView)
{
    // The header exists only after the first group has been shown, while the table can scroll
    // before that.
    if (m_headerView)
        m_headerView->userHomeTitleScrollViewDidScroll(scrollView);
}
