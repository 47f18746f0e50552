#pragma once

#include <QList>
#include <QString>

#include <memory>

class ProductComment;

// The messages of one product as the screen shows them: the most useful ones ("hot") above the
// latest, each in the order received. Pages append to both; a sent message goes first in its
// section; a removed one leaves by identity. Main thread (it holds shared records).
class ProductCommentList
{
public:
    using Comments = QList<std::shared_ptr<ProductComment>>;

    static inline const QString HotTitle = QStringLiteral("最有用留言");
    static inline const QString LatestTitle = QStringLiteral("最新留言");

    struct Section
    {
        QString title;
        Comments comments;
    };

    const Comments &hotData() const { return m_hotData; }
    const Comments &data() const { return m_data; }
    bool isEmpty() const { return m_hotData.isEmpty() && m_data.isEmpty(); }
    // Only the non-empty sections, most useful first.
    QList<Section> sections() const;

    void clear();
    // A page's messages (ProductCommentsReply), each to its section, in order.
    void addComments(const Comments &comments);
    void insertNew(const std::shared_ptr<ProductComment> &comment);
    // False when the record is in neither section.
    bool remove(const std::shared_ptr<ProductComment> &comment);

private:
    Comments m_hotData;
    Comments m_data;
};
