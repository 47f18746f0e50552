#pragma once

#include "UICommon/Tables/JurvanTableViewDataSource.h"
#include "UICommon/Tables/JurvanTableViewDataSourceDelegate.h"
#include "ViewControllers/PersonalDetail/Score/ScorePageViewController.h"

#include "Platform/UI/TableView.h"

#include <QPointer>

// The privileges page ("等级有什么用"), opened from the level page: what a level gives and what
// is still to come, fixed in the client; it asks the server nothing.
class GradeExplainViewController : public ScorePageViewController, public JurvanTableViewDataSourceDelegate
{
    Q_OBJECT

public:
    static inline const QString TitleText = QStringLiteral("等级有什么用");
    static inline const QString FooterText = QStringLiteral("更多权限等待开放中...");
    static constexpr qreal kSectionHeaderHeight = 40;

    explicit GradeExplainViewController(QObject *parent = nullptr);
    ~GradeExplainViewController() override;

    pf::TableView *tableView() const { return m_tableView; }

    void reloadDataSource();
    void dataSourceDidBeginReload(JurvanTableViewDataSource *dataSource) override;

protected:
    void loadContent(pf::View *root) override;
    void viewDidLoad() override;

private:
    pf::View *footerView() const;
    pf::View *headerViewForSection(const QString &text) const;
    void addSection(JurvanTableViewDataSource *dataSource, const QString &text, qreal footerHeight,
                    const QStringList &rows) const;

    JurvanTableViewDataSource m_rows;
    QPointer<pf::TableView> m_tableView;
};
