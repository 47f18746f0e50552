#include "ViewControllers/Commerce/ProductCommentList.h"

#include "Core/Model/JurvanUser.h"
#include "Core/Model/ProductComment.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>

namespace {

QHash<QString, std::shared_ptr<JurvanUser>> usersById(const QJsonValue &users)
{
    QHash<QString, std::shared_ptr<JurvanUser>> byId;
    for (const QJsonValue &entry : users.toArray()) {
        if (auto user = JurvanUser::fromDictionary(entry); user && !user->userId.isEmpty())
            byId.insert(user->userId, user);
    }
    return byId;
}

} // namespace

QList<ProductCommentList::Section> ProductCommentList::sections() const
{
    QList<Section> sections;
    if (!m_hotData.isEmpty())
        sections.append({HotTitle, m_hotData});
    if (!m_data.isEmpty())
        sections.append({LatestTitle, m_data});
    return sections;
}

void ProductCommentList::clear()
{
    m_hotData.clear();
    m_data.clear();
}

void ProductCommentList::addItemsFromData(const QJsonValue &reply)
{
    const QJsonObject page = reply.toObject();
    const auto users = usersById(page.value(QStringLiteral("users")));
    for (const QJsonValue &item : page.value(QStringLiteral("items")).toArray()) {
        auto comment = ProductComment::fromDictionary(item);
        if (!comment)
            continue;
        if (const auto user = users.value(comment->userId)) {
            comment->userAvatar = user->userAvatar;
            comment->userName = user->userName;
        }
        (comment->hot ? m_hotData : m_data).append(comment);
    }
}

void ProductCommentList::insertNew(const std::shared_ptr<ProductComment> &comment)
{
    if (comment)
        (comment->hot ? m_hotData : m_data).prepend(comment);
}

bool ProductCommentList::remove(const std::shared_ptr<ProductComment> &comment)
{
    return m_hotData.removeOne(comment) || m_data.removeOne(comment);
}
