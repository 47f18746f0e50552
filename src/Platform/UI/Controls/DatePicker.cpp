/*
 * Keeps one date, m_date, and maps it to and from the rows of a PickerView for which this object
 * is both data source and delegate. The mode decides the list of wheels, and a wheel's place in
 * that list is its component number throughout. Setters store their value, have the picker reload
 * where rows change, then place the wheels through showDate(). A turned wheel takes the way back:
 * didSelectRow() reads all rows into a date, clamps it, shows it again and reports a change.
 */
#include "Platform/UI/Controls/DatePicker.h"

#include "Platform/Foundation/Clock.h"
#include "Platform/UI/Controls/PickerView.h"

#include <QTimeZone>

namespace pf {

namespace {

// Without bounds the wheels still need ends.
const QDate kEarliestDay(1970, 1, 1);
const QDate kLatestDay(2099, 12, 31);

QString weekdayName(int dayOfWeek)
{
    static const QStringList names{QStringLiteral("周一"), QStringLiteral("周二"), QStringLiteral("周三"),
                                   QStringLiteral("周四"), QStringLiteral("周五"), QStringLiteral("周六"),
                                   QStringLiteral("周日")};
    // Qt counts days from 1 (Monday) to 7 (Sunday). An invalid date has day 0, and value() then
    // gives an empty string instead of reading outside the list.
    return names.value(dayOfWeek - 1);
}

} // namespace

DatePicker::DatePicker(QWidget *parent) : Control(QRectF(0, 0, 320, PickerView::kDefaultHeight), parent)
{
    init();
}

DatePicker::DatePicker(const QRectF &frame, QWidget *parent) : Control(frame, parent)
{
    init();
}

DatePicker::~DatePicker()
{
    // The picker asks this object while it goes.
    delete m_picker;
}

void DatePicker::init()
{
    // The date comes first: the row count of the day wheel is taken from its month once the picker
    // asks.
    m_date = Clock::now();
    m_picker = new PickerView(bounds(), this);
    m_picker->setDataSource(this);
    m_picker->setDelegate(this);
    showDate(false);
}

void DatePicker::layoutSubviews()
{
    m_picker->setFrame(bounds());
}

QSizeF DatePicker::sizeThatFits(const QSizeF &size) const
{
    return m_picker->sizeThatFits(size);
}

void DatePicker::setMode(Mode mode)
{
    m_mode = mode;
    m_picker->reloadAllComponents();
    showDate(false);
}

void DatePicker::setDate(const QDateTime &date, bool animated)
{
    if (!date.isValid())
        return;
    m_date = clamped(date);
    showDate(animated);
}

void DatePicker::setMinimumDate(const QDateTime &date)
{
    // The first allowed day is row 0 of the year and day-of-range wheels, so a new minimum
    // renumbers them: 2025 is row 55 counted from 1970 but row 5 from 2020. Hence the reload
    // before setDate(), which clamps the date and selects the new rows. An invalid date takes the
    // bound away.
    m_minimum = date;
    m_picker->reloadAllComponents();
    setDate(m_date);
}

void DatePicker::setMaximumDate(const QDateTime &date)
{
    m_maximum = date;
    m_picker->reloadAllComponents();
    setDate(m_date);
}

void DatePicker::setMinuteInterval(int interval)
{
    // A divisor lets the rows fill the hour evenly: 15 gives four rows, 0 to 45, while 7 would
    // leave a shorter last step.
    if (interval < 1 || interval > 30 || 60 % interval != 0)
        return;
    m_minuteInterval = interval;
    m_picker->reloadAllComponents();
    showDate(false);
}

QList<DatePicker::Wheel> DatePicker::wheels() const
{
    switch (m_mode) {
    case Mode::Time: return {Wheel::Hour, Wheel::Minute};
    case Mode::Date: return {Wheel::Year, Wheel::Month, Wheel::Day};
    case Mode::DateAndTime: return {Wheel::DayOfRange, Wheel::Hour, Wheel::Minute};
    }
    return {};
}

QDate DatePicker::firstDay() const
{
    return m_minimum.isValid() ? m_minimum.date() : kEarliestDay;
}

QDate DatePicker::lastDay() const
{
    return m_maximum.isValid() ? m_maximum.date() : kLatestDay;
}

QDateTime DatePicker::clamped(const QDateTime &date) const
{
    if (m_minimum.isValid() && date < m_minimum)
        return m_minimum;
    if (m_maximum.isValid() && date > m_maximum)
        return m_maximum;
    return date;
}

int DatePicker::numberOfComponents(PickerView *picker)
{
    Q_UNUSED(picker);
    return int(wheels().size());
}

int DatePicker::numberOfRowsInComponent(PickerView *picker, int component)
{
    Q_UNUSED(picker);
    switch (wheels().value(component)) {
    case Wheel::Year: return lastDay().year() - firstDay().year() + 1;
    // All twelve months are offered even in a year cut by a bound; didSelectRow() turns back a
    // choice outside it.
    case Wheel::Month: return 12;
    case Wheel::Day: return m_date.date().daysInMonth();
    // Both ends count: from the 1st to the 3rd is two days apart but three rows.
    case Wheel::DayOfRange: return int(firstDay().daysTo(lastDay())) + 1;
    case Wheel::Hour: return 24;
    case Wheel::Minute: return 60 / m_minuteInterval;
    }
    return 0;
}

QString DatePicker::titleForRow(PickerView *picker, int row, int component)
{
    Q_UNUSED(picker);
    switch (wheels().value(component)) {
    case Wheel::Year: return QStringLiteral("%1年").arg(firstDay().year() + row);
    case Wheel::Month: return QStringLiteral("%1月").arg(row + 1);
    case Wheel::Day: return QStringLiteral("%1日").arg(row + 1);
    case Wheel::DayOfRange: {
        const QDate day = firstDay().addDays(row);
        if (day == Clock::now().date())
            return QStringLiteral("今天");
        return QStringLiteral("%1月%2日 %3").arg(day.month()).arg(day.day()).arg(weekdayName(day.dayOfWeek()));
    }
    case Wheel::Hour: return QStringLiteral("%1").arg(row, 2, 10, QLatin1Char('0'));
    case Wheel::Minute: return QStringLiteral("%1").arg(row * m_minuteInterval, 2, 10, QLatin1Char('0'));
    }
    return {};
}

qreal DatePicker::widthForComponent(PickerView *picker, int component)
{
    // The day with its weekday needs about half the width; the other wheels share the rest.
    return wheels().value(component) == Wheel::DayOfRange ? picker->bounds().width() * 0.45 : 0;
}

int DatePicker::rowFor(Wheel wheel, const QDateTime &date) const
{
    switch (wheel) {
    case Wheel::Year: return date.date().year() - firstDay().year();
    case Wheel::Month: return date.date().month() - 1;
    case Wheel::Day: return date.date().day() - 1;
    case Wheel::DayOfRange: return int(firstDay().daysTo(date.date()));
    case Wheel::Hour: return date.time().hour();
    // Rounds down to a row: with an interval of 15, minute 37 is row 2, shown as 30. The date
    // itself keeps 37 until it is next read from the wheels.
    case Wheel::Minute: return date.time().minute() / m_minuteInterval;
    }
    return 0;
}

// Parts without a wheel in this mode come from m_date: a time picker keeps the day, a date picker
// keeps the time.
QDateTime DatePicker::dateFromWheels() const
{
    QDate day = m_date.date();
    QTime time = m_date.time();
    const QList<Wheel> all = wheels();
    const auto row = [&](Wheel wheel) { return m_picker->selectedRowInComponent(int(all.indexOf(wheel))); };
    if (all.contains(Wheel::Year)) {
        const QDate month(firstDay().year() + row(Wheel::Year), row(Wheel::Month) + 1, 1);
        // After the month wheel turns, the day wheel still has the old month's rows. With the 31st
        // selected and February 2023 chosen, min(31, 28) gives the 28th instead of an invalid
        // date.
        day = QDate(month.year(), month.month(), std::min(row(Wheel::Day) + 1, month.daysInMonth()));
    }
    if (all.contains(Wheel::DayOfRange))
        day = firstDay().addDays(row(Wheel::DayOfRange));
    if (all.contains(Wheel::Hour))
        time = QTime(row(Wheel::Hour), row(Wheel::Minute) * m_minuteInterval);
    return QDateTime(day, time, m_date.timeZone());
}

void DatePicker::showDate(bool animated)
{
    const QList<Wheel> all = wheels();
    // The number of days follows the month in m_date, so this wheel is reloaded before its row is
    // selected; after a short month, row 30 for the 31st would not exist yet.
    if (all.contains(Wheel::Day))
        m_picker->reloadComponent(int(all.indexOf(Wheel::Day)));
    for (int component = 0; component < all.size(); ++component)
        m_picker->selectRow(rowFor(all.at(component), m_date), component, animated);
}

void DatePicker::didSelectRow(PickerView *picker, int row, int component)
{
    Q_UNUSED(picker);
    Q_UNUSED(row);
    Q_UNUSED(component);
    const QDateTime chosen = dateFromWheels();
    const QDateTime allowed = clamped(chosen);
    const bool changed = allowed != m_date;
    // Stored before the wheels are placed and the action is sent, since both read m_date. With a
    // minimum of 10:00, turning to 08:00 that day rolls the wheels back animated, and nothing is
    // sent if the date was 10:00 already.
    m_date = allowed;
    showDate(allowed != chosen);
    if (changed)
        sendActionsForControlEvents(ValueChanged);
}

} // namespace pf
