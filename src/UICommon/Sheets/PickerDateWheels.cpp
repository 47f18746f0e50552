#include "UICommon/Sheets/PickerDateWheels.h"

#include "Core/Utilities/UtilHelper.h"
#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/DateFormatter.h"
#include "Platform/UI/Controls/PickerView.h"

namespace {

QStringList numbers(int from, int count)
{
    QStringList list;
    for (int n = from; n < from + count; ++n)
        list.append(QString::number(n));
    return list;
}

QStringList twoDigitNumbers(int count)
{
    QStringList list;
    for (int n = 0; n < count; ++n)
        list.append(QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')));
    return list;
}

int rowOf(const QStringList &list, const QString &entry)
{
    return int(list.indexOf(entry));
}

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// The entry at the row read as a number, or the fallback for a row outside the list.
int entryAt(const QStringList &list, const QList<int> &rows, int wheel, int fallback)
{
    const int row = rows.value(wheel, -1);
    return row >= 0 && row < list.size() ? list.at(row).toInt() : fallback;
}

} // namespace

PickerDateWheels::PickerDateWheels(Kind kind) : m_kind(kind), m_selected(componentsOf(pf::Clock::now())) {}

QString PickerDateWheels::format() const
{
    return m_kind == Kind::Date ? DateFormat : DateHourFormat;
}

QDateTime PickerDateWheels::dateFromString(const QString &text) const
{
    const UtilHelper::Calendar &shared = UtilHelper::sharedCalendar();
    return pf::DateFormatter(format(), shared.timeZone, shared.locale).dateFromString(text);
}

QString PickerDateWheels::stringFromDate(const QDateTime &date) const
{
    const UtilHelper::Calendar &shared = UtilHelper::sharedCalendar();
    return pf::DateFormatter(format(), shared.timeZone, shared.locale).stringFromDate(date);
}

PickerDateWheels::Components PickerDateWheels::componentsOf(const QDateTime &date)
{
    const UtilHelper::Calendar &shared = UtilHelper::sharedCalendar();
    const QDateTime local = date.toTimeZone(shared.timeZone);
    const QDate day = local.date();
    const QTime time = local.time();
    return {day.year(shared.calendar), day.month(shared.calendar), day.day(shared.calendar), time.hour(),
            time.minute()};
}

QDateTime PickerDateWheels::dateOf(const Components &c)
{
    const UtilHelper::Calendar &shared = UtilHelper::sharedCalendar();
    return QDateTime(QDate(c.year, c.month, c.day, shared.calendar), QTime(c.hour, c.minute), shared.timeZone);
}

bool PickerDateWheels::selectValue(const QString &text)
{
    const QDateTime date = dateFromString(text);
    if (!date.isValid())
        return false;
    m_selected = componentsOf(date);
    if (m_years.isEmpty())
        m_years = yearsByAppendingInterval(kYearCount, m_selected);
    return true;
}

QString PickerDateWheels::selectedValue() const
{
    return stringFromDate(dateOf(m_selected));
}

QStringList PickerDateWheels::yearsByAppendingInterval(int count, const Components &from)
{
    return numbers(from.year, count);
}

QStringList PickerDateWheels::monthsOf(const Components &components)
{
    return numbers(1, UtilHelper::sharedCalendar().calendar.monthsInYear(components.year));
}

QStringList PickerDateWheels::daysOf(const Components &components)
{
    return numbers(1, UtilHelper::sharedCalendar().calendar.daysInMonth(components.month, components.year));
}

QStringList PickerDateWheels::hoursOf(const Components &)
{
    return twoDigitNumbers(24);
}

QStringList PickerDateWheels::minutesOf(const Components &)
{
    return twoDigitNumbers(60);
}

QStringList PickerDateWheels::years() const
{
    return m_years.isEmpty() ? yearsByAppendingInterval(kYearCount, m_selected) : m_years;
}

QStringList PickerDateWheels::wheel(int index) const
{
    if (index < 0 || index >= numberOfWheels())
        return {};
    switch (index) {
    case 0:
        return years();
    case 1:
        return months();
    case 2:
        return days();
    case 3:
        return hours();
    default:
        return minutes();
    }
}

QList<int> PickerDateWheels::rowsOfSelection() const
{
    QList<int> rows{rowOf(years(), QString::number(m_selected.year)), rowOf(months(), QString::number(m_selected.month)),
                    rowOf(days(), QString::number(m_selected.day))};
    if (m_kind == Kind::DateHour)
        rows << rowOf(hours(), twoDigits(m_selected.hour)) << rowOf(minutes(), twoDigits(m_selected.minute));
    return rows;
}

QList<int> PickerDateWheels::leadingRowsOfSelection() const
{
    const QList<int> all = rowsOfSelection();
    QList<int> leading;
    for (int row : all) {
        if (row < 0)
            break;
        leading.append(row);
    }
    return leading;
}

void PickerDateWheels::turn(const QList<int> &rows)
{
    // The year wheel shows the list it was filled with; turning keeps it.
    if (m_years.isEmpty())
        m_years = years();
    Components next;
    next.year = entryAt(years(), rows, 0, m_selected.year);
    next.month = entryAt(months(), rows, 1, m_selected.month);
    const int lastDay = int(daysOf(next).size());
    const int dayRow = rows.value(2, -1);
    next.day = dayRow < 0 ? std::min(m_selected.day, lastDay) : std::min(dayRow + 1, lastDay);
    if (m_kind == Kind::DateHour) {
        next.hour = entryAt(hours(), rows, 3, m_selected.hour);
        next.minute = entryAt(minutes(), rows, 4, m_selected.minute);
    }
    m_selected = next;
}

void PickerDateWheels::selectRows(pf::PickerView *picker, const QList<int> &rows, bool animated)
{
    picker->reloadAllComponents();
    for (int wheel = 0; wheel < rows.size() && wheel < picker->numberOfComponents(); ++wheel) {
        if (rows.at(wheel) >= 0)
            picker->selectRow(rows.at(wheel), wheel, animated);
    }
}

QString PickerDateWheels::turnWheel(pf::PickerView *picker, int component)
{
    QList<int> rows;
    for (int wheel = 0; wheel < numberOfWheels(); ++wheel)
        rows.append(picker->selectedRowInComponent(wheel));
    turn(rows);
    for (int wheel = component + 1; wheel < picker->numberOfComponents(); ++wheel)
        picker->reloadComponent(wheel);
    return selectedValue();
}
