/*
 * Builds a quoted post from a block of key=value lines and archives it as that text. fromString
 * and decoding both end in parse, so a restored quote gets its fields by the same rules as a new
 * one. The stored text is already trimmed, and parsing it again keeps it unchanged.
 */
#include "Core/Model/JurvanQuote.h"

#include <QStringList>

#include "Core/Model/ArchiveKeys.h"
#include "Core/Model/RecordReader.h"
#include "Platform/Foundation/CodingRegistry.h"
#include "Platform/Foundation/KeyedArchiver.h"
#include "Platform/Foundation/KeyedUnarchiver.h"

PF_REGISTER_CODING(JurvanQuote)

namespace {
const QString quoteStringKey = QStringLiteral("quoteString");

QString withoutOuterLineFeeds(const QString &text)
{
    // Cuts line feeds only, not spaces. Text of nothing but line feeds moves begin up to end and
    // gives an empty string.
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == QLatin1Char('\n'))
        ++begin;
    while (end > begin && text.at(end - 1) == QLatin1Char('\n'))
        --end;
    return text.mid(begin, end - begin);
}
} // namespace

std::shared_ptr<JurvanQuote> JurvanQuote::fromString(const QString &source)
{
    // Null gives no quote, but empty text gives one with no field set.
    if (source.isNull())
        return nullptr;
    auto quote = std::make_shared<JurvanQuote>();
    quote->parse(source);
    return quote;
}

void JurvanQuote::parse(const QString &source)
{
    m_quoteString = withoutOuterLineFeeds(source);
    createAt = QDateTime();
    for (const QString &line : m_quoteString.split(QLatin1Char('\n'))) {
        // Split at the first equals sign, so text=a=b keeps a=b as its value.
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals < 0)
            continue;
        const QString key = line.left(equals);
        const QString value = line.mid(equals + 1);
        // Keys must match exactly, case and spaces included; unknown ones are ignored, and a
        // repeated key keeps its last value. createAt is in milliseconds: 1400000000000 becomes
        // second 1400000000.
        if (key == QStringLiteral("id"))
            quoteId = value;
        else if (key == QStringLiteral("weiboId"))
            weiboId = value;
        else if (key == QStringLiteral("provider"))
            provider = value;
        else if (key == QStringLiteral("weiboName"))
            weiboName = value;
        else if (key == QStringLiteral("text"))
            text = value;
        else if (key == QStringLiteral("createAt"))
            createAt = RecordReader::epochDate(double(RecordReader::integerValue(value) / 1000));
    }
}

const ArchiveKeys<JurvanQuote> &JurvanQuote::archiveKeys()
{
    using Keys = ArchiveKeys<JurvanQuote>;
    static const Keys keys{
        Keys::accessed<ArchiveValue::String>(
            quoteStringKey, [](const JurvanQuote &quote) { return quote.m_quoteString; },
            [](JurvanQuote &quote, const QString &source) { quote.parse(source); }),
    };
    return keys;
}

void JurvanQuote::encodeWithCoder(pf::KeyedArchiver &coder) const
{
    archiveKeys().encode(*this, coder);
}

void JurvanQuote::initWithCoder(const pf::KeyedUnarchiver &coder)
{
    archiveKeys().decode(*this, coder);
}
