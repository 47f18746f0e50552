/*
 * Keeps the messages in two lists, chosen by each record's hot flag at the time it is added, and
 * builds the titled sections from them on request.
 */
#include "ViewControllers/Commerce/ProductCommentList.h"

#include "Core/Model/ProductComment.h"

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

void ProductCommentList::addComments(const Comments &comments)
{
    for (const auto &comment : comments)
        (comment->hot ? m_hotData : m_data).append(comment);
}

void ProductCommentList::insertNew(const std::shared_ptr<ProductComment> &comment)
{
    if (comment)
        (comment->hot ? m_hotData : m_data).prepend(comment);
}

bool ProductCommentList::remove(const std::shared_ptr<ProductComment> &comment)
{
    // The second list is searched only when the first had no match, so one call removes at most
    // one entry.
    return m_hotData.removeOne(comment) || m_data.removeOne(comment);
}
