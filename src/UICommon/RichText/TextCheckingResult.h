#pragma once

#include "Platform/UI/Controls/TextChangeFilter.h"

#include <QDateTime>
#include <QTimeZone>
#include <QUrl>
#include <QVariantMap>

#include <memory>
#include <optional>

// A range of a text tied to what it means: a URL, a phone number, an address, a date or transit
// information (the link records of the rich-text label, found by LinkDetector or added by
// callers). Type values are the phone's, so that stored type masks keep their meaning.
struct TextCheckingResult
{
    enum Type : quint64 {
        Date = 8,
        Address = 16,
        Link = 32,
        PhoneNumber = 2048,
        TransitInformation = 4096,
    };
    // A bit set of types.
    using Types = quint64;

    Type resultType = Link;
    pf::TextRange range;
    QUrl url;
    QString phoneNumber;
    QDateTime date;
    std::optional<QTimeZone> timeZone;
    double duration = 0;
    // Address or transit components.
    QVariantMap components;

    static TextCheckingResult linkResult(const pf::TextRange &range, const QUrl &url);
    static TextCheckingResult phoneNumberResult(const pf::TextRange &range, const QString &phoneNumber);
    static TextCheckingResult addressResult(const pf::TextRange &range, const QVariantMap &components);
    static TextCheckingResult dateResult(const pf::TextRange &range, const QDateTime &date);
    static TextCheckingResult dateResult(const pf::TextRange &range, const QDateTime &date, const QTimeZone &timeZone,
                                         double duration);
    static TextCheckingResult transitInformationResult(const pf::TextRange &range, const QVariantMap &components);

    bool contains(qsizetype index) const { return index >= range.location && index < range.location + range.length; }
    bool operator==(const TextCheckingResult &other) const = default;
};

// Links are told apart by identity (the one under the finger is the same record), so the label
// keeps them shared.
using TextCheckingResultPtr = std::shared_ptr<const TextCheckingResult>;
