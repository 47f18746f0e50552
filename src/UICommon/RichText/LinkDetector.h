#pragma once

#include "UICommon/RichText/TextCheckingResult.h"

#include <QList>
#include <QString>

#include <memory>

// Finds URLs and phone numbers in user text, our own stand-in for the phone's data detector.
// URLs: a scheme followed by "://", a host starting "www.", or a bare domain under a common
// top-level domain, with an optional port, path, query and fragment; closing punctuation is left
// out, and a URL without a scheme gets "http://" in its result. Phone numbers: Chinese mobile,
// landline (with area code) and 400/800 service numbers, with an optional "+86" and separators.
// Digits inside a URL are no phone number. Matching is const and may run on any thread.
class LinkDetector
{
public:
    // Null when the types hold neither links nor phone numbers (nothing else is detected here).
    static std::shared_ptr<const LinkDetector> detectorWithTypes(TextCheckingResult::Types types);

    TextCheckingResult::Types types() const { return m_types; }
    // The results in text order, with ranges in the whole text; only characters inside the range
    // take part (a negative length: to the end).
    QList<TextCheckingResult> matches(const QString &text, const pf::TextRange &range = {0, -1}) const;
    // Each range on its own (nothing found spans two), in the order of the ranges.
    QList<TextCheckingResult> matches(const QString &text, const QList<pf::TextRange> &ranges) const;

    // The URL a detected link stands for: "http://" before a link written without a scheme.
    static QUrl normalizedUrl(const QString &written);

private:
    explicit LinkDetector(TextCheckingResult::Types types) : m_types(types) {}

    QList<TextCheckingResult> links(const QString &text, qsizetype offset) const;
    QList<TextCheckingResult> phoneNumbers(const QString &text, qsizetype offset,
                                           const QList<TextCheckingResult> &links) const;

    TextCheckingResult::Types m_types;
};
