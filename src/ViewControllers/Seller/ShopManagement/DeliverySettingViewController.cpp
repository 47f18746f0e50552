/*
 * Runs a settings table whose rows are built once and then moved in and out of table cells as two
 * switches change. loadTableView makes the rows, viewDidLoad fills them from the shop, and
 * reloadTableView lists the ones to show. Leaving goes through navigationLeftButtonTapped, which
 * asks DeliverySettingRules whether to pop, alert or save; save sends the values and saveAnswered
 * either writes them into the shop and leaves, or offers a retry. The rows themselves hold the
 * unsaved edits, and m_editingTextView tells the keyboard follower which text is being typed.
 */
#include "ViewControllers/Seller/ShopManagement/DeliverySettingViewController.h"

#include "Core/API/Commerce/JurvanSDLibrarySeller.h"
#include "Core/API/FacadeBase/ReplyVerdict.h"
#include "Core/Model/JurvanShop.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/Switch.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"
#include "UICommon/Input/FieldEditCell.h"
#include "UICommon/Input/JVSDTextView.h"
#include "UICommon/Input/SwitchCell.h"
#include "UIUtils/BlockAlert.h"
#include "UIUtils/JVSDUtilitiesAlerts.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "UICommon/Labels/AttributedTextOnLabel.h"
#include "UIUtils/Text/AttributedText.h"
#include "UIUtils/Text/ParagraphStyle.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"

#include <cmath>

JV_REGISTER_VIEW_CONTROLLER(DeliverySettingViewController)

namespace {

const QColor kTextColor(0x43, 0x43, 0x43);
const QColor kGreyColor(0x80, 0x80, 0x80);
const QColor kDarkLineColor(0xDC, 0xDC, 0xDC);
const QColor kLightLineColor(0xEE, 0xEE, 0xEE);
// Rows, header and footer are laid out at this fixed width; the note below the area row takes its
// width from the screen instead.
constexpr qreal kRowWidth = 320;
// Marks the screen's row views among a reused cell's subviews.
constexpr const char *kRowProperty = "deliveryRow";

// The label comes back without a useful frame, since its number of lines is unlimited and the
// height depends on the width each caller gives it.
pf::Label *greyLabel(const QString &text, qreal fontSize, const QColor &color)
{
    auto *label = new pf::Label;
    label->setBackgroundColor(Qt::transparent);
    label->setFont(pf::Font::system(fontSize));
    label->setTextColor(color);
    label->setNumberOfLines(0);
    label->setText(text);
    return label;
}

void fitHeight(pf::View *row)
{
    // Rounding up keeps the last text line whole: a fitting height of 43.2 gives a row of 44. The
    // table later reads this frame as the row height.
    row->setFrame(QRectF(0, 0, kRowWidth, std::ceil(row->sizeThatFits(QSizeF(kRowWidth, 0)).height())));
}

QString textOf(const FieldEditCell *cell)
{
    // A null text becomes an empty one because apply stores these texts in the shop, and
    // settingChanged takes a null stored area for a missing one.
    const QString text = cell->textView()->text();
    return text.isNull() ? QStringLiteral("") : text;
}

} // namespace

// The lambdas handed to the follower capture a plain this, which holds because m_keyboard is a
// member and goes away with the controller. They look up the table and the edited text at each
// call, so they need neither to exist yet.
DeliverySettingViewController::DeliverySettingViewController(QObject *parent)
    : JurvanTableViewController(pf::TableView::Style::Grouped, parent)
{
    setLeftNaviButtonType(JVNavigationBar::Back);
    // The table's foot grows by what the keyboard covers, so the last rows can scroll above it; a
    // caret the keyboard would hide moves to the middle of what stays visible.
    m_keyboard.setInsetView([this] { return tableView(); });
    m_keyboard.setEditedRect([this] { return KeyboardFollower::editedCaret(m_editingTextView, tableView()); },
                             KeyboardFollower::Landing::Middle);
    m_keyboard.setFollowsHidesWhile([this] { return !m_editingTextView.isNull(); });
}

DeliverySettingViewController::~DeliverySettingViewController()
{
    pf::NotificationCenter::defaultCenter().removeObserver(this);
    // A table that is still alive here must not call back into a controller that is being
    // destroyed, so both of its pointers to this object are cleared.
    if (pf::TableView *table = tableView()) {
        table->setDataSource(nullptr);
        table->setDelegate(nullptr);
    }
}

// Building.

void DeliverySettingViewController::loadTableView()
{
    // The base has to run first, as the lines below use the table it makes. The rows are made in
    // this step so that viewDidLoad can already fill them.
    JurvanTableViewController::loadTableView();
    pf::TableView *table = tableView();
    table->setSeparatorStyle(pf::TableView::SeparatorStyle::None);
    table->setClipsToBounds(false);
    makeRows();
}

// Each row view is created once and only changes its parent afterwards. That is why a typed area
// or address is still there when its switch is turned off and on again.
void DeliverySettingViewController::makeRows()
{
    // Rows out of the table wait here, so that a reused cell never takes one with it.
    m_rowHolder = new pf::View(view());
    // Hidden, so that rows of a way that is off do not show through while they are parked here.
    m_rowHolder->setHidden(true);
    // Marks a row and parks it in the holder. Without the mark, tableViewCellForRowAtIndexPath
    // could not tell the row from a cell's own subviews and would leave it behind in a reused
    // cell.
    const auto keep = [this](pf::View *row) {
        row->setProperty(kRowProperty, true);
        m_rowHolder->addSubview(row);
        return row;
    };

    m_toHomeSwitcher = new SwitchCell(QStringLiteral("商家配送"), SwitchCell::TopSeperator | SwitchCell::BottomSeperator);
    m_toHomeSwitcher->topLine()->setBackgroundColor(kDarkLineColor);
    m_toHomeSwitcher->bottomLine()->setBackgroundColor(kLightLineColor);
    AttributedText title(QStringLiteral("起送价"), {{AttributedText::FontAttribute, pf::Font::system(17)},
                                                  {AttributedText::ForegroundColorAttribute, kTextColor}});
    title.append(QStringLiteral("(以订单实际金额为准)"), {{AttributedText::FontAttribute, pf::Font::system(12)},
                                                     {AttributedText::ForegroundColorAttribute, kGreyColor}});
    // Built here and not by makeEditRow, because its title mixes two fonts and colours and its
    // keyboard offers digits and a decimal point.
    m_minAmountCell = new FieldEditCell(title, QStringLiteral("不填即为不限制"), FieldEditCell::BottomSeperator);
    m_minAmountCell->textView()->setTextColor(kTextColor);
    m_minAmountCell->setKeyboardType(pf::KeyboardType::DecimalPad);
    m_minAmountCell->bottomLine()->setBackgroundColor(kLightLineColor);
    m_minAmountCell->setDelegate(this);
    m_areaCell = makeEditRow(QStringLiteral("配送范围"), QStringLiteral("输入您可以配送的范围"), 17, true);
    m_areaCell->bottomLine()->setBackgroundColor(kLightLineColor);

    m_toHomeNoticeView = new pf::View(QRectF(0, 0, pf::Screen::main().applicationFrame().width(), kNoteHeight));
    m_toHomeNoticeView->setBackgroundColor(Qt::transparent);
    pf::Label *note = greyLabel(QString(), 12, skinColor(SkinPalette::c));
    ParagraphStyle spaced;
    spaced.lineSpacing = 5;
    AttributedTextOnLabel::apply(note, AttributedText(NoteText, {{AttributedText::FontAttribute, pf::Font::system(12)},
                                                                 {AttributedText::ForegroundColorAttribute, skinColor(SkinPalette::c)},
                                                                 {AttributedText::ParagraphStyleAttribute, QVariant::fromValue(spaced)}}));
    // The 30 taken off the width are the margins of 15 on both sides. The text is then centred in
    // the note's height: a text 34 high starts at (50 - 34) / 2 = 8.
    const QSizeF noteSize = note->sizeThatFits(QSizeF(m_toHomeNoticeView->bounds().width() - 30, kNoteHeight));
    note->setFrame(QRectF(15, (kNoteHeight - noteSize.height()) / 2, noteSize.width(), noteSize.height()));
    m_toHomeNoticeView->addSubview(note);

    m_selfSwitcher = new SwitchCell(QStringLiteral("到店自提"), SwitchCell::TopSeperator | SwitchCell::BottomSeperator);
    m_selfSwitcher->bottomLine()->setBackgroundColor(kLightLineColor);
    m_addressCell = makeEditRow(QStringLiteral("自提地址"), QStringLiteral("不填即为店铺地址"), 13, true);
    m_addressCell->bottomLine()->setBackgroundColor(kDarkLineColor);

    // The casts give the list a single element type. Each row is parked and then measured, so that
    // it has a height before the table first asks for one.
    for (pf::View *row : {static_cast<pf::View *>(m_toHomeSwitcher), static_cast<pf::View *>(m_minAmountCell),
                          static_cast<pf::View *>(m_areaCell), static_cast<pf::View *>(m_selfSwitcher),
                          static_cast<pf::View *>(m_addressCell)})
        fitHeight(keep(row));
    // The note is parked without being measured, since it keeps the fixed frame it was created
    // with.
    keep(m_toHomeNoticeView);
    // The blocks belong to the cells, so they check a guarded pointer in case one runs after the
    // controller is gone.
    QPointer<DeliverySettingViewController> self(this);
    for (SwitchCell *cell : {m_toHomeSwitcher.data(), m_selfSwitcher.data()})
        cell->setBlock([self](SwitchCell *changed) {
            if (self)
                self->switched(changed);
        });
}

// Makes an edit row with a plain title and this controller as its delegate, which is how a row
// that grows gets the table laid out again through fieldEditCellDidChangeFrameTo.
FieldEditCell *DeliverySettingViewController::makeEditRow(const QString &title, const QString &placeHolder,
                                                          qreal fontSize, bool grows)
{
    auto *cell = new FieldEditCell(title, placeHolder, FieldEditCell::BottomSeperator);
    cell->textView()->setTextColor(kTextColor);
    cell->textView()->setTextFont(pf::Font::system(fontSize));
    cell->setAutoResize(grows);
    cell->setDelegate(this);
    return cell;
}

void DeliverySettingViewController::viewDidLoad()
{
    JurvanTableViewController::viewDidLoad();
    // The back button is the one way out: it checks and saves the edits.
    disablePopGestureRecognizer();
    // Without a shop the rows keep their initial state, and navigationLeftButtonTapped then leaves
    // without checking or saving.
    if (m_shop) {
        const DeliverySettingValues stored = DeliverySettingRules::valuesOf(*m_shop);
        m_toHomeSwitcher->switcher()->setOn(stored.toHomeEnabled);
        m_selfSwitcher->switcher()->setOn(stored.selfFetchEnabled);
        m_minAmountCell->textView()->setText(stored.minAmountText);
        m_areaCell->textView()->setText(stored.area);
        m_addressCell->textView()->setText(stored.address);
    }
    // Has to follow the setOn calls above, because the switch states decide which rows are listed.
    reloadTableView();
}

// Lists the visible rows from top to bottom. With both ways on there are six: delivery switch,
// amount, area, note, pick-up switch, address. With pick-up alone there are three, and its switch
// moves from row 4 to row 1, so a row number does not identify a row view. Call this after a
// switch has changed in code, too.
void DeliverySettingViewController::reloadTableView()
{
    m_cellData.clear();
    m_cellData << m_toHomeSwitcher;
    if (m_toHomeSwitcher->switcher()->isOn())
        m_cellData << m_minAmountCell << m_areaCell << m_toHomeNoticeView;
    m_cellData << m_selfSwitcher;
    if (m_selfSwitcher->switcher()->isOn())
        m_cellData << m_addressCell;
    tableView()->reloadData();
}

// Table.

int DeliverySettingViewController::tableViewNumberOfRowsInSection(pf::TableView *, int)
{
    return int(m_cellData.size());
}

pf::TableViewCell *DeliverySettingViewController::tableViewCellForRowAtIndexPath(pf::TableView *table,
                                                                                 const pf::IndexPath &indexPath)
{
    // Cells are reused by row number, yet the view at that number changes with the switches: row 1
    // shows the amount or the pick-up switch. The content is therefore put in anew each time.
    const QString identifier = QString::number(indexPath.row());
    pf::TableViewCell *cell = table->dequeueReusableCell(identifier);
    if (!cell) {
        cell = new pf::TableViewCell(identifier);
        cell->setSelectionStyle(pf::TableViewCell::SelectionStyle::None);
        cell->setBackgroundColor(Qt::transparent);
    }
    // Rows left from the cell's last use go back to the holder before the new one is added;
    // otherwise two rows could lie on top of each other in one cell.
    for (pf::View *old : cell->contentView()->subviews()) {
        if (old->property(kRowProperty).toBool())
            m_rowHolder->addSubview(old);
    }
    // value() gives null for a row beyond the list, and the cell then stays empty.
    if (pf::View *row = m_cellData.value(indexPath.row())) {
        // Only the position is reset; the size is kept, as it carries the height measured for the
        // row.
        row->setFrame(QRectF(QPointF(), row->frame().size()));
        cell->contentView()->addSubview(row);
        row->setHidden(false);
    }
    return cell;
}

qreal DeliverySettingViewController::tableViewHeightForRowAtIndexPath(pf::TableView *, const pf::IndexPath &indexPath)
{
    // The height is read from the row's present frame, so a row that has grown gets its new height
    // as soon as the table asks again.
    const pf::View *row = m_cellData.value(indexPath.row());
    return row ? row->frame().height() : 0;
}

qreal DeliverySettingViewController::tableViewHeightForHeaderInSection(pf::TableView *, int)
{
    return kHeaderHeight;
}

qreal DeliverySettingViewController::tableViewHeightForFooterInSection(pf::TableView *, int)
{
    return kFooterHeight;
}

pf::View *DeliverySettingViewController::tableViewViewForHeaderInSection(pf::TableView *, int)
{
    auto *header = new pf::View(QRectF(0, 0, kRowWidth, kHeaderHeight));
    pf::Label *label = greyLabel(HeaderText, 13, kGreyColor);
    label->sizeToFit();
    label->setFrame(QRectF(QPointF(15, 10), label->frame().size()));
    header->addSubview(label);
    return header;
}

pf::View *DeliverySettingViewController::tableViewViewForFooterInSection(pf::TableView *, int)
{
    auto *footer = new pf::View(QRectF(0, 0, kRowWidth, kFooterHeight));
    pf::Label *label = greyLabel(FooterText, 13, kGreyColor);
    // A width of 300 with an inset of 10 leaves 10 free on the right of the 320 wide footer. The
    // long text wraps within it.
    label->setFrame(QRectF(QPointF(10, 10), label->sizeThatFits(QSizeF(300, kFooterHeight))));
    footer->addSubview(label);
    return footer;
}

// Switches and leaving.

void DeliverySettingViewController::switched(SwitchCell *cell)
{
    // Runs with the switch already in its new state, so both being off means that the changed cell
    // was the last way left on.
    const bool bothOff = !m_toHomeSwitcher->switcher()->isOn() && !m_selfSwitcher->switcher()->isOn();
    if (bothOff) {
        JVSDUtilitiesAlerts::alertErrorMessage(DeliverySettingRules::NoWayAtSwitchText);
        // The cell passed in is the one just turned off, and turning it on again restores the
        // state before the tap. Its rows were never taken out of the table, so no reload is
        // needed.
        cell->switcher()->setOn(true, true);
        return;
    }
    reloadTableView();
}

DeliverySettingValues DeliverySettingViewController::values() const
{
    // The order must match the fields of DeliverySettingValues, as they are filled by position;
    // swapping the two switches would still compile. Texts are read from rows that are not shown
    // as well.
    return {m_toHomeSwitcher->switcher()->isOn(), m_selfSwitcher->switcher()->isOn(), textOf(m_minAmountCell),
            textOf(m_areaCell), textOf(m_addressCell)};
}

bool DeliverySettingViewController::settingChanged() const
{
    return m_shop && DeliverySettingRules::settingChanged(*m_shop, values());
}

void DeliverySettingViewController::navigationLeftButtonTapped()
{
    // While a save is running the button does nothing, so the screen can neither be left before
    // the answer nor send a second save.
    if (activeOperation())
        return;
    if (!m_shop) {
        JurvanTableViewController::navigationLeftButtonTapped();
        return;
    }
    using Leave = DeliverySettingRules::Leave;
    // Pop and Save are the outcomes that can lead off the screen. The three alerts stay here with
    // the edits untouched, so that the seller can correct them.
    switch (DeliverySettingRules::leave(*m_shop, values())) {
    case Leave::Pop:
        JurvanTableViewController::navigationLeftButtonTapped();
        return;
    case Leave::NoWayAlert:
        JVSDUtilitiesAlerts::alertErrorMessage(DeliverySettingRules::NoWayAtLeaveText);
        return;
    case Leave::AreaAlert:
        JVSDUtilitiesAlerts::alertErrorMessage(DeliverySettingRules::AreaMissingText);
        return;
    case Leave::AmountAlert:
        JVSDUtilitiesAlerts::alertErrorMessage(DeliverySettingRules::AmountInvalidText);
        return;
    case Leave::Save:
        save();
        return;
    }
}

void DeliverySettingViewController::save()
{
    endEditing();
    JVSDUtilitiesToast::showToastInView(view(), SavingText, JVSDUtilitiesToast::kGravityCenter);
    // Read once, so that the arguments below all come from the same state of the rows.
    const DeliverySettingValues typed = values();
    QPointer<DeliverySettingViewController> self(this);
    // Setting the active operation is what blocks the back button until the answer. The call takes
    // pick-up before delivery, the reverse of DeliverySettingValues. A way that is off is sent
    // with a null text. An amount that does not parse would go out as zero, so leave() should have
    // passed the values first.
    setActiveOperation(JurvanSDLibrarySeller::setShopDelivery(
        m_shop->formId, typed.selfFetchEnabled, typed.selfFetchEnabled ? typed.address : QString(),
        typed.toHomeEnabled, DeliverySettingRules::minAmountOf(typed.minAmountText).value_or(Money()),
        typed.toHomeEnabled ? typed.area : QString(),
        ReplyVerdict::judging([self](const ReplyVerdict &verdict) {
            if (self)
                self->saveAnswered(verdict);
        })));
}

void DeliverySettingViewController::saveAnswered(const ReplyVerdict &verdict)
{
    JVSDUtilitiesToast::removeToastFromParentView();
    QPointer<DeliverySettingViewController> self(this);
    // Calls the base version by name, because the override in this class would check the settings
    // again. It runs later, from the toast or the alert, hence the guarded pointer.
    const auto leave = [self] {
        if (self)
            self->JurvanTableViewController::navigationLeftButtonTapped();
    };
    if (verdict.accepted()) {
        // The shop record changes only on this path; after a refusal it still holds the old
        // settings.
        DeliverySettingRules::apply(values(), *m_shop);
        JVSDUtilitiesToast::showToastInView(view(), SavedText, 2, JVSDUtilitiesToast::kGravityCenter, leave);
        return;
    }
    // Declining leaves the screen and drops the edits. Accepting runs save() again, which reads
    // the rows anew.
    BlockAlert::show(QString(), RetryQuestion, {QStringLiteral("否"), leave}, {{QStringLiteral("是"), [self] {
                                                                                 if (self)
                                                                                     self->save();
                                                                             }}});
}

// Editing.

bool DeliverySettingViewController::jurvanTextViewShouldBeginEditing(JVSDTextView *textView)
{
    dismissTapGesture()->setEnabled(true);
    // Keeps at most one text in editing: the previous one gives up the keyboard before the new one
    // is recorded.
    if (m_editingTextView && m_editingTextView != textView)
        m_editingTextView->resignFirstResponder();
    m_editingTextView = textView;
    return true;
}

void DeliverySettingViewController::jurvanTextViewDidReturn(JVSDTextView *textView)
{
    textView->resignFirstResponder();
    m_editingTextView = nullptr;
    dismissTapGesture()->setEnabled(false);
}

void DeliverySettingViewController::endEditing()
{
    // The keyboard is given up before the pointer is cleared, since the pointer is the only way to
    // reach the edited text.
    if (m_editingTextView)
        m_editingTextView->resignFirstResponder();
    m_editingTextView = nullptr;
}

void DeliverySettingViewController::fieldEditCellDidChangeFrameTo(FieldEditCell *cell, const QRectF &)
{
    // An empty update pair makes the table ask for the row heights again without rebuilding its
    // cells, as in UIKit. A full reload on each new line would move the row being typed in out of
    // its cell and back.
    tableView()->beginUpdates();
    tableView()->endUpdates();
    // The index is -1 for a row that is parked, for instance the address while pick-up is off;
    // there is then nothing to scroll to.
    const int row = int(m_cellData.indexOf(cell));
    if (row >= 0)
        tableView()->scrollToRowAtIndexPath(pf::IndexPath(0, row), pf::TableView::ScrollPosition::None, true);
}

void DeliverySettingViewController::viewWillAppear(bool animated)
{
    JurvanTableViewController::viewWillAppear(animated);
    // Paired with stop() in viewWillDisappear, so that the follower moves this table only while
    // the screen is showing.
    m_keyboard.start();
}

void DeliverySettingViewController::viewWillDisappear(bool animated)
{
    JurvanTableViewController::viewWillDisappear(animated);
    m_keyboard.stop();
}

