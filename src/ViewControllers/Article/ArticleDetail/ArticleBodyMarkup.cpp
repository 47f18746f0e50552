/*
 * Scans a private copy of the content for marker pairs and builds the element list from left to
 * right. BodyScanner::run finds each opening marker and scanMarker cuts out its span, which either
 * becomes an element or is replaced by plain text in the copy. Text not yet turned into elements
 * is flushed as paragraphs before the next element and once more at the end. Two offsets carry the
 * state between steps: how far the text is emitted and where the next search starts.
 */
#include "ViewControllers/Article/ArticleDetail/ArticleBodyMarkup.h"

#include "Core/API/Feeds/JurvanSDLibraryContentMarkup.h"

#include <QStringList>

#include <optional>

namespace {

using Element = ArticleBodyElement;
using Markup = JurvanSDLibraryContentMarkup;

// One pass over the text: the search origin, and the end of what has become elements.
class BodyScanner
{
public:
    // Keeps a reference to the source, which must outlive the scanner; the text is copied because
    // replaceSpan edits it.
    explicit BodyScanner(const ArticleBodyMarkup::Source &source) : m_source(source), m_text(source.content) {}

    QList<Element> run()
    {
        qsizetype begin = m_text.indexOf(ArticleBodyMarkup::MarkerStart);
        while (begin >= 0 && scanMarker(begin))
            begin = m_text.indexOf(ArticleBodyMarkup::MarkerStart, m_searchFrom);
        // Without this test, empty content or content ending in an element would gain one empty
        // paragraph, since splitting an empty string gives one empty part.
        if (m_emitted < m_text.size())
            appendParagraphs(m_text.mid(m_emitted));
        return m_elements;
    }

private:
    // Handles the span that starts at begin; false when the text holds no whole span there.
    bool scanMarker(qsizetype begin)
    {
        const qsizetype tagEnd = m_text.indexOf(ArticleBodyMarkup::MarkerEnd, begin);
        if (tagEnd < 0)
            return false;
        const qsizetype innerStart = tagEnd + ArticleBodyMarkup::MarkerEnd.size();
        // The opening marker is the whole run from start to end text, and the same string must
        // follow again to close the span: "##jurvanXTag##abc##jurvanXTag##" has the inner text
        // "abc".
        const QString marker = m_text.mid(begin, innerStart - begin);
        const qsizetype closing = m_text.indexOf(marker, innerStart);
        if (closing < 0)
            return false;
        const QString inner = m_text.mid(innerStart, closing - innerStart);
        const qsizetype spanEnd = closing + marker.size();
        if (const auto element = elementOf(marker, inner)) {
            emitElement(begin, spanEnd, *element);
        } else {
            // Only the working copy changes here; the replacement becomes an element later,
            // together with the text around it.
            replaceSpan(begin, spanEnd, replacementOf(marker, inner));
        }
        // Both branches move the search past the span, so the text still to search shrinks with
        // each call; at the end of the text the loop in run stops.
        return m_searchFrom < m_text.size();
    }

    std::optional<Element> elementOf(const QString &marker, const QString &inner) const
    {
        if (marker == Markup::ImageTag)
            return imageElement(inner);
        if (marker == Markup::QuoteTag)
            return quoteElement(inner);
        if (marker == Markup::LinkTag)
            return linkElement(inner);
        return std::nullopt;
    }

    // A link of another kind gives its text, an unknown marker its inner text; what makes
    // neither element nor text is dropped.
    static QString replacementOf(const QString &marker, const QString &inner)
    {
        if (marker == Markup::LinkTag) {
            // "2|Site|x" gives "Site"; "2|Site" has two fields and gives an empty string, which
            // removes the span.
            const QStringList fields = inner.split(QLatin1Char('|'));
            return fields.size() == 3 ? fields[1] : QString();
        }
        if (marker == Markup::ImageTag || marker == Markup::QuoteTag)
            return QString();
        return inner;
    }

    Element imageElement(const QString &imageId) const
    {
        // An image is always an element, even with an unknown id: the id then stays empty and the
        // default QSize of -1 x -1 leads to the 60 x 60 size.
        const auto found = m_source.imageSizes.constFind(imageId);
        Element element;
        element.kind = Element::Kind::Image;
        if (found != m_source.imageSizes.cend())
            element.imageId = imageId;
        element.size = ArticleBodyMarkup::imageSizeInPoints(
            found != m_source.imageSizes.cend() ? *found : QSize(), m_source.screenScale, m_source.imageFit);
        return element;
    }

    std::optional<Element> quoteElement(const QString &quoteId) const
    {
        // The first quote with this id wins; no match returns nothing, and the span is then
        // removed from the text.
        for (const ArticleBodyMarkup::Quote &quote : m_source.quotes) {
            if (quote.quoteId != quoteId)
                continue;
            Element element;
            element.kind = Element::Kind::Quote;
            element.imageId = QStringLiteral("%1@%2").arg(quote.weiboId, quote.provider);
            element.name = quote.weiboName;
            element.createAt = quote.createAt;
            element.text = quote.text;
            return element;
        }
        return std::nullopt;
    }

    static std::optional<Element> linkElement(const QString &inner)
    {
        // "0|Call|123" gives a TelLink with text "Call" and target "123". A further '|' in the
        // text or target makes four fields, so no element results.
        const QStringList fields = inner.split(QLatin1Char('|'));
        if (fields.size() != 3 || (fields[0] != QStringLiteral("0") && fields[0] != QStringLiteral("1")))
            return std::nullopt;
        Element element;
        element.kind = fields[0] == QStringLiteral("0") ? Element::Kind::TelLink : Element::Kind::HyperLink;
        element.text = fields[1];
        element.target = fields[2];
        return element;
    }

    void emitElement(qsizetype begin, qsizetype spanEnd, const Element &element)
    {
        // Flushes the text in front first, to keep reading order. A line break just before the
        // marker stays in it, so "a\n" gives the paragraph "a" and an empty one.
        if (m_emitted < begin)
            appendParagraphs(m_text.mid(m_emitted, begin - m_emitted));
        m_elements.append(element);
        m_emitted = spanEnd;
        // Line breaks right after an element are skipped, or they would show as empty paragraphs
        // below it.
        while (m_emitted < m_text.size() && m_text.at(m_emitted) == QLatin1Char('\n'))
            ++m_emitted;
        m_searchFrom = m_emitted;
    }

    // The text that replaces a span stays in front of the search, in the next paragraph.
    void replaceSpan(qsizetype begin, qsizetype spanEnd, const QString &replacement)
    {
        m_text.replace(begin, spanEnd - begin, replacement);
        // The search goes on after the replacement, so markers inside it are not scanned.
        // m_emitted stays as it is, and remains valid because it never lies beyond begin.
        m_searchFrom = begin + replacement.size();
    }

    void appendParagraphs(const QString &text)
    {
        // Empty parts are kept, so "a\n\nb" gives three paragraphs, the middle one empty.
        for (const QString &line : text.split(QLatin1Char('\n'))) {
            Element paragraph;
            paragraph.text = line;
            m_elements.append(paragraph);
        }
    }

    const ArticleBodyMarkup::Source &m_source;
    QString m_text;
    QList<Element> m_elements;
    // Both offsets index the edited m_text, with m_emitted <= m_searchFrom; text between them has
    // been searched but is not yet an element.
    qsizetype m_searchFrom = 0;
    qsizetype m_emitted = 0;
};

} // namespace

QList<ArticleBodyElement> ArticleBodyMarkup::elementsOfContent(const Source &source)
{
    return BodyScanner(source).run();
}

QSizeF ArticleBodyMarkup::imageSizeInPoints(const QSize &pixels, qreal screenScale, const ArticleImageFit &fit)
{
    // 64-bit values keep the products of height and column width below from overflowing an int.
    const qint64 width = pixels.width();
    const qint64 height = pixels.height();
    const qreal pointWidth = qreal(width) / screenScale;
    if (pointWidth >= fit.maxWidth) {
        // 1000 x 333 pixels at scale 2 are 500 points wide; at a maximum of 300 the height is 99
        // with integer division, or 99.9 with the exact ratio.
        if (fit.wholeHeightAtMaxWidth)
            return QSizeF(fit.maxWidth, qreal(height * qint64(fit.maxWidth) / width));
        return QSizeF(fit.maxWidth, fit.maxWidth * qreal(height) / qreal(width));
    }
    if (pointWidth <= kMinImageWidth) {
        // Catches zero and negative widths before the division below. Narrow pictures are
        // enlarged: 100 x 50 pixels at scale 2 become 60 x 30 points.
        if (width < 1)
            return QSizeF(kMinImageWidth, kMinImageWidth);
        return QSizeF(kMinImageWidth, qreal(height * qint64(kMinImageWidth) / width));
    }
    return QSizeF(pointWidth, qreal(height) / screenScale);
}
