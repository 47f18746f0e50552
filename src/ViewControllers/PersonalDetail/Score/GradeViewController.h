#pragma once

#include "UICommon/Tables/JurvanTableViewDataSource.h"
#include "UICommon/Tables/JurvanTableViewDataSourceDelegate.h"
#include "ViewControllers/PersonalDetail/Score/ScorePageViewController.h"

#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/TableView.h"
#include "UICommon/Labels/JurvanTagLabel.h"
#include "UICommon/RichText/RLBAttributedLabel.h"

#include <QPointer>

class JurvanUser;

// The level page ("当前等级"), opened from the profile editor's level row: the user's card with
// the level tag and today's experience against the daily limit, the experience against the next
// level's threshold with its bar, and two rows that open the upgrade rules and the privileges.
// It draws from the creator's user and score at once, then fetches the score once.
class GradeViewController : public ScorePageViewController, public JurvanTableViewDataSourceDelegate
{
    Q_OBJECT
    Q_PROPERTY(pf::CodingPtr user READ userRecord WRITE setUserRecord)

public:
    static inline const QString TitleText = QStringLiteral("当前等级");
    static inline const QString UpgradeRowText = QStringLiteral("如何快速升级?");
    static inline const QString PrivilegeRowText = QStringLiteral("等级有什么用?");
    static constexpr qreal kHeaderHeight = 240;
    static constexpr qreal kCardHeight = 80;

    explicit GradeViewController(QObject *parent = nullptr);
    ~GradeViewController() override;

    const std::shared_ptr<JurvanUser> &user() const { return m_user; }
    pf::TableView *tableView() const { return m_tableView; }

    // The header's parts, replaced at each build.
    JurvanTagLabel *levelTag() const { return m_levelTag; }
    pf::Label *todayExperienceLabel() const { return m_todayLabel; }
    pf::Label *experienceLabel() const { return m_experienceLabel; }
    pf::View *fillView() const { return m_fillView; }
    RLBAttributedLabel *missingExperienceLabel() const { return m_missingLabel; }

    void reloadDataSource();
    void loadTableHeaderView();
    void sectionCallbackUpgradeWithUserInfo();
    void sectionCallbackPrivilegeWithUserInfo();

    void dataSourceDidBeginReload(JurvanTableViewDataSource *dataSource) override;

protected:
    void loadContent(pf::View *root) override;
    void viewDidLoad() override;
    void userScoreDidChange() override;

private:
    pf::CodingPtr userRecord() const;
    void setUserRecord(const pf::CodingPtr &record);
    pf::View *userCard(qreal width);
    pf::View *progressArea(qreal width);

    std::shared_ptr<JurvanUser> m_user;
    JurvanTableViewDataSource m_rows;
    QPointer<pf::TableView> m_tableView;
    QPointer<JurvanTagLabel> m_levelTag;
    QPointer<pf::Label> m_todayLabel;
    QPointer<pf::Label> m_experienceLabel;
    QPointer<pf::View> m_fillView;
    QPointer<RLBAttributedLabel> m_missingLabel;
};
