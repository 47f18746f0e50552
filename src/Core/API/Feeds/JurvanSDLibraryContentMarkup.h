#pragma once

#include "Core/API/FacadeBase/JurvanSDLibraryBase.h"

#include <QJsonObject>
#include <QString>

#include <memory>

class JurvanArticle;

// The inline markers of article, post and comment texts and the converters that prepare
// content for the article screens. A marker is a tag, a payload and the same tag again:
// "##jurvanImageTag##<image id>##jurvanImageTag##", "##jurvanQuoteTag##<quote>##jurvanQuoteTag##"
// (the server sends the quote as "\nid=<id>\n<key>=<value>..." lines, the converted form holds
// only the id) and "##jurvanLinkTag##<kind digit>|<text>|<target>##jurvanLinkTag##" (0 a
// telephone number, 1 a web address, any other digit only the text). Pure text work: any thread.
class JurvanSDLibraryContentMarkup : public JurvanSDLibraryBase
{
public:
    static inline const QString ImageTag = QStringLiteral("##jurvanImageTag##");
    static inline const QString QuoteTag = QStringLiteral("##jurvanQuoteTag##");
    static inline const QString LinkTag = QStringLiteral("##jurvanLinkTag##");

    // The text unchanged; the empty text for nil.
    static QString formatArticleContentForCoreText(const QString &content);
    // The marked plain text of an HTML article page: paragraphs become lines, the legacy image
    // host's pictures become image markers, the page frame, scripts and other tags go, entities
    // are unescaped. The empty text for content that is not an HTML page.
    static QString formatArticleAbstractForCoreText(const QString &content);
    // Moves the quotes in server form out of the article's content into its quote list and
    // leaves the converted markers in their place. The same article when it held at least one;
    // nil (and the article untouched) otherwise.
    static std::shared_ptr<JurvanArticle> formatArticleQuote(const std::shared_ptr<JurvanArticle> &article);

    // The summary line of an article's content: the HTML page's text without image and quote
    // markers, links reduced to their text, outer line breaks trimmed.
    static QString articleAbstractOfContent(const QString &content);
    // The article's detail reader followed by the content passes that belong to it: the abstract
    // from the content, then the quote extraction. Every feed and body call loads details so.
    static void loadArticleDetailInfo(JurvanArticle &article, const QJsonObject &dictionary);
    // The same from a reader of either kind (RecordReader, DomRecordReader).
    template <class Reader>
    static void readArticleDetailInfo(JurvanArticle &article, const Reader &reader);

private:
    static bool extractQuotes(JurvanArticle &article);
};
