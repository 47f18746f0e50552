/*
 * Stacks a title and three growing edit rows, and settles each change of a row's height with the
 * delegate. The constructor builds the rows and stacks them, which records their heights in
 * m_stackedHeights, in the order of m_cells; a later change is measured against that record. When
 * a row reports a new height, the form either puts the old one back or grows by the difference and
 * restacks. Focus is not stored: it is found by asking the rows' text views.
 */
#include "ViewControllers/Shared/FormCells/JurvanFormFieldsEditView.h"

#include "Core/Model/JurvanUserContact.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Screen.h"
#include "UICommon/Headers/JurvanHeaderFooterView.h"
#include "UICommon/Input/FieldEditCell.h"
#include "UICommon/Input/JVSDTextView.h"

JurvanFormFieldsEditView::JurvanFormFieldsEditView(const std::shared_ptr<JurvanUserContact> &contact, QWidget *parent)
    : pf::View(QRectF(QPointF(), QSizeF(pf::Screen::main().applicationFrame().width(), 0)), parent),
      m_titleView(new JurvanHeaderFooterView(QRectF(), this))
{
    m_titleView->textLabel()->setText(Title);
    const QStringList hints{NameHint, AddressHint, PhoneHint};
    const QStringList texts{contact ? contact->name : QString(), contact ? contact->address : QString(),
                            contact ? contact->phone : QString()};
    for (int i = 0; i < hints.size(); ++i) {
        // The first row draws the line above it as well; the others draw just the lower one, so
        // neighbouring rows share a line instead of doubling it.
        const int separators = i == 0 ? FieldEditCell::TopSeperator | FieldEditCell::BottomSeperator
                                      : FieldEditCell::BottomSeperator;
        auto *cell = new JurvanFormFieldsEditCell(hints.at(i), QString(), separators, this);
        cell->setAutoResize(true);
        cell->setDelegate(this);
        cell->textView()->setTextAlignment(pf::TextAlignment::Left);
        cell->textView()->setText(texts.at(i).isNull() ? QString() : texts.at(i));
        m_cells.append(cell);
    }
    // phoneCell() reads m_cells.at(2), so this has to come after the loop.
    phoneCell()->setKeyboardType(pf::KeyboardType::PhonePad);
    stackCells();
}

std::shared_ptr<JurvanUserContact> JurvanFormFieldsEditView::userContact() const
{
    // The card given to the constructor is neither kept nor changed, so edits show only in the
    // card returned here.
    auto contact = std::make_shared<JurvanUserContact>();
    contact->name = nameCell()->textView()->text();
    contact->address = addressCell()->textView()->text();
    contact->phone = phoneCell()->textView()->text();
    return contact;
}

qreal JurvanFormFieldsEditView::stackedHeight() const
{
    qreal height = m_titleView->sizeThatFits(QSizeF(bounds().width(), 0)).height();
    for (const FieldEditCell *cell : m_cells)
        height += cell->frame().height();
    return height;
}

QSizeF JurvanFormFieldsEditView::sizeThatFits(const QSizeF &size) const
{
    return QSizeF(size.width(), stackedHeight());
}

void JurvanFormFieldsEditView::stackCells()
{
    const qreal width = bounds().width();
    qreal y = 0;
    m_titleView->setFrame(QRectF(0, y, width, m_titleView->sizeThatFits(QSizeF(width, 0)).height()));
    y = m_titleView->frame().bottom();
    m_stackedHeights.clear();
    for (FieldEditCell *cell : m_cells) {
        // Rows keep their own height and take the form's width. The height is read again after
        // setFrame(), so the next row starts where this one really ends: below a title of 30, rows
        // of 44 start at 30, 74 and 118.
        cell->setFrame(QRectF(0, y, width, cell->frame().height()));
        y += cell->frame().height();
        m_stackedHeights.append(cell->frame().height());
    }
}

void JurvanFormFieldsEditView::layoutSubviews()
{
    stackCells();
}

FieldEditCell *JurvanFormFieldsEditView::editingCell() const
{
    for (FieldEditCell *cell : m_cells) {
        if (cell->textView()->isFirstResponder())
            return cell;
    }
    return nullptr;
}

QRectF JurvanFormFieldsEditView::touchedFocusRect() const
{
    const FieldEditCell *cell = editingCell();
    if (!cell)
        return {};
    return cell->textView()->convertRectTo(cell->textView()->touchedCaretRect(), this);
}

bool JurvanFormFieldsEditView::isFirstResponder() const
{
    return editingCell() != nullptr;
}

bool JurvanFormFieldsEditView::resignFirstResponder()
{
    FieldEditCell *cell = editingCell();
    return cell && cell->textView()->resignFirstResponder();
}

bool JurvanFormFieldsEditView::jurvanTextViewShouldBeginEditing(JVSDTextView *)
{
    return m_delegate && m_delegate->fieldsEditViewShouldBeginEditing(this);
}

void JurvanFormFieldsEditView::jurvanTextViewDidReturn(JVSDTextView *)
{
}

void JurvanFormFieldsEditView::setBackgroundColor(const QColor &color)
{
    pf::View::setBackgroundColor(color);
    m_titleView->setBackgroundColor(color);
    m_titleView->textLabel()->setBackgroundColor(color);
    for (FieldEditCell *cell : m_cells)
        cell->setBackgroundColor(Qt::white);
}

// The field has taken its new height already; a refusal gives it back its old one.
void JurvanFormFieldsEditView::fieldEditCellDidChangeFrameTo(FieldEditCell *cell, const QRectF &frame)
{
    // The constructor sets a cell's delegate and text before appending it to m_cells, so a report
    // from that stage finds no index and ends here.
    const qsizetype index = m_cells.indexOf(cell);
    if (index < 0)
        return;
    const qreal before = m_stackedHeights.value(index);
    const qreal change = frame.height() - before;
    if (change == 0)
        return;
    if (!m_delegate || !m_delegate->fieldsEditViewShouldChangeFrame(this)) {
        // The record stays as it was, so if this setFrame() reports in turn, the change is 0 and
        // the exchange ends.
        cell->setFrame(QRectF(cell->frame().topLeft(), QSizeF(cell->frame().width(), before)));
        return;
    }
    // A row recorded at 44 that is now 60 gives a change of 16, so a form 162 high becomes 178.
    const QRectF grown(this->frame().topLeft(), QSizeF(this->frame().width(), this->frame().height() + change));
    m_delegate->fieldsEditViewWillChangeFrame(this, grown);
    setFrame(grown);
    // Restacking moves the lower rows and renews the recorded heights before the delegate hears
    // that the change is done. With the old record of 44, a further step from 60 to 76 would count
    // as 32, not 16.
    stackCells();
    m_delegate->fieldsEditViewDidChangeFrame(this, grown);
}
