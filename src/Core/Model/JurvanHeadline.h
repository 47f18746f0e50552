#pragma once

#include <functional>
#include <memory>

#include <QJsonArray>
#include <QJsonValue>
#include <QList>
#include <QString>

#include "Core/Model/ArchiveKeysFwd.h"
#include "Platform/Foundation/Coding.h"

class DomValue;
class JurvanArticle;

// One entry of the focus-image carousel above a feed; a non-empty `ad` makes it an ad place.
class JurvanHeadline : public pf::Coding
{
public:
    QString imageId;
    QString itemId; // only from a number
    QString title;
    std::shared_ptr<JurvanArticle> article;
    QString ad;

    static std::shared_ptr<JurvanHeadline> fromDictionary(const QJsonValue &value);
    static std::shared_ptr<JurvanHeadline> fromDictionary(const DomValue &value);
    // Same headlines (exactly of this class) in the same order, by item id and ad.
    static bool isHeadlines(const QList<std::shared_ptr<JurvanHeadline>> &a,
                            const QList<std::shared_ptr<JurvanHeadline>> &b);

    // The ad merge: the last element whose "itemId" (as text) equals ours sets `ad` to what the
    // handler answers for it; without such an element `ad` stays.
    void setAdWithArray(const QJsonArray &elements,
                        const std::function<QString(const QJsonValue &)> &resultHandler);
    // Item dictionaries: their "ad".
    void setAdWithArticlesData(const QJsonValue &items);
    void setAdWithArticlesData(const DomValue &items);
    // Articles: their adID.
    void setAdWithArticles(const QList<std::shared_ptr<JurvanArticle>> &articles);

    QString description() const;

    QString codingClassName() const override { return QStringLiteral("JurvanHeadline"); }
    void encodeWithCoder(pf::KeyedArchiver &coder) const override;
    void initWithCoder(const pf::KeyedUnarchiver &coder) override;

private:
    template <class Reader>
    static std::shared_ptr<JurvanHeadline> readFrom(const typename Reader::Value &value);
    template <class Reader>
    void readAdOfItems(const typename Reader::Value &items);
    static const ArchiveKeys<JurvanHeadline> &archiveKeys();
};
