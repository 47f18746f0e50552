#include "Core/API/Feeds/JurvanSDLibraryContentMarkup.h"

#include "Core/API/Feeds/HtmlEntityDecoder.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanQuote.h"
#include "Core/Model/DomRecordReader.h"
#include "Core/Model/RecordReader.h"
#include "Core/Utilities/ImageURLs.h"

#include <QHash>
#include <QRegularExpression>

namespace {

// Over the whole text, ignoring case, with "." matching line ends too. Feed pages are read on
// workers, so each thread keeps its own compiled patterns.
const QRegularExpression &markupPattern(const QString &pattern)
{
    thread_local QHash<QString, QRegularExpression> compiled;
    auto found = compiled.find(pattern);
    if (found == compiled.end())
        found = compiled.insert(pattern,
                                QRegularExpression(pattern,
                                                   QRegularExpression::CaseInsensitiveOption
                                                       | QRegularExpression::DotMatchesEverythingOption));
    return found.value();
}

const QRegularExpression &legacyImagePattern()
{
    return markupPattern(QStringLiteral("<img src=\"http://%1/img/(\\d+)/1\">")
                             .arg(QRegularExpression::escape(ImageURLs::LegacyImageHost)));
}

const QRegularExpression &quoteBlockPattern()
{
    return markupPattern(QStringLiteral("##jurvanQuoteTag##\\nid=(.*?)\\n.*?##jurvanQuoteTag##"));
}

// Qt looks for a short text in a short one a character at a time, but for one character with
// vector instructions: most contents lack the first character, and are ruled out at that speed.
bool holds(const QString &text, QStringView part)
{
    const qsizetype first = text.indexOf(part.front());
    return first >= 0 && QStringView(text).sliced(first).contains(part);
}

// Every tag begins with "##", which case does not change: the case-blind search, slow over a
// long text, runs only where a fast one found that.
bool mayHoldTag(const QString &text, const QString &tag)
{
    return holds(text, u"##") && text.contains(tag, Qt::CaseInsensitive);
}

QString removingMatches(QString text, const QString &pattern)
{
    return text.remove(markupPattern(pattern));
}

QString trimmingLineBreaks(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    const auto isBreak = [](QChar c) { return c == QLatin1Char('\n') || c == QLatin1Char('\r'); };
    while (begin < end && isBreak(text.at(begin)))
        ++begin;
    while (end > begin && isBreak(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

} // namespace

QString JurvanSDLibraryContentMarkup::formatArticleContentForCoreText(const QString &content)
{
    return content.isNull() ? QStringLiteral("") : content;
}

QString JurvanSDLibraryContentMarkup::formatArticleAbstractForCoreText(const QString &content)
{
    if (!holds(content, u"<html>"))
        return QStringLiteral("");
    QString text = content;
    text.replace(QStringLiteral("<p>"), QString()).replace(QStringLiteral("</p>"), QStringLiteral("\n"));
    text.replace(legacyImagePattern(), ImageTag + QStringLiteral("\\1") + ImageTag);
    text = removingMatches(text, QStringLiteral("<html>.*<div class='content'>"));
    text = removingMatches(text, QStringLiteral("<div id='source-link'.*</html>"));
    text = removingMatches(text, QStringLiteral("<script>[^<]*</script>"));
    text = removingMatches(text, QStringLiteral("<.*?>"));
    return HtmlEntityDecoder::unescape(text);
}

std::shared_ptr<JurvanArticle>
JurvanSDLibraryContentMarkup::formatArticleQuote(const std::shared_ptr<JurvanArticle> &article)
{
    return article && extractQuotes(*article) ? article : nullptr;
}

bool JurvanSDLibraryContentMarkup::extractQuotes(JurvanArticle &article)
{
    // Most contents hold no tag at all: no pattern runs over them.
    if (!mayHoldTag(article.content, QuoteTag))
        return false;
    auto matches = quoteBlockPattern().globalMatch(article.content);
    if (!matches.hasNext())
        return false;
    QList<std::shared_ptr<JurvanQuote>> quotes;
    while (matches.hasNext()) {
        QString block = matches.next().captured(0);
        if (auto quote = JurvanQuote::fromString(block.remove(QuoteTag)))
            quotes.append(std::move(quote));
    }
    article.quotes = quotes;
    article.content.replace(quoteBlockPattern(), QuoteTag + QStringLiteral("\\1") + QuoteTag);
    return true;
}

QString JurvanSDLibraryContentMarkup::articleAbstractOfContent(const QString &content)
{
    QString text = formatArticleAbstractForCoreText(content);
    // Every tag below begins so; a text without it (most abstracts) has nothing to remove.
    if (!mayHoldTag(text, QStringLiteral("##jurvan")))
        return trimmingLineBreaks(text);
    text = removingMatches(text, QStringLiteral("##jurvanImageTag##.*?##jurvanImageTag##"));
    text = removingMatches(text, QStringLiteral("##jurvanQuoteTag##\\nid=\\d+.*?##jurvanQuoteTag##"));
    text.replace(markupPattern(QStringLiteral("##jurvanLinkTag##\\d\\|([^|]*)\\|.*?##jurvanLinkTag##")),
                 QStringLiteral("\\1"));
    return trimmingLineBreaks(text);
}

void JurvanSDLibraryContentMarkup::loadArticleDetailInfo(JurvanArticle &article, const QJsonObject &dictionary)
{
    readArticleDetailInfo(article, RecordReader(dictionary));
}

template <class Reader>
void JurvanSDLibraryContentMarkup::readArticleDetailInfo(JurvanArticle &article, const Reader &reader)
{
    article.readDetailInfo(reader);
    // The content just read, not read again: a missing one became "", whose abstract is the same.
    article.abstract = articleAbstractOfContent(article.content);
    extractQuotes(article);
}

template void JurvanSDLibraryContentMarkup::readArticleDetailInfo<RecordReader>(JurvanArticle &article,
                                                                               const RecordReader &reader);
template void JurvanSDLibraryContentMarkup::readArticleDetailInfo<DomRecordReader>(JurvanArticle &article,
                                                                                  const DomRecordReader &reader);
