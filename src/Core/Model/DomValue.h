#pragma once

#include <optional>

#include <QJsonValue>
#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <simdjson.h>

// One value of a simdjson document, answering what the record readers ask of a QJsonValue:
// its kind, its text and number as JurvanAPIUtil reads them, an array's elements, and Qt's
// JSON value for the same text. A default-constructed value is absent (undefined). Valid while
// its document lives.
class DomValue
{
public:
    // An array's elements in order; none for any other kind.
    class Iterator
    {
    public:
        Iterator() = default;
        explicit Iterator(simdjson::dom::array::iterator at) : m_at(at), m_valid(true) {}
        DomValue operator*() const { return DomValue(*m_at); }
        Iterator &operator++()
        {
            ++m_at;
            return *this;
        }
        bool operator!=(const Iterator &other) const { return m_valid != other.m_valid || (m_valid && m_at != other.m_at); }

    private:
        simdjson::dom::array::iterator m_at;
        bool m_valid = false;
    };

    DomValue() = default;
    explicit DomValue(simdjson::dom::element element) : m_element(element), m_present(true) {}

    bool isPresent() const { return m_present; }
    bool isObject() const { return m_present && m_element.is_object(); }
    bool isArray() const { return m_present && m_element.is_array(); }
    simdjson::dom::element element() const { return m_element; }

    // Text unchanged; a number (or boolean) as its decimal text; nil otherwise.
    QString string() const;
    // A string's text widened into the buffer when it is ASCII and fits; nothing otherwise.
    std::optional<QStringView> shortAsciiText(char16_t *buffer, qsizetype capacity) const;
    // A number or boolean; numeric text is not a number.
    std::optional<double> number() const;
    // The value Qt's JSON reader makes of the same text; undefined when absent.
    QJsonValue toJson() const;

    // The array itself, absent for any other kind (so that it iterates over nothing).
    DomValue toArray() const { return isArray() ? *this : DomValue(); }
    qsizetype size() const;
    bool isEmpty() const { return size() == 0; }
    DomValue first() const;
    Iterator begin() const;
    Iterator end() const;

private:
    simdjson::dom::element m_element;
    bool m_present = false;
};
