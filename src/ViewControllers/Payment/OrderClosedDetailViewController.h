/*
 * Declares a table controller that is also the data source and delegate of its picker and the
 * delegate of both its cells. Callbacks from these views change one OrderClosingForm, and the
 * views are refilled from it, so the form holds the state that gets sent. The button and the
 * picker sheet come into being in loadView; until then their accessors give null. Work starts in
 * viewDidLoad, not in the constructor.
 */
#pragma once

#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/PickerView.h"
#include "Platform/UI/Controls/PickerViewDataSource.h"
#include "Platform/UI/Controls/PickerViewDelegate.h"
#include "ViewControllers/BaseViewController/FetchTexts.h"
#include "ViewControllers/BaseViewController/KeyboardFollower.h"
#include "ViewControllers/Payment/DonePickerSheet.h"
#include "ViewControllers/Payment/OrderClosedDetailTextViewTableViewCellDelegate.h"
#include "ViewControllers/Payment/OrderClosingForm.h"
#include "ViewControllers/Shared/FormCells/BankCardTableViewCellDelegate.h"
#include "ViewControllers/Shared/FormCells/PaymentBaseTableViewController.h"

#include <QPointer>
#include <QString>

#include <memory>

class JurvanRow;
class OrderClosedDetailTextViewTableViewCell;
class ReplyVerdict;

// The seller's form to close a received order: a reason picked from the server's list (a wheel
// slides up from the bottom under a "完成" bar that puts it away) and a message to the buyer of
// at most 100 characters, required with "其它". "提交" sends the close once; its success is
// posted at once. A failed reasons request is asked again when the seller touches the reason.
// Made with the order's id.
class OrderClosedDetailViewController : public PaymentBaseTableViewController,
                                        public BankCardTableViewCellDelegate,
                                        public OrderClosedDetailTextViewTableViewCellDelegate,
                                        public pf::PickerViewDataSource,
                                        public pf::PickerViewDelegate
{
    Q_OBJECT

public:
    static inline const QString ClassName = QStringLiteral("OrderClosedDetailViewController");
    // Posted without an object or any data once the server accepts the close, so an observer isn't
    // told which order it was.
    static inline const QString DidSubmitNotification = QStringLiteral("OrderClosedDetailViewControllerDidSubmitNotification");
    static inline const QString TitleText = QStringLiteral("关闭订单");
    static inline const QString SubmitText = QStringLiteral("提交");
    static inline const QString HeaderText = QStringLiteral("选择关闭理由");
    static inline const QString FetchingText = FetchTexts::Busy;
    static inline const QString FetchFailedText = FetchTexts::Failed;
    // Shown in two cases: the reason row is touched while the list is empty, or submit finds no
    // reason. Both ask the server again.
    static inline const QString NoReasonsText = QStringLiteral("暂无可选关闭理由，请稍后重试");
    static inline const QString TooLongText = QStringLiteral("超过字数限制");
    static inline const QString NeedsDetailText = QStringLiteral("请填写详细理由");
    static inline const QString ClosingText = QStringLiteral("处理订单中…");
    static inline const QString ClosedText = QStringLiteral("已关闭订单");
    // Passed to the verdict's failureText when the close is not accepted.
    static inline const QString CloseFailedText = QStringLiteral("订单处理失败");

    explicit OrderClosedDetailViewController(const QString &orderId, QObject *parent = nullptr);
    ~OrderClosedDetailViewController() override;

    QString orderId() const { return m_orderId; }
    const OrderClosingForm &form() const { return m_form; }
    // Null until loadView has made the sheet, and again if the sheet is destroyed.
    pf::PickerView *pickerView() const;
    DonePickerSheet *pickerSheet() const { return m_pickerSheet; }
    pf::Button *submitButton() const { return m_submitButton; }
    bool isPickerShown() const;
    bool isFetchingReasons() const { return m_fetchingReasons; }

    // "提交"
    void submit();

    // BankCardTableViewCellDelegate: the reason row never edits; it shows the picker.
    bool cellShouldBeginEditing(BankCardTableViewCell *cell) override;
    // OrderClosedDetailTextViewTableViewCellDelegate
    bool cellShouldBeginEditing(OrderClosedDetailTextViewTableViewCell *cell) override;
    // Hides the picker if it is still up when typing starts.
    void cellDidBeginEditing(PaymentTextViewTableViewCell *cell) override;
    // Copies the cell's text into the form.
    void cellDidEndEditing(PaymentTextViewTableViewCell *cell) override;
    using BankCardTableViewCellDelegate::cellDidEndEditing;

    // pf::PickerViewDataSource, pf::PickerViewDelegate
    int numberOfComponents(pf::PickerView *picker) override;
    int numberOfRowsInComponent(pf::PickerView *picker, int component) override;
    // Gives an empty string for a row outside the list.
    QString titleForRow(pf::PickerView *picker, int row, int component) override;
    void didSelectRow(pf::PickerView *picker, int row, int component) override;

    int numberOfSectionsInTableView(pf::TableView *tableView) override;
    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    // Measured at the view's current width, so a narrower view may give a taller header.
    qreal tableViewHeightForHeaderInSection(pf::TableView *tableView, int section) override;
    qreal tableViewHeightForFooterInSection(pf::TableView *tableView, int section) override;
    pf::View *tableViewViewForHeaderInSection(pf::TableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    void scrollViewWillBeginDragging(pf::ScrollView *scrollView) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    // Sending moves Idle to Running; the answer moves it to Done if accepted and back to Idle if
    // not. Nothing leaves Done.
    enum class Submission { Idle, Running, Done };

    void loadSubmitButton();
    void loadPickerView();
    // With busyToast the seller sees both the waiting text and a failure; without it both stay
    // silent, as another message is already on screen. Does nothing while a request is running.
    void fetchReasons(bool busyToast);
    void reasonsAnswered(bool busyToast, const ReplyVerdict &verdict);
    // Refills the table and the picker in a later turn of the main queue, not before returning.
    void reloadSoon();
    void showPicker();
    // Puts away the picker and the keyboard; call it before showing either, never after.
    void endAllEditing();
    void keyboardWillShow();
    void closeAnswered(const ReplyVerdict &verdict);
    void showToast(const QString &text);
    OrderClosedDetailTextViewTableViewCell *messageCell() const;

    // Names the order in both requests, for the reasons and for the close.
    QString m_orderId;
    OrderClosingForm m_form;
    // Replaced whenever the reason cell is filled, because the cell takes up the text of a
    // different row.
    std::shared_ptr<JurvanRow> m_reasonRow;
    // One object for the whole life of the screen; only its text is renewed.
    std::shared_ptr<JurvanRow> m_remarkRow;
    // Guarded pointers, as the view side may destroy these objects before the controller goes.
    QPointer<DonePickerSheet> m_pickerSheet;
    QPointer<pf::Button> m_submitButton;
    KeyboardFollower m_keyboard;
    bool m_fetchingReasons = false;
    // True only during endAllEditing, to stop it from re-entering itself.
    bool m_endingEditing = false;
    Submission m_submission = Submission::Idle;
};
