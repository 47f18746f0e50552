#pragma once

#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewDataSource.h"
#include "Platform/UI/TableViewDelegate.h"
#include "ViewControllers/BaseViewController/JVBaseViewController.h"

#include <QPointer>

class JVNavigationBar;
class SettingsViewSectionView;

// The base of the settings screens: the application's bar over a grouped table of settings rows.
// Subclasses set the title and the back button in their viewDidLoad and answer the table's
// questions; the defaults here are rows 45 high and headers and footers 30 high. GUI thread.
class SettingsSuperViewController : public JVBaseViewController,
                                    public pf::TableViewDataSource,
                                    public pf::TableViewDelegate
{
    Q_OBJECT

public:
    static constexpr qreal kRowHeight = 45;
    static constexpr qreal kSectionHeight = 30;

    explicit SettingsSuperViewController(QObject *parent = nullptr);
    ~SettingsSuperViewController() override;

    JVNavigationBar *navigationBar() const { return m_navigationBar; }
    pf::TableView *tableView() const { return m_tableView; }

    void setNavigationLeftButtonToBackButton();
    // Before the bar exists, nothing happens.
    void setNavigationBarTitle(const QString &title);
    void leftNavigationButtonTapped();
    // A section view 305 × 30 in the screen's background colour.
    SettingsViewSectionView *defaultSectionView() const;

    qreal tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForHeaderInSection(pf::TableView *tableView, int section) override;
    qreal tableViewHeightForFooterInSection(pf::TableView *tableView, int section) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    JVNavigationBar *m_navigationBar = nullptr;
    QPointer<pf::TableView> m_tableView;
};
