#include "Core/API/Feeds/ClipPageReply.h"

#include "Core/API/Feeds/JurvanSDLibraryContentMarkup.h"
#include "Core/Model/DomRecordReader.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanHeadline.h"
#include "Core/Model/RecordReader.h"

#include <QJsonObject>

namespace {

template <class Reader>
QJsonValue newestItemIdOf(const typename Reader::Value &articles)
{
    using Value = typename Reader::Value;
    const QString itemIdKey = QStringLiteral("itemId");
    for (const Value &article : articles.toArray()) {
        const Reader item(Reader::unchecked(article));
        if (!item.numberToBool(QStringLiteral("pin")))
            return item.json(itemIdKey);
    }
    return Reader(Reader::unchecked(articles.toArray().first())).json(itemIdKey);
}

template <class Reader>
ClipPageReply::ArticleList articlesOf(const typename Reader::Value &elements, const std::shared_ptr<JurvanClip> &clip)
{
    using Value = typename Reader::Value;
    ClipPageReply::ArticleList articles;
    articles.reserve(elements.toArray().size());
    for (const Value &element : elements.toArray()) {
        const auto dictionary = Reader::standardGuard(element);
        if (!dictionary)
            continue;
        // One reader for the item and its details.
        const Reader reader(*dictionary);
        auto article = JurvanArticle::fromReader(reader, JurvanArticle::Details::Follow);
        article->isInClip = true;
        article->clip = clip;
        JurvanSDLibraryContentMarkup::readArticleDetailInfo(*article, reader);
        articles.append(std::move(article));
    }
    return articles;
}

template <class Elements>
ClipPageReply::HeadlineList headlinesWithPicturesOf(const Elements &elements)
{
    ClipPageReply::HeadlineList headlines;
    for (const auto &element : elements) {
        auto headline = JurvanHeadline::fromDictionary(element);
        if (headline && !headline->imageId.isEmpty())
            headlines.append(std::move(headline));
    }
    return headlines;
}

template <class Value>
bool isUsableArray(const Value &value, ClipPageReply::Strictness strictness)
{
    return value.isArray() && (strictness == ClipPageReply::Strictness::ArraysMayBeEmpty || !value.toArray().isEmpty());
}

template <class Reader>
ClipPageReply readClipPage(const typename Reader::Value &reply, ClipPageReply::Strictness strictness)
{
    ClipPageReply page;
    const Reader dictionary(Reader::unchecked(reply));
    const auto clipData = dictionary.raw(QStringLiteral("clip"));
    page.updateTime = Reader(Reader::unchecked(clipData)).string(QStringLiteral("updateTime"));
    page.clip = JurvanClip::fromDictionary(clipData);
    const auto articleData = dictionary.raw(QStringLiteral("articles"));
    if (isUsableArray(articleData, strictness)) {
        page.articles = articlesOf<Reader>(articleData, page.clip);
        if (!articleData.toArray().isEmpty())
            page.newestItemId = newestItemIdOf<Reader>(articleData);
    } else {
        page.replyWithoutArticles = Reader::jsonOf(reply);
    }
    const auto headlineData = dictionary.raw(QStringLiteral("headlines"));
    if (isUsableArray(headlineData, strictness)) {
        page.headlines = headlinesWithPicturesOf(headlineData.toArray());
        for (const auto &headline : *page.headlines)
            headline->setAdWithArticlesData(articleData);
    }
    page.next = dictionary.number(QStringLiteral("next"));
    return page;
}

} // namespace

ClipPageReply ClipPageReply::read(const QJsonValue &reply, Strictness strictness)
{
    return readClipPage<RecordReader>(reply, strictness);
}

ClipPageReply ClipPageReply::read(const pf::JsonDom &reply, Strictness strictness)
{
    if (const simdjson::dom::document *document = reply.document())
        return readClipPage<DomRecordReader>(DomValue(document->root()), strictness);
    return read(reply.value(), strictness);
}

ClipPageReply::HeadlineList ClipPageReply::headlinesWithPictures(const QJsonArray &elements)
{
    return headlinesWithPicturesOf(elements);
}
