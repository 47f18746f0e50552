/*
 * Runs a grouped table of two rows for one conversation record. The table uses m_rows as both data
 * source and delegate, and m_rows calls back into dataSourceDidBeginReload to be filled. Edits go
 * to m_push, a working copy of the record's flag, which a notification observer updates between
 * viewWillAppear and viewWillDisappear. Leaving the screen passes a changed copy on through
 * savePush, while the cleanup tap goes straight to the delegate.
 */
#include "ViewControllers/Public/JurvanPublicSettingsViewController.h"

#include "Core/Model/JurvanPublicTask.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Switch.h"
#include "Platform/UI/TableView.h"
#include "UICommon/Tables/JurvanSection.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Shared/SettingsRows/ConversationPushSaver.h"
#include "ViewControllers/Shared/SettingsRows/JVSDSettingsRowCell.h"
#include "ViewControllers/Shared/SettingsRows/JVSDSettingsSwitchRow.h"

#include <QPointer>

JV_REGISTER_VIEW_CONTROLLER(JurvanPublicSettingsViewController)

JurvanPublicSettingsViewController::JurvanPublicSettingsViewController(std::shared_ptr<JurvanPublicTask> task,
                                                                       QObject *parent)
    : JurvanTableViewController(pf::TableView::Style::Grouped, parent)
{
    setTitle(TitleText);
    setLeftNaviButtonType(JVNavigationBar::Back);
    // The delegate has to be in place before any reload, because the sections come from its
    // dataSourceDidBeginReload. The setTask call below builds nothing yet, as m_rowsBuilt is still
    // false.
    m_rows.setDelegate(this);
    setTask(std::move(task));
}

JurvanPublicSettingsViewController::~JurvanPublicSettingsViewController()
{
    // The observer's lambda captures this, so it must go even if the screen is destroyed without
    // disappearing first.
    pf::NotificationCenter::defaultCenter().removeObserver(this);
    // m_rows is a member and is destroyed before the base class, so the table must drop its plain
    // pointers to it now.
    if (pf::TableView *table = tableView()) {
        table->setDataSource(nullptr);
        table->setDelegate(nullptr);
    }
}

void JurvanPublicSettingsViewController::setTask(std::shared_ptr<JurvanPublicTask> task)
{
    m_task = std::move(task);
    // Without a task the copy is false, so the do-not-disturb switch shows on.
    m_push = m_task && m_task->push;
    if (m_rowsBuilt)
        reloadDataSource();
}

pf::CodingPtr JurvanPublicSettingsViewController::taskRecord() const
{
    return m_task;
}

void JurvanPublicSettingsViewController::setTaskRecord(const pf::CodingPtr &record)
{
    setTask(std::dynamic_pointer_cast<JurvanPublicTask>(record));
}

const JurvanTableViewDataSource::Sections &JurvanPublicSettingsViewController::dataSource()
{
    if (!m_rowsBuilt)
        reloadDataSource();
    return m_rows.dataSource();
}

void JurvanPublicSettingsViewController::reloadDataSource()
{
    // Set before the reload, so that a dataSource() call made during it returns the list instead
    // of starting another reload.
    m_rowsBuilt = true;
    m_rows.reloadDataSource();
    if (pf::TableView *table = tableView())
        table->reloadData();
}

void JurvanPublicSettingsViewController::dataSourceDidBeginReload(JurvanTableViewDataSource *dataSource)
{
    const auto addSection = [dataSource](std::shared_ptr<JurvanRow> row) {
        row->setCellClass(JVSDSettingsRowCell::ClassName);
        row->setIdentifier(JurvanRow::DefaultIdentifier);
        auto section = std::make_shared<JurvanSection>();
        section->headerHeight = kSectionHeaderHeight;
        section->footerHeight = kSectionFooterHeight;
        section->rows << std::move(row);
        dataSource->addSectionDataSource(section);
    };
    auto doNotDisturb = std::make_shared<JVSDSettingsSwitchRow>();
    doNotDisturb->text = DoNotDisturbText;
    doNotDisturb->textColor = skinColor(SkinPalette::a);
    doNotDisturb->accessoryType = JVSDSettingsViewCell::SwitchAccessory;
    doNotDisturb->on = !m_push;
    addSection(doNotDisturb);

    auto cleanup = std::make_shared<JurvanRow>();
    cleanup->text = CleanupText;
    cleanup->textColor = skinColor(SkinPalette::e);
    cleanup->textAlignment = pf::TextAlignment::Center;
    // The row may be held longer than the screen; the guarded pointer turns a late tap into
    // nothing.
    QPointer<JurvanPublicSettingsViewController> self(this);
    cleanup->callback = [self](const pf::IndexPath &) {
        if (self)
            self->rowCallbackCleanup();
    };
    addSection(cleanup);
}

void JurvanPublicSettingsViewController::loadTableView()
{
    JurvanTableViewController::loadTableView();
    pf::TableView *table = tableView();
    table->setSeparatorColor(skinColor(SkinPalette::k));
    table->setDataSource(&m_rows);
    table->setDelegate(&m_rows);
    // Called for its effect: the first load builds the rows, and the table already exists for the
    // reload to reach. Rows built earlier stay.
    dataSource();
}

void JurvanPublicSettingsViewController::switchValueChanged(bool switchOn)
{
    m_push = !switchOn;
    JVSDSettingsSwitchRow::setOn(m_rows.dataSource(), switchOn);
}

void JurvanPublicSettingsViewController::rowCallbackCleanup()
{
    if (JurvanPublicSettingsViewControllerDelegate *listener = m_delegate.get())
        listener->publicSettingsViewControllerPerformedCleanup(this);
}

void JurvanPublicSettingsViewController::viewWillAppear(bool animated)
{
    JurvanTableViewController::viewWillAppear(animated);
    pf::NotificationCenter::defaultCenter().addObserver(
        this, JVSDSettingsViewCellDidSwitch, [this](const pf::Notification &note) {
            auto *cell = qobject_cast<JVSDSettingsViewCell *>(note.object().value<QObject *>());
            // The observer is registered by name alone, so a switch cell outside this table is
            // ignored here.
            if (cell && cell->switcher() && tableView() && tableView()->isAncestorOf(cell))
                switchValueChanged(cell->switcher()->isOn());
        });
}

void JurvanPublicSettingsViewController::viewWillDisappear(bool animated)
{
    JurvanTableViewController::viewWillDisappear(animated);
    pf::NotificationCenter::defaultCenter().removeObserver(this, JVSDSettingsViewCellDidSwitch);
    savePush();
}

void JurvanPublicSettingsViewController::savePush()
{
    // Flipping the switch twice brings the copy back to the record's value, so nothing is sent.
    if (!m_task || m_task->taskId.isEmpty() || m_task->push == m_push)
        return;
    // The record changes before the answer comes. The refusal callback holds the task and copies
    // of both flags, so it does not need this screen to be alive.
    const bool previous = m_task->push;
    m_task->push = m_push;
    // The task is the conversation list's own record: a refusal puts the old flag back there.
    ConversationPushSaver::save(m_task->taskId, m_push, [task = m_task, previous, sent = m_push] {
        if (task->push == sent)
            task->push = previous;
    });
}
