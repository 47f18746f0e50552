#include "UICommon/RichText/LinkDetector.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// ASCII only, so a URL written straight against Chinese text ends where the Chinese starts.
const QString kPathCharacters = QStringLiteral("[A-Za-z0-9\\-._~:/?#@!$&'()*+,;=%]");
const QString kLabel = QStringLiteral("[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?");
const QString kTopLevelDomains = QStringLiteral(
    "(?:com|net|org|cn|edu|gov|info|biz|io|me|cc|tv|co|mobi|name|top|xyz|site|vip|club|hk|tw|jp|us|uk)");

// Compiled once per thread: detection runs on the thread pool.
const QRegularExpression &urlPattern()
{
    thread_local const QRegularExpression pattern(
        QStringLiteral("(?<![A-Za-z0-9@._%+-])(?:"
                       "[A-Za-z][A-Za-z0-9+.-]{0,31}://%1+"
                       "|www\\.(?:%2\\.)+[A-Za-z]{2,63}(?::\\d{1,5})?(?:[/?#]%1*)?"
                       "|(?:%2\\.)+%3(?![A-Za-z0-9-])(?::\\d{1,5})?(?:[/?#]%1*)?"
                       ")")
            .arg(kPathCharacters, kLabel, kTopLevelDomains));
    return pattern;
}

const QRegularExpression &phonePattern()
{
    thread_local const QRegularExpression pattern(
        QStringLiteral("(?<![\\d+])(?:"
                       "(?:\\+?86[-\\s]?)?1[3-9]\\d[-\\s]?\\d{4}[-\\s]?\\d{4}"
                       "|(?:\\+?86[-\\s]?)?(?:\\(0\\d{2,3}\\)|0\\d{2,3})[-\\s]?\\d{7,8}(?:-\\d{1,4})?"
                       "|[48]00[-\\s]?\\d{3}[-\\s]?\\d{4}"
                       ")(?!\\d)"));
    return pattern;
}

// Closing punctuation after a URL belongs to the sentence; a closing bracket stays only when the
// URL opened one.
qsizetype trimmedLength(const QString &url)
{
    qsizetype length = url.size();
    while (length > 0) {
        const QChar last = url.at(length - 1);
        const bool sentence = QStringLiteral(".,;:!?'").contains(last);
        const bool unmatched = last == u')' && url.left(length).count(u'(') < url.left(length).count(u')');
        if (!sentence && !unmatched)
            break;
        --length;
    }
    return length;
}

bool overlaps(const TextCheckingResult &result, qsizetype start, qsizetype length)
{
    return start < result.range.location + result.range.length && result.range.location < start + length;
}

} // namespace

std::shared_ptr<const LinkDetector> LinkDetector::detectorWithTypes(TextCheckingResult::Types types)
{
    const TextCheckingResult::Types supported = types & (TextCheckingResult::Link | TextCheckingResult::PhoneNumber);
    if (supported == 0)
        return nullptr;
    return std::shared_ptr<const LinkDetector>(new LinkDetector(supported));
}

QUrl LinkDetector::normalizedUrl(const QString &written)
{
    thread_local const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://"));
    const bool hasScheme = written.contains(scheme);
    return QUrl(hasScheme ? written : QStringLiteral("http://") + written, QUrl::TolerantMode);
}

QList<TextCheckingResult> LinkDetector::matches(const QString &text, const pf::TextRange &range) const
{
    const qsizetype start = std::clamp<qsizetype>(range.location, 0, text.size());
    const qsizetype length = range.length < 0 ? text.size() - start
                                              : std::min<qsizetype>(range.length, text.size() - start);
    const QString part = text.mid(start, length);
    QList<TextCheckingResult> results = links(part, start);
    const QList<TextCheckingResult> phones = phoneNumbers(part, start, results);
    if (!(m_types & TextCheckingResult::Link))
        results.clear();
    results.append(phones);
    std::sort(results.begin(), results.end(),
              [](const TextCheckingResult &a, const TextCheckingResult &b) { return a.range.location < b.range.location; });
    return results;
}

QList<TextCheckingResult> LinkDetector::matches(const QString &text, const QList<pf::TextRange> &ranges) const
{
    QList<TextCheckingResult> results;
    for (const pf::TextRange &range : ranges)
        results.append(matches(text, range));
    return results;
}

QList<TextCheckingResult> LinkDetector::links(const QString &text, qsizetype offset) const
{
    QList<TextCheckingResult> results;
    for (auto it = urlPattern().globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString written = match.captured().left(trimmedLength(match.captured()));
        const QUrl url = normalizedUrl(written);
        if (written.isEmpty() || !url.isValid())
            continue;
        results.append(TextCheckingResult::linkResult({int(offset + match.capturedStart()), int(written.size())}, url));
    }
    return results;
}

QList<TextCheckingResult> LinkDetector::phoneNumbers(const QString &text, qsizetype offset,
                                                     const QList<TextCheckingResult> &links) const
{
    QList<TextCheckingResult> results;
    if (!(m_types & TextCheckingResult::PhoneNumber))
        return results;
    for (auto it = phonePattern().globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const qsizetype start = offset + match.capturedStart();
        const bool insideLink = std::any_of(links.cbegin(), links.cend(), [&](const TextCheckingResult &link) {
            return overlaps(link, start, match.capturedLength());
        });
        if (!insideLink)
            results.append(TextCheckingResult::phoneNumberResult({int(start), int(match.capturedLength())},
                                                                 match.captured()));
    }
    return results;
}
