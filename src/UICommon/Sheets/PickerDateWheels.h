#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace pf {
class PickerView;
} // namespace pf

// The wheels of the date pickers: year, month and day, and for date-and-hour values also hour and
// minute. Everything is worked out in the shared calendar (Gregorian, Asia/Shanghai): the value
// texts are read and written in that zone too, so that the wheels and the texts agree on a device
// set to any other zone. The year list is fixed by the first value shown (until then it follows
// the selection, which starts at now); days, hours and minutes follow the selected date.
class PickerDateWheels
{
public:
    enum class Kind { Date, DateHour };

    struct Components
    {
        int year = 0;
        int month = 1;
        int day = 1;
        int hour = 0;
        int minute = 0;

        bool operator==(const Components &other) const = default;
    };

    static constexpr int kYearCount = 10;
    static inline const QString DateFormat = QStringLiteral("yyyy-MM-dd");
    static inline const QString DateHourFormat = QStringLiteral("yyyy-MM-dd HH:mm:00");

    // The selection starts at the current day and minute.
    explicit PickerDateWheels(Kind kind);

    Kind kind() const { return m_kind; }
    QString format() const;
    int numberOfWheels() const { return m_kind == Kind::Date ? 3 : 5; }

    // Invalid when the text does not match the format.
    QDateTime dateFromString(const QString &text) const;
    // Null for an invalid date.
    QString stringFromDate(const QDateTime &date) const;
    static Components componentsOf(const QDateTime &date);
    static QDateTime dateOf(const Components &components);

    const Components &selected() const { return m_selected; }
    void setSelected(const Components &components) { m_selected = components; }
    // The text's date becomes the selection (the first one also fixes the years); a text that
    // does not parse changes nothing (false).
    bool selectValue(const QString &text);
    // The selection written in the format.
    QString selectedValue() const;

    // n years from the components' year upward.
    static QStringList yearsByAppendingInterval(int count, const Components &from);
    static QStringList monthsOf(const Components &components);
    static QStringList daysOf(const Components &components);
    static QStringList hoursOf(const Components &components);
    static QStringList minutesOf(const Components &components);

    QStringList years() const;
    QStringList months() const { return monthsOf(m_selected); }
    QStringList days() const { return daysOf(m_selected); }
    QStringList hours() const { return hoursOf(m_selected); }
    QStringList minutes() const { return minutesOf(m_selected); }
    // The list of a wheel by its index; empty for a wheel the kind lacks.
    QStringList wheel(int index) const;

    // The row showing each part of the selection, -1 where its wheel lacks it.
    QList<int> rowsOfSelection() const;
    // The rows up to the first part a wheel lacks.
    QList<int> leadingRowsOfSelection() const;

    // The user left the wheels on these rows: year and month from their rows, the day from its row
    // or the month's last day when the row is past it (31 January turned to February is 28 or 29
    // February), hour and minute from theirs. A row outside its list keeps that part.
    void turn(const QList<int> &rows);

    // Picker helpers. Reloads every wheel and selects the rows given, wheel by wheel; -1 leaves a
    // wheel's row.
    static void selectRows(pf::PickerView *picker, const QList<int> &rows, bool animated);
    // After the user turned a wheel: reads the rows, turns, reloads the wheels right of it and
    // answers the new value text.
    QString turnWheel(pf::PickerView *picker, int component);

private:
    Kind m_kind;
    Components m_selected;
    QStringList m_years;
};
