#include "Core/API/Feeds/ClipPageReply.h"

#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/API/Feeds/JurvanSDLibraryContentMarkup.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanHeadline.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

bool isPinned(const QJsonValue &article)
{
    return JurvanAPIUtil::numberOrNilOfData(article.toObject().value(QStringLiteral("pin"))).value_or(0) != 0;
}

QJsonValue newestItemIdOf(const QJsonArray &articles)
{
    for (const QJsonValue &article : articles) {
        if (!isPinned(article))
            return article.toObject().value(QStringLiteral("itemId"));
    }
    return articles.first().toObject().value(QStringLiteral("itemId"));
}

ClipPageReply::ArticleList articlesOf(const QJsonArray &elements, const std::shared_ptr<JurvanClip> &clip)
{
    ClipPageReply::ArticleList articles;
    for (const QJsonValue &element : elements) {
        auto article = JurvanArticle::fromDictionary(element);
        if (!article)
            continue;
        article->isInClip = true;
        article->clip = clip;
        JurvanSDLibraryContentMarkup::loadArticleDetailInfo(*article, element.toObject());
        articles.append(std::move(article));
    }
    return articles;
}

bool isUsableArray(const QJsonValue &value, ClipPageReply::Strictness strictness)
{
    return value.isArray() && (strictness == ClipPageReply::Strictness::ArraysMayBeEmpty || !value.toArray().isEmpty());
}

} // namespace

ClipPageReply ClipPageReply::read(const QJsonValue &reply, Strictness strictness)
{
    ClipPageReply page;
    const QJsonObject dictionary = reply.toObject();
    const QJsonValue clipData = dictionary.value(QStringLiteral("clip"));
    page.updateTime = JurvanAPIUtil::stringOrNilOfData(clipData.toObject().value(QStringLiteral("updateTime")));
    page.clip = JurvanClip::fromDictionary(clipData);
    const QJsonValue articleData = dictionary.value(QStringLiteral("articles"));
    if (isUsableArray(articleData, strictness)) {
        const QJsonArray elements = articleData.toArray();
        page.articles = articlesOf(elements, page.clip);
        if (!elements.isEmpty())
            page.newestItemId = newestItemIdOf(elements);
    }
    const QJsonValue headlineData = dictionary.value(QStringLiteral("headlines"));
    if (isUsableArray(headlineData, strictness)) {
        page.headlines = headlinesWithPictures(headlineData.toArray());
        for (const auto &headline : *page.headlines)
            headline->setAdWithArticlesData(articleData);
    }
    page.next = JurvanAPIUtil::numberOrNilOfData(dictionary.value(QStringLiteral("next")));
    return page;
}

ClipPageReply::HeadlineList ClipPageReply::headlinesWithPictures(const QJsonArray &elements)
{
    HeadlineList headlines;
    for (const QJsonValue &element : elements) {
        auto headline = JurvanHeadline::fromDictionary(element);
        if (headline && !headline->imageId.isEmpty())
            headlines.append(std::move(headline));
    }
    return headlines;
}
