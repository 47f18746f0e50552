#pragma once

#include <memory>

#include <QJsonValue>
#include <QString>

class JurvanArticle;
class JurvanAudioComment;
class JurvanClip;
class JurvanUser;

// One hit of the column search.
class JurvanSearchResultItem
{
public:
    virtual ~JurvanSearchResultItem() = default;

    std::shared_ptr<JurvanArticle> article;
    std::shared_ptr<JurvanAudioComment> comment;
    std::shared_ptr<JurvanClip> clip;
    QString clipId;
    QString feedId;
    bool hot = false;
    qint32 type = 0;
    std::shared_ptr<JurvanUser> user;

    static std::shared_ptr<JurvanSearchResultItem> fromDictionary(const QJsonValue &value);

protected:
    // Fills the item from a search-result dictionary; false (nothing read) for anything else.
    static bool read(JurvanSearchResultItem &item, const QJsonValue &value);
};
