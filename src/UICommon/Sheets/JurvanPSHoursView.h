#pragma once

#include "UICommon/Sheets/JurvanPickerSelectionView.h"

#include <QStringList>

// The business-hours sheet ("营业时间"): a switch "全天" and, while it is off, a start row "开始"
// and an end row "结束" showing "HH:mm"; tapping either opens hour and minute wheels under it.
// All day is the pair "00:00" to "24:00".
class JurvanPSHoursView : public JurvanPickerSelectionView
{
    Q_OBJECT

public:
    static inline const QString AllDayStarts = QStringLiteral("00:00");
    static inline const QString AllDayEnds = QStringLiteral("24:00");
    static inline const QString DefaultStarts = QStringLiteral("09:00");
    static inline const QString DefaultEnds = QStringLiteral("21:00");
    // Wheels this long turn practically without end.
    static constexpr int kWheelRows = 32767;

    explicit JurvanPSHoursView(const QRectF &frame = {}, QWidget *parent = nullptr);
    // Set up without animation; an empty or null time shows as "00:00".
    JurvanPSHoursView(const QString &starts, const QString &ends, QWidget *parent = nullptr);

    QString starts() const override;
    QString ends() const override;

    JurvanPSESwitcherView *switcherEmbeddedViewWithSwitcherOn(bool on) override;
    JurvanPSEButtonView *startsButtonEmbeddedViewWithTitle(const QString &title) override;
    JurvanPSEButtonView *endsButtonEmbeddedViewWithTitle(const QString &title) override;
    JurvanPSEPickerView *pickerEmbeddedViewWithString(const QString &value, bool animated) override;

    // The hours "00" … "23" and the minutes "00" … "59".
    const QList<QStringList> &pickerViewDataSource() const;

    int numberOfComponents(pf::PickerView *picker) override;
    int numberOfRowsInComponent(pf::PickerView *picker, int component) override;
    QString titleForRow(pf::PickerView *picker, int row, int component) override;
    void didSelectRow(pf::PickerView *picker, int row, int component) override;

protected:
    void switcherChangedValue(pf::Switch *switcher) override;
    void startsButtonTapped(pf::Button *button) override;
    void endsButtonTapped(pf::Button *button) override;
};
