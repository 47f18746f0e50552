#pragma once

#include "UICommon/Tables/JurvanTableViewDataSource.h"
#include "UICommon/Tables/JurvanTableViewDataSourceDelegate.h"
#include "ViewControllers/BaseViewController/FetchTexts.h"
#include "ViewControllers/PersonalDetail/Score/ScorePageViewController.h"
#include "ViewControllers/PersonalDetail/Score/ScoreRuleRows.h"

#include "Platform/UI/TableView.h"

#include <QPointer>

// What the two rules pages share: they fetch "score/rules" once behind the busy toast, show
// "获取数据失败" for 2 seconds and keep what they show when the reply is of no use, and list the
// rules in sections whose headers are a bold caption on the table's background.
class ScoreRulesViewController : public ScorePageViewController, public JurvanTableViewDataSourceDelegate
{
    Q_OBJECT

public:
    static inline const QString FetchingText = FetchTexts::Busy;
    static inline const QString FailedText = FetchTexts::Failed;
    static constexpr qreal kSectionHeaderHeight = 35;

    ~ScoreRulesViewController() override;

    pf::TableView *tableView() const { return m_tableView; }
    const ScoreRuleRows::Rules &dataArray() const { return m_dataArray; }

    void getScoreRules();
    void reloadDataSource();

protected:
    // The section header's width and its caption's left edge.
    struct HeaderMetrics
    {
        qreal width = 0;
        qreal captionLeft = 0;
    };

    ScoreRulesViewController(const QString &title, HeaderMetrics header, QObject *parent = nullptr);

    void viewDidLoad() override;
    void setTableView(pf::TableView *table);
    // A section of rows in the cell class, its header built here; added even when empty.
    void addSection(JurvanTableViewDataSource *dataSource, const QString &text, const QList<ScoreRuleRows::Row> &rows,
                    const QString &cellClass) const;

private:
    void didGetScoreRules(const QJsonValue &reply, const std::optional<pf::Error> &error);
    pf::View *headerViewForSection(const QString &text) const;

    HeaderMetrics m_header;
    JurvanTableViewDataSource m_rows;
    QPointer<pf::TableView> m_tableView;
    ScoreRuleRows::Rules m_dataArray;
};
