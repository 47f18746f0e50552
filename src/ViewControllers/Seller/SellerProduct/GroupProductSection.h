#pragma once

#include "UICommon/Input/FieldEditCell.h"
#include "UICommon/Sheets/StartEndDatePickerView.h"
#include "ViewControllers/Seller/SellerProduct/GroupProductFormRules.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class FieldEditCellDelegate;
class GroupProduct;
class JurvanProduct;
class JVSDTextView;
class StartEndPickerViewDelegate;

namespace pf {
class Label;
class View;
} // namespace pf

// The group-buy rows of the group product editor, in display order: prices, group size, per-buyer
// limit, total, the sale dates, the delivery rows of a shop that delivers to the home, a hairline
// and the note. It reads the rows into a form and fills them from a product; the editor hears
// their events.
class GroupProductSection : public QObject
{
    Q_OBJECT

public:
    static inline const QString NoteText = QStringLiteral(
        "注：\t1.如果达到成团人数，团购成功，商家安排发货。\n\t2.如果未达到成团人数，系统会自动退款给买家。\t3.审核通过后，"
        "开团当天上午10点自动上架，结束当天24点自动下架。");
    static constexpr qreal kSectionGap = 10;
    static constexpr qreal kNoteLeft = 15;
    static constexpr qreal kNoteWidth = 300;
    static constexpr qreal kNoteExtraHeight = 20;

    // `homeArea` is the shop's default delivery area; the delivery rows exist when `deliversToHome`.
    GroupProductSection(bool deliversToHome, const QString &homeArea, FieldEditCellDelegate *cellDelegate,
                        StartEndPickerViewDelegate *pickerDelegate, QObject *parent = nullptr);

    const QList<pf::View *> &subviewsOfGroup() const { return m_subviews; }
    FieldEditCell *priceCell() const { return m_priceCell; }
    FieldEditCell *groupPriceCell() const { return m_groupPriceCell; }
    FieldEditCell *groupAmountCell() const { return m_groupAmountCell; }
    FieldEditCell *groupLimitCell() const { return m_groupLimitCell; }
    FieldEditCell *groupMaxAmountCell() const { return m_groupMaxAmountCell; }
    StartEndDatePickerView *pickerView() const { return m_pickerView; }
    FieldEditCell *deliveryTimeCell() const { return m_deliveryTimeCell; }
    FieldEditCell *deliveryAreaCell() const { return m_deliveryAreaCell; }

    GroupProductForm form() const;
    void loadProduct(const JurvanProduct &product);
    // Tomorrow and the day after.
    void setDefaultDates(const QDateTime &now);

    bool isPriceField(const JVSDTextView *textView) const;
    bool isDeliveryTimeField(const JVSDTextView *textView) const;
    // The field's text becomes the bare amount / number of days while it is edited.
    void beginEditing(JVSDTextView *textView);
    // Formats a left field; false when a price was refused (the typed text stays).
    bool endEditing(JVSDTextView *textView);

private:
    FieldEditCell *addCell(const QString &title, const QString &placeholder, int seperatorStyle, int keyboard,
                           qreal gap);
    void addPicker();
    void addHairline();
    void addNote();
    void place(pf::View *view, qreal gap, qreal height);
    void showDeliveryDays(qint32 days);

    bool m_deliversToHome;
    FieldEditCellDelegate *m_cellDelegate;
    StartEndPickerViewDelegate *m_pickerDelegate;
    QList<pf::View *> m_subviews;
    QPointer<FieldEditCell> m_priceCell;
    QPointer<FieldEditCell> m_groupPriceCell;
    QPointer<FieldEditCell> m_groupAmountCell;
    QPointer<FieldEditCell> m_groupLimitCell;
    QPointer<FieldEditCell> m_groupMaxAmountCell;
    QPointer<StartEndDatePickerView> m_pickerView;
    QPointer<FieldEditCell> m_deliveryTimeCell;
    QPointer<FieldEditCell> m_deliveryAreaCell;
};
