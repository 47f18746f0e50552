/*
 * Declares a screen that is data source and delegate of its own table, with one shop pointer
 * behind its row count, texts and tap targets. The pointer can be set typed, or through the Qt
 * property as a general coding pointer, and both ways end in the same member. Setting it does not
 * redraw, so it belongs before the view loads or must be followed by reloadData().
 */
#pragma once

#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/TableView.h"
#include "Platform/Foundation/Coding.h"
#include "Platform/UI/TableViewDataSource.h"
#include "Platform/UI/TableViewDelegate.h"
#include "ViewControllers/BaseViewController/JurvanNavigationBarBaseViewController.h"

#include <QPointer>

#include <memory>

class JurvanShop;

namespace pf {
class Label;
class Notification;
class TableView;
} // namespace pf

// "会员功能": the owner opens the shop's member function and reaches the intro editor and the
// members list. It asks the server nothing itself: the editor's FormMemberIntroUpdatedNotification
// brings the new state, copied into the shop the caller shares.
class ShopMemberManageViewController : public JurvanNavigationBarBaseViewController,
                                       public pf::TableViewDataSource,
                                       public pf::TableViewDelegate
{
    Q_OBJECT
    Q_PROPERTY(pf::CodingPtr form READ formRecord WRITE setFormRecord)

public:
    static inline const QString Title = QStringLiteral("会员功能");
    static inline const QString NotOpenedText = QStringLiteral("你还没有开通会员功能");
    static inline const QString OpenedText = QStringLiteral("你已经开通会员功能");
    static inline const QString OpenRowText = QStringLiteral("开通会员功能");
    static inline const QString IntroRowText = QStringLiteral("会员权益介绍");
    static inline const QString MembersRowText = QStringLiteral("管理会员");
    static inline const QString WarningText = QStringLiteral("此功能开通后不可关闭");
    // Used for the table's row height, the labels inside the cells and the table's own frame, so
    // the three stay in step when it changes.
    static constexpr qreal kRowHeight = 45;

    explicit ShopMemberManageViewController(QObject *parent = nullptr);
    ~ShopMemberManageViewController() override;

    const std::shared_ptr<JurvanShop> &form() const { return m_form; }
    void setForm(const std::shared_ptr<JurvanShop> &form) { m_form = form; }
    // These two back the "form" property, which carries the general type; the setter casts down
    // and stores null when the type does not match.
    pf::CodingPtr formRecord() const;
    void setFormRecord(const pf::CodingPtr &record);

    // The table and both labels are created in viewDidLoad(), so these return null before it has
    // run.
    pf::TableView *tableView() const { return m_tableView; }
    pf::Label *headerLabel() const { return m_headerLabel; }
    pf::Label *footerLabel() const { return m_footerLabel; }

    // Needs the views from viewDidLoad(), and is the way to show a form that changed after
    // loading.
    void reloadData();
    void memberChanged(const pf::Notification &notification);
    void gotoEditMemberIntro();
    void gotoMemberList();

    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForHeaderInSection(pf::TableView *tableView, int section) override;
    qreal tableViewHeightForFooterInSection(pf::TableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;

private:
    // False when there is no form as well as when the function is not opened.
    bool isOpened() const;

    // Shared with the caller and with the screens pushed from here; memberChanged() modifies the
    // object itself.
    std::shared_ptr<JurvanShop> m_form;
    // QPointer turns null when the widget is destroyed, which the destructor relies on before it
    // detaches the table.
    QPointer<pf::TableView> m_tableView;
    QPointer<pf::Label> m_headerLabel;
    QPointer<pf::Label> m_footerLabel;
};
