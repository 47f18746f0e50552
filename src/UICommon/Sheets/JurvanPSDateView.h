#pragma once

#include "UICommon/Sheets/JurvanPickerSelectionView.h"
#include "UICommon/Sheets/PickerDateWheels.h"

#include <QDateTime>

// The validity block of the coupon editors ("优惠券有效期"): a switch "不限时间" and, while it is
// off, a start row "开始时间" and an end row "结束时间" showing dates as "yyyy-MM-dd"; tapping a date
// row opens year, month and day wheels under it, moves them there from the other row, or closes
// them. Dates are read, written and turned in the shared calendar's zone (Asia/Shanghai).
class JurvanPSDateView : public JurvanPickerSelectionView
{
    Q_OBJECT

public:
    explicit JurvanPSDateView(const QRectF &frame = {}, QWidget *parent = nullptr);

    JurvanPSESwitcherView *switcherEmbeddedViewWithSwitcherOn(bool on) override;
    JurvanPSEButtonView *startsButtonEmbeddedViewWithTitle(const QString &title) override;
    JurvanPSEButtonView *endsButtonEmbeddedViewWithTitle(const QString &title) override;
    // The wheels, showing the text's date (when it parses).
    JurvanPSEPickerView *pickerEmbeddedViewWithString(const QString &value, bool animated) override;

    // Either date shown in its row (empty when missing); with neither, the switch alone, on.
    void setStartsDate(const QDateTime &starts, const QDateTime &ends, bool animated);
    // The dates last given to setStartsDate.
    QDateTime startsDate() const { return m_startsDate; }
    QDateTime endsDate() const { return m_endsDate; }
    // The start and end rows' titles read as dates; invalid when a title does not parse.
    QDateTime startsAsDate() const;
    QDateTime endsAsDate() const;

    PickerDateWheels &wheels() { return m_wheels; }

    int numberOfComponents(pf::PickerView *picker) override;
    int numberOfRowsInComponent(pf::PickerView *picker, int component) override;
    QString titleForRow(pf::PickerView *picker, int row, int component) override;
    void didSelectRow(pf::PickerView *picker, int row, int component) override;

protected:
    void switcherChangedValue(pf::Switch *switcher) override;
    void startsButtonTapped(pf::Button *button) override;
    void endsButtonTapped(pf::Button *button) override;

private:
    QString todayText() const;

    PickerDateWheels m_wheels{PickerDateWheels::Kind::Date};
    QDateTime m_startsDate;
    QDateTime m_endsDate;
};
