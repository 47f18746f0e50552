#pragma once

#include "Platform/UI/Controls/AlertViewDelegate.h"
#include "UICommon/Sheets/JVSDDropDownSheet.h"
#include "UICommon/Sheets/JVSDDropDownSheetDelegate.h"
#include "UICommon/Status/JVSDReminderView.h"
#include "UICommon/Status/JVSDReminderViewDelegate.h"
#include "ViewControllers/Forum/ForumPostsViewController.h"

#include <QPointer>
#include <QString>

#include <optional>


// The discussion area, the screen of the forum column: the forum's posts, switched by the menu
// in the title between active discussions, all posts, essence, the user's own posts, the
// discussions the user took part in and the user's block list, with the forum activity behind
// one item, new activity in a reminder bar and on the tab, and a new post. As a tab
// (showAsTabbedView) its bar has the new-post and refresh buttons; presented, a close button as
// well. Choosing a list while another loads gives that one up; merely opening the menu changes
// nothing. Registered by class name.
class ForumViewController : public ForumPostsViewController,
                            public JVSDDropDownSheetDelegate,
                            public JVSDReminderViewDelegate,
                            public pf::AlertViewDelegate
{
    Q_OBJECT
    Q_PROPERTY(int naviButtonStyle READ naviButtonStyle WRITE setNaviButtonStyle)

public:
    static inline const QString ForumContributionsClip = QStringLiteral("1003");
    static constexpr qreal kMenuWidth = 280;
    static constexpr qreal kMenuItemHeight = 45;

    explicit ForumViewController(QObject *parent = nullptr);
    ~ForumViewController() override;

    // 1 for a tab, else 0; a tab screen is one unless told otherwise.
    int naviButtonStyle() const { return m_naviButtonStyle.value_or(showAsTabbedView() ? 1 : 0); }
    void setNaviButtonStyle(int style) { m_naviButtonStyle = style; }
    QString originalTitle() const { return m_originalTitle; }
    JVSDDropDownSheet *dropDownSheet() const { return m_dropDownSheet; }
    JVSDReminderView *reminderView() const { return m_reminder; }

    pf::Image tabImage() const override;
    pf::Image highlightedTabImage() const override;
    QString tabTitle() const override;

    void navigationLeftButtonTapped();
    void navigationRefreshButtonTapped();
    void navigationRightButtonTapped();
    void navigationCenterButtonTapped();
    void clipCountsDidChange();

    void dropDownSheetDidSelectTitle(JVSDDropDownSheet *sheet, const QString &title,
                                     const pf::IndexPath &indexPath) override;
    void dropDownSheetWillDismiss(JVSDDropDownSheet *sheet) override;
    pf::View *anchorPointViewInDropDownSheet(JVSDDropDownSheet *sheet) override;
    void reminderDidSelect(JVSDReminderView *reminder) override;
    void clickedButtonAtIndex(pf::AlertView *alert, int index) override;

protected:
    void loadNavigationButtons() override;
    void viewDidLoad() override;
    void pageAnswered(const ForumPostList::Page &page) override;
    QStringList cellNotificationNames() const override;
    void handleCellNotification(const pf::Notification &notification) override;
    void dismissMenus() override;

private:
    // The default list from the user's stored copy, then a refresh: on opening and whenever
    // another user signs in or out, so that the board (and the copy kept of it) is his.
    void startOver();
    void userDidStore();
    void openMessages(const QString &title);
    void unblock(const std::shared_ptr<JurvanUser> &user);

    std::optional<int> m_naviButtonStyle;
    QString m_originalTitle;
    QString m_listUserId;
    std::optional<int> m_selectedRow;
    QPointer<JVSDDropDownSheet> m_dropDownSheet;
    QPointer<JVSDReminderView> m_reminder;
};
