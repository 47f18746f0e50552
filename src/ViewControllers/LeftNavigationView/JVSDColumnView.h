#pragma once

#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewDataSource.h"
#include "Platform/UI/TableViewDelegate.h"
#include "Platform/UI/View.h"

#include <QPointer>

#include <memory>

class JVSDColumnViewDelegate;
class JurvanClip;
class JurvanUser;

// The drawer's column list: at the top the user (avatar, name, a dot when something of the user's
// is new), then the user's columns (JurvanAppStatus::userColumns) in JVSDColumnCells, and at the
// bottom the settings button and, for users of role 1, the post button. A chosen feed column
// (types 0, 2, 3, 11) stays selected; choosing any other column opens its screen and the selection
// goes back to the feed column shown.
class JVSDColumnView : public pf::View, public pf::TableViewDataSource, public pf::TableViewDelegate
{
    Q_OBJECT

public:
    static constexpr qreal kTitleHeight = 84;
    static constexpr qreal kToolbarHeight = 50;
    static constexpr qreal kAvatarSide = 44;

    explicit JVSDColumnView(const QRectF &frame, QWidget *parent = nullptr);
    ~JVSDColumnView() override;

    JVSDColumnViewDelegate *delegate() const { return m_delegate; }
    void setDelegate(JVSDColumnViewDelegate *delegate) { m_delegate = delegate; }

    void setUser(const std::shared_ptr<JurvanUser> &user);
    pf::ImageView *userBadgeDot() const { return m_userBadgeDot; }
    pf::Label *userNameLabel() const { return m_userName; }
    pf::Button *settingsButton() const { return m_settingsButton; }
    pf::Button *postButton() const { return m_postButton; }
    pf::TableView *tableView() const { return m_tableView; }
    int selectedRow() const { return m_selectedRow; }

    // Reloads and selects the remembered row again.
    void reloadColumns();
    // Selects the first column and remembers it, without telling the delegate.
    void selectAndScrollToTop();

    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    // The column a row of the list shows.
    std::shared_ptr<JurvanClip> columnAt(int row) const;

protected:
    void layoutSubviews() override;

private:
    void buildTitleView();
    void buildToolbar();
    void selectRememberedRow(bool animated);

    JVSDColumnViewDelegate *m_delegate = nullptr;
    QPointer<pf::View> m_titleView;
    QPointer<pf::ImageView> m_avatar;
    QPointer<pf::Label> m_userName;
    QPointer<pf::ImageView> m_userBadgeDot;
    QPointer<pf::TableView> m_tableView;
    QPointer<pf::View> m_toolbar;
    QPointer<pf::Button> m_settingsButton;
    QPointer<pf::Button> m_postButton;
    int m_selectedRow = 0;
};
