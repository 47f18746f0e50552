#pragma once

#include "ViewControllers/PersonalDetail/Score/ScorePageViewController.h"

#include "Platform/UI/Controls/Control.h"
#include "Platform/UI/Controls/Label.h"

#include <QPointer>

// The points page ("我的积分"), opened from my home's points button: total points and today's
// points against the daily limit of the start-up rules, and a row that opens the points rules.
// It draws from the creator's score at once, then fetches the score once; the limit stays as
// built.
class MyIntegralViewController : public ScorePageViewController
{
    Q_OBJECT

public:
    static inline const QString TitleText = QStringLiteral("我的积分");
    static inline const QString RulesRowText = QStringLiteral("如何赚取积分?");
    static constexpr qreal kCardHeight = 88;
    static constexpr qreal kRowHeight = 44;

    explicit MyIntegralViewController(QObject *parent = nullptr);

    pf::Label *scoreLabel() const { return m_scoreLabel; }
    pf::Label *todayScoreLabel() const { return m_todayScoreLabel; }
    pf::Label *limitLabel() const { return m_limitLabel; }
    pf::Control *rulesControl() const { return m_rulesControl; }

    void controClick();

protected:
    void loadContent(pf::View *root) override;
    void viewDidLoad() override;
    void userScoreDidChange() override;

private:
    void loadContentView(pf::View *root);
    void loadClickView(pf::View *root);
    pf::Label *numberLabel(qint32 value) const;

    QPointer<pf::Label> m_scoreLabel;
    QPointer<pf::Label> m_todayScoreLabel;
    QPointer<pf::Label> m_limitLabel;
    QPointer<pf::Control> m_rulesControl;
};
