/*
 * Declares a table screen that is its own data source for a handful of lasting row views and the
 * delegate of its edit rows. The opener passes a shop in before the view loads; from then on the
 * edits live in the rows, and values() collects them for the checks and the save. The shop is
 * shared with the opener, so an accepted save shows there as well.
 */
#pragma once

#include "UICommon/Input/FieldEditCell.h"
#include "UICommon/Input/FieldEditCellDelegate.h"
#include "UICommon/Input/JVSDTextView.h"
#include "UICommon/Input/SwitchCell.h"
#include "ViewControllers/BaseViewController/JurvanTableViewController.h"
#include "ViewControllers/BaseViewController/KeyboardFollower.h"
#include "ViewControllers/Seller/ShopManagement/DeliverySettingRules.h"

#include <QJsonValue>
#include <QList>
#include <QPointer>

#include <memory>
#include <optional>

// A forward declaration is enough for the shared pointer below; the .cpp includes the full type
// where it reads the fields.
class JurvanShop;
class ReplyVerdict;

namespace pf {
class Error;
class Notification;
} // namespace pf

// "配送设置" of one shop: delivery by the merchant with a minimum amount and an area, and pick-up
// at the shop with an address; one way at least stays on. There is no save button: the back
// button saves changed settings after checking them, and the shop record takes them once the
// server agreed. The swipe-back is off here, so that no edit leaves unseen.
class DeliverySettingViewController : public JurvanTableViewController, public FieldEditCellDelegate
{
    Q_OBJECT

public:
    static inline const QString ClassName = QStringLiteral("DeliverySettingViewController");
    static inline const QString Title = QStringLiteral("配送设置");
    static inline const QString SavingText = QStringLiteral("正在保存...");
    static inline const QString SavedText = QStringLiteral("保存成功");
    static inline const QString RetryQuestion = QStringLiteral("保存失败，是否重试?");
    static inline const QString NoteText =
        QStringLiteral("起送价以优惠后价为准\n配送范围在买家下单时会看见，请务必填写减少纠纷");
    static inline const QString HeaderText = QStringLiteral("选择您支持的配送方式");
    static inline const QString FooterText =
        QStringLiteral("*如果不支持到店自提，客户订单总价小于起送价，客户无法下单。\n*如果支持到店自提，客户订单总价小于起送价，"
                       "可以下单，但只能选择到店自提。");
    static constexpr qreal kHeaderHeight = 33;
    static constexpr qreal kFooterHeight = 110;
    // Height of the note row and also the frame its text is centred in, so a longer NoteText needs
    // a larger value.
    static constexpr qreal kNoteHeight = 50;

    explicit DeliverySettingViewController(QObject *parent = nullptr);
    ~DeliverySettingViewController() override;

    const std::shared_ptr<JurvanShop> &shop() const { return m_shop; }
    // Call before the view loads: viewDidLoad copies the shop into the rows once, and a later call
    // changes the shop that is compared and saved but not what the rows show.
    void setShop(const std::shared_ptr<JurvanShop> &shop) { m_shop = shop; }

    // The row accessors give null until loadTableView has made the rows.
    SwitchCell *toHomeSwitcher() const { return m_toHomeSwitcher; }
    FieldEditCell *minAmountCell() const { return m_minAmountCell; }
    FieldEditCell *areaCell() const { return m_areaCell; }
    SwitchCell *selfSwitcher() const { return m_selfSwitcher; }
    FieldEditCell *addressCell() const { return m_addressCell; }
    // The rows now listed in the table, top to bottom; those of a way that is off are missing here
    // but still exist.
    const QList<pf::View *> &cellData() const { return m_cellData; }

    // Needs the rows, so it must not be called before the view has loaded.
    DeliverySettingValues values() const;
    bool settingChanged() const;
    void navigationLeftButtonTapped() override;
    // Sends without checking and needs a shop; navigationLeftButtonTapped does the checks
    // beforehand.
    void save();
    void reloadTableView();

    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForHeaderInSection(pf::TableView *tableView, int section) override;
    qreal tableViewHeightForFooterInSection(pf::TableView *tableView, int section) override;
    pf::View *tableViewViewForHeaderInSection(pf::TableView *tableView, int section) override;
    pf::View *tableViewViewForFooterInSection(pf::TableView *tableView, int section) override;

    bool jurvanTextViewShouldBeginEditing(JVSDTextView *textView) override;
    void jurvanTextViewDidReturn(JVSDTextView *textView) override;
    void fieldEditCellDidChangeFrameTo(FieldEditCell *cell, const QRectF &frame) override;

protected:
    void loadTableView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void makeRows();
    FieldEditCell *makeEditRow(const QString &title, const QString &placeHolder, qreal fontSize, bool grows);
    void switched(SwitchCell *cell);
    void saveAnswered(const ReplyVerdict &verdict);
    void endEditing();

    std::shared_ptr<JurvanShop> m_shop;
    // The row views live in the view tree, under a cell or the holder, so these guarded pointers
    // do not own them and turn null when the views are deleted.
    QPointer<SwitchCell> m_toHomeSwitcher;
    QPointer<FieldEditCell> m_minAmountCell;
    QPointer<FieldEditCell> m_areaCell;
    QPointer<pf::View> m_toHomeNoticeView;
    QPointer<SwitchCell> m_selfSwitcher;
    QPointer<FieldEditCell> m_addressCell;
    // Plain pointers to the same rows, rebuilt by reloadTableView; the order gives the row
    // numbers.
    QList<pf::View *> m_cellData;
    QPointer<pf::View> m_rowHolder;
    // Null while nothing is being edited, which the keyboard follower's condition relies on.
    QPointer<JVSDTextView> m_editingTextView;
    KeyboardFollower m_keyboard;
};
