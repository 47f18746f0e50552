#pragma once

#include "ViewControllers/PersonalDetail/Score/ScoreRulesViewController.h"

#include "Platform/UI/Controls/Label.h"

#include <QPointer>

// The points rules page ("如何获取积分"), opened from the points page: the actions that earn
// points, then those that cost points, with the daily points limit in the header (the start-up
// rules' until a reply names one).
class IntroduceIntegralViewController : public ScoreRulesViewController
{
    Q_OBJECT

public:
    static inline const QString TitleText = QStringLiteral("如何获取积分");
    static inline const QString GainsText = QStringLiteral("以下行为,可获得相应积分");
    static inline const QString LossesText = QStringLiteral("以下行为,扣除积分");

    explicit IntroduceIntegralViewController(QObject *parent = nullptr);

    pf::Label *dayMaxScoreLabel() const { return m_dayMaxScoreLabel; }
    static QString dayMaxText(qint32 score);

    void dataSourceDidBeginReload(JurvanTableViewDataSource *dataSource) override;

protected:
    void loadContent(pf::View *root) override;

private:
    pf::View *tableHeader(qreal width);

    QPointer<pf::Label> m_dayMaxScoreLabel;
};
