#pragma once

#include "App/Shell/MultiApp/MultiAppListViewControllerDelegate.h"
#include "Platform/UI/TableViewDataSource.h"
#include "ViewControllers/BaseViewController/FetchTexts.h"
#include "ViewControllers/SingleCheckList/JurvanSingleCheckListViewController.h"
#include "ViewControllers/SingleCheckList/JurvanSingleCheckListViewControllerDelegate.h"

#include <QJsonValue>
#include <QList>
#include <QPointer>
#include <QString>

// The multi-app container's list of the platform's applications by region ("portal/appRegions"),
// with the current one checked. A search keeps the applications whose name holds the text and,
// when none does, those whose name's Latin transcription holds it; choosing a row hands its
// application id to the delegate (the container's application delegate, also when the list was
// made by name and given none). Registered as "MultiAppListViewController", with the properties
// "selectedAppId" and "delegate".
class MultiAppListViewController : public JurvanSingleCheckListViewController,
                                   public pf::TableViewDataSource,
                                   public JurvanSingleCheckListViewControllerDelegate
{
    Q_OBJECT
    Q_PROPERTY(QString selectedAppId READ selectedAppId WRITE setSelectedAppId)
    Q_PROPERTY(QObject *delegate READ delegateObject WRITE setDelegateObject)

public:
    struct App
    {
        QString appId;
        QString name;
        QString region;
    };
    struct Region
    {
        QString name;
        QList<App> apps;
    };

    static inline const QString ListTitle = QStringLiteral("切换地区");
    static inline const QString LoadFailedText = FetchTexts::Failed;

    explicit MultiAppListViewController(QObject *parent = nullptr);

    MultiAppListViewControllerDelegate *delegate() const;
    void setDelegate(MultiAppListViewControllerDelegate *delegate) { m_delegate = delegate; }
    QObject *delegateObject() const { return m_delegateObject; }
    void setDelegateObject(QObject *delegate);
    QString selectedAppId() const { return m_selectedAppId; }
    void setSelectedAppId(const QString &appId) { m_selectedAppId = appId; }

    const QList<Region> &shownRegions() const { return m_shown; }

    // The reply's "items" ("appId", "name", "region"); entries without an id or name are left out.
    static QList<App> appsOfReply(const QJsonValue &reply);
    // By name first; by the names' Latin transcription when no name holds the text.
    static QList<App> matching(const QList<App> &apps, const QString &text);
    // In the order the regions first appear.
    static QList<Region> byRegion(const QList<App> &apps);

    void singleCheckListViewControllerDidSearchWithText(JurvanSingleCheckListViewController *controller,
                                                        const QString &text) override;
    int numberOfSectionsInTableView(pf::TableView *tableView) override;
    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForHeaderInSection(pf::TableView *tableView, int section) override;
    pf::View *tableViewViewForHeaderInSection(pf::TableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;

private:
    void load();
    void show(const QList<App> &apps);

    MultiAppListViewControllerDelegate *m_delegate = nullptr;
    QPointer<QObject> m_delegateObject;
    QString m_selectedAppId;
    QList<App> m_all;
    QList<Region> m_shown;
};
