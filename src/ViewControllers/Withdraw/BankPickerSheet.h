#pragma once

#include "Platform/UI/Controls/PickerView.h"
#include "Platform/UI/Controls/PickerViewDataSource.h"
#include "Platform/UI/Controls/PickerViewDelegate.h"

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
    static constexpr double kSlideSeconds = 0.3;

    // Placed just below the parent's visible area, as wide as it.
    explicit BankPickerSheet(pf::View *parent);

    const Banks &banks() const { return m_banks; }
    void setBanks(const Banks &banks);
    void setSelectBlock(SelectBlock block) { m_selectBlock = std::move(block); }

    // Its centre lies below the parent's bottom edge.
    bool isSheetHidden() const;
    void showSheet();
    void dismissSheet();
    // Turns to the row of an equal bank (same id and name); otherwise keeps its row.
    void selectBank(const std::shared_ptr<JurvanBank> &bank, bool animated);

    int numberOfComponents(pf::PickerView *picker) override;
    int numberOfRowsInComponent(pf::PickerView *picker, int component) override;
    QString titleForRow(pf::PickerView *picker, int row, int component) override;
    void didSelectRow(pf::PickerView *picker, int row, int component) override;

private:
    qreal parentHeight() const;
    void slideCentreTo(qreal y);

    Banks m_banks;
    SelectBlock m_selectBlock;
};
