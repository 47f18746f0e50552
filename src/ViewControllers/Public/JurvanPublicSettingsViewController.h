#pragma once

#include "Platform/Foundation/Coding.h"
#include "Platform/Foundation/DelegatePointer.h"
#include "UICommon/Tables/JurvanTableViewDataSource.h"
#include "UICommon/Tables/JurvanTableViewDataSourceDelegate.h"
#include "ViewControllers/BaseViewController/JurvanTableViewController.h"
#include "ViewControllers/Public/JurvanPublicSettingsViewControllerDelegate.h"

#include <QString>

#include <memory>

class JurvanPublicTask;

// "聊天设置" of one conversation: the do-not-disturb switch and "清空消息". The edited push flag
// stays in the screen until it leaves; then, when it differs from the task's, the task takes it
// and the server is told; a refusal puts the task's old flag back. Clearing is the delegate's.
class JurvanPublicSettingsViewController : public JurvanTableViewController, public JurvanTableViewDataSourceDelegate
{
    Q_OBJECT
    Q_PROPERTY(pf::CodingPtr task READ taskRecord WRITE setTaskRecord)

public:
    static inline const QString TitleText = QStringLiteral("聊天设置");
    static inline const QString DoNotDisturbText = QStringLiteral("消息免打扰");
    static inline const QString CleanupText = QStringLiteral("清空消息");
    static constexpr qreal kSectionHeaderHeight = 15;
    static constexpr qreal kSectionFooterHeight = 0.01;

    explicit JurvanPublicSettingsViewController(std::shared_ptr<JurvanPublicTask> task = nullptr,
                                                QObject *parent = nullptr);
    ~JurvanPublicSettingsViewController() override;

    const std::shared_ptr<JurvanPublicTask> &task() const { return m_task; }
    // Also starts the edited flag from the task's.
    void setTask(std::shared_ptr<JurvanPublicTask> task);
    // Push notifications wanted: the switch shows the opposite.
    bool push() const { return m_push; }

    JurvanPublicSettingsViewControllerDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(JurvanPublicSettingsViewControllerDelegate *delegate) { m_delegate = delegate; }

    // Built on first use.
    const JurvanTableViewDataSource::Sections &dataSource();
    void reloadDataSource();

    void switchValueChanged(bool switchOn);
    void rowCallbackCleanup();

    void dataSourceDidBeginReload(JurvanTableViewDataSource *dataSource) override;

protected:
    void loadTableView() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    pf::CodingPtr taskRecord() const;
    void setTaskRecord(const pf::CodingPtr &record);
    void savePush();

    std::shared_ptr<JurvanPublicTask> m_task;
    bool m_push = false;
    pf::DelegatePointer<JurvanPublicSettingsViewControllerDelegate> m_delegate;
    JurvanTableViewDataSource m_rows;
    bool m_rowsBuilt = false;
};
