/*
 * Acts as its own data source and delegate: the wheel takes its row count and titles from m_banks,
 * and a turn to a row hands that bank to the select block. SlideUpSheet moves the wheel in and out
 * of view. Call setBanks() before selectBank(), which searches only the banks already held.
 */
#include "ViewControllers/Seller/Withdraw/BankPickerSheet.h"

#include "Core/Model/JurvanBank.h"
#include "UICategories/JurvanSeparator.h"

namespace {

constexpr qreal bankPickerSheetAlpha = 0.97;

} // namespace

BankPickerSheet::BankPickerSheet(pf::View *parent)
    : pf::PickerView(QRectF(0, parent->bounds().height(), parent->bounds().width(), kHeight), parent)
    , m_slide(this)
{
    QColor background(Qt::white);
    background.setAlphaF(bankPickerSheetAlpha);
    setBackgroundColor(background);
    // The top margin flexes, so the sheet keeps its distance from the parent's bottom edge when
    // the parent's height changes.
    setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleTopMargin);
    auto *line = new JurvanSeparator(QRectF(0, 0, bounds().width(), 0.5), this);
    line->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleBottomMargin);
    setDataSource(this);
    setDelegate(this);
}

void BankPickerSheet::setBanks(const Banks &banks)
{
    // Stored first, because the reload reads the new rows from m_banks.
    m_banks = banks;
    reloadAllComponents();
}

void BankPickerSheet::selectBank(const std::shared_ptr<JurvanBank> &bank, bool animated)
{
    if (!bank)
        return;
    for (int row = 0; row < m_banks.size(); ++row) {
        // Compared by value, since the wanted bank may be a different object from the one in the
        // list; the first match wins.
        if (m_banks.at(row) && *m_banks.at(row) == *bank) {
            selectRow(row, 0, animated);
            return;
        }
    }
}

int BankPickerSheet::numberOfComponents(pf::PickerView *)
{
    return 1;
}

int BankPickerSheet::numberOfRowsInComponent(pf::PickerView *, int)
{
    return int(m_banks.size());
}

QString BankPickerSheet::titleForRow(pf::PickerView *, int row, int)
{
    return row >= 0 && row < m_banks.size() && m_banks.at(row) ? m_banks.at(row)->name : QString();
}

void BankPickerSheet::didSelectRow(pf::PickerView *, int row, int)
{
    // Only the row is checked, not the entry, so the block must be ready for a null bank.
    if (row >= 0 && row < m_banks.size() && m_selectBlock)
        m_selectBlock(m_banks.at(row));
}
