#pragma once

#include "Platform/UI/Controls/PickerView.h"
#include "Platform/UI/Controls/PickerViewDataSource.h"
#include "Platform/UI/Controls/PickerViewDelegate.h"
#include "UICommon/Sheets/SlideUpSheet.h"

#include <QList>

#include <functional>
#include <memory>

class JurvanBank;

// The wheel of banks of the card form, 162 points high, that slides up from below its screen
// (0.3 s) and back. One row per bank, titled with its name; a row the seller turns to is
// reported at once, and the sheet stays up.
class BankPickerSheet : public pf::PickerView, public pf::PickerViewDataSource, public pf::PickerViewDelegate
{
    Q_OBJECT

public:
    using Banks = QList<std::shared_ptr<JurvanBank>>;
    using SelectBlock = std::function<void(const std::shared_ptr<JurvanBank> &bank)>;

    static constexpr qreal kHeight = 162;

    // Placed just below the parent's visible area, as wide as it.
    explicit BankPickerSheet(pf::View *parent);

    const Banks &banks() const { return m_banks; }
    void setBanks(const Banks &banks);
    void setSelectBlock(SelectBlock block) { m_selectBlock = std::move(block); }

    // Its centre lies below the parent's bottom edge.
    bool isSheetHidden() const { return !m_slide.isShown(); }
    void showSheet() { m_slide.show(); }
    void dismissSheet() { m_slide.hide(); }
    // Turns to the row of an equal bank (same id and name); otherwise keeps its row.
    void selectBank(const std::shared_ptr<JurvanBank> &bank, bool animated);

    int numberOfComponents(pf::PickerView *picker) override;
    int numberOfRowsInComponent(pf::PickerView *picker, int component) override;
    QString titleForRow(pf::PickerView *picker, int row, int component) override;
    void didSelectRow(pf::PickerView *picker, int row, int component) override;

private:
    SlideUpSheet m_slide;
    Banks m_banks;
    SelectBlock m_selectBlock;
};
