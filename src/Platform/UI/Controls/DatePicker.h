#pragma once

#include "Platform/UI/Controls/Control.h"
#include "Platform/UI/Controls/PickerViewDataSource.h"
#include "Platform/UI/Controls/PickerViewDelegate.h"

#include <QDateTime>

namespace pf {

class PickerView;

// Wheels for a time (hour, minute), a date (year, month, day) or a date and time (day, hour,
// minute), labelled the Chinese way. Turning a wheel sends ValueChanged with the new date; a date
// outside the minimum and maximum turns the wheels back to the nearest allowed one. Dates are
// local times.
class DatePicker : public Control, private PickerViewDataSource, private PickerViewDelegate
{
    Q_OBJECT

public:
    enum class Mode { Time = 0, Date = 1, DateAndTime = 2 };

    explicit DatePicker(QWidget *parent = nullptr);
    explicit DatePicker(const QRectF &frame, QWidget *parent = nullptr);
    ~DatePicker() override;

    Mode mode() const { return m_mode; }
    void setMode(Mode mode);
    QDateTime date() const { return m_date; }
    // Kept within the minimum and maximum; sends nothing.
    void setDate(const QDateTime &date, bool animated = false);
    // Null: no bound.
    QDateTime minimumDate() const { return m_minimum; }
    void setMinimumDate(const QDateTime &date);
    QDateTime maximumDate() const { return m_maximum; }
    void setMaximumDate(const QDateTime &date);
    // A divisor of 60 from 1 to 30; other values are ignored.
    int minuteInterval() const { return m_minuteInterval; }
    void setMinuteInterval(int interval);

    PickerView *picker() const { return m_picker; }
    QSizeF sizeThatFits(const QSizeF &size) const override;

protected:
    void layoutSubviews() override;

private:
    enum class Wheel { Year, Month, Day, DayOfRange, Hour, Minute };

    void init();
    QList<Wheel> wheels() const;
    QDate firstDay() const;
    QDate lastDay() const;
    QDateTime clamped(const QDateTime &date) const;
    int rowFor(Wheel wheel, const QDateTime &date) const;
    QDateTime dateFromWheels() const;
    void showDate(bool animated);

    int numberOfComponents(PickerView *picker) override;
    int numberOfRowsInComponent(PickerView *picker, int component) override;
    QString titleForRow(PickerView *picker, int row, int component) override;
    qreal widthForComponent(PickerView *picker, int component) override;
    void didSelectRow(PickerView *picker, int row, int component) override;

    Mode m_mode = Mode::DateAndTime;
    QDateTime m_date;
    QDateTime m_minimum;
    QDateTime m_maximum;
    int m_minuteInterval = 1;
    PickerView *m_picker = nullptr;
};

} // namespace pf
