#pragma once

#include "ViewControllers/PersonalDetail/Score/ScoreRulesViewController.h"

#include "Platform/UI/Controls/Label.h"

#include <QPointer>

// The upgrade rules page ("如何快速升级"), opened from the level page: the actions that earn
// experience with what each earns, and the daily experience limit in the header.
class UpgradeIntroduceViewController : public ScoreRulesViewController
{
    Q_OBJECT

public:
    static inline const QString TitleText = QStringLiteral("如何快速升级");
    static inline const QString SectionText = QStringLiteral("以下行为可获得经验值");

    explicit UpgradeIntroduceViewController(QObject *parent = nullptr);

    pf::Label *maxExperience() const { return m_maxExperience; }

    void dataSourceDidBeginReload(JurvanTableViewDataSource *dataSource) override;

protected:
    void loadContent(pf::View *root) override;

private:
    pf::View *tableHeader(qreal width);

    QPointer<pf::Label> m_maxExperience;
};
