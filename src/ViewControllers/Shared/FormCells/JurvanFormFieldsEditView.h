#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/View.h"
#include "UICommon/Input/FieldEditCellDelegate.h"
#include "ViewControllers/Shared/FormCells/JurvanFormFieldsEditCell.h"
#include "ViewControllers/Shared/FormCells/JurvanFormFieldsEditViewDelegate.h"

#include <QList>
#include <QPointer>

#include <memory>

class JurvanHeaderFooterView;
class JurvanUserContact;

// The form of a contact card's fields, titled "添加联系电话": one-line fields "名称:", "地址:" and
// "电话:" (the phone on the phone pad), filled from the card given. A field grows with its text
// only when the delegate lets the form grow with it; without a delegate no field may be edited or
// grow. Return ends no line and moves nowhere.
class JurvanFormFieldsEditView : public pf::View, public FieldEditCellDelegate
{
    Q_OBJECT

public:
    static inline const QString Title = QStringLiteral("添加联系电话");
    static inline const QString NameHint = QStringLiteral("名称:");
    static inline const QString AddressHint = QStringLiteral("地址:");
    static inline const QString PhoneHint = QStringLiteral("电话:");

    explicit JurvanFormFieldsEditView(const std::shared_ptr<JurvanUserContact> &contact, QWidget *parent = nullptr);

    JurvanFormFieldsEditViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(JurvanFormFieldsEditViewDelegate *delegate) { m_delegate = delegate; }

    // A new card of the three texts as typed (no user id).
    std::shared_ptr<JurvanUserContact> userContact() const;
    // The rows, in order.
    JurvanFormFieldsEditCell *nameCell() const { return m_cells.at(0); }
    JurvanFormFieldsEditCell *addressCell() const { return m_cells.at(1); }
    JurvanFormFieldsEditCell *phoneCell() const { return m_cells.at(2); }

    // The given width and the title and fields' heights.
    QSizeF sizeThatFits(const QSizeF &size) const override;
    // The caret where the edited field was touched, in the form's coordinates; empty when none.
    QRectF touchedFocusRect() const;
    bool isFirstResponder() const;
    // The form and its title take the colour; the fields stay white.
    void setBackgroundColor(const QColor &color);
    // False when no field was being edited.
    bool resignFirstResponder();

    bool jurvanTextViewShouldBeginEditing(JVSDTextView *textView) override;
    // Nothing: the field keeps the keyboard, and the host decides when editing ends.
    void jurvanTextViewDidReturn(JVSDTextView *textView) override;
    void fieldEditCellDidChangeFrameTo(FieldEditCell *cell, const QRectF &frame) override;

protected:
    void layoutSubviews() override;

private:
    FieldEditCell *editingCell() const;
    qreal stackedHeight() const;
    void stackCells();

    pf::DelegatePointer<JurvanFormFieldsEditViewDelegate> m_delegate;
    JurvanHeaderFooterView *m_titleView;
    QList<FieldEditCell *> m_cells;
    // The fields' heights as last stacked, so that a refused growth can be taken back.
    QList<qreal> m_stackedHeights;
};
