#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>

class JurvanArticle;

namespace pf {
class TableView;
class TableViewCell;
} // namespace pf

// The three list rows of an article and which one it takes: show type 1 with three or more image
// ids the multi-image row, else an article with an image the single-image row (its picture on the
// side the direction names), else the text row. Heights come from the article alone, with the list
// cells' default inset. GUI thread.
class FeedListArticleCells
{
public:
    enum class Kind { MultiImage, SingleImage, Text };

    static inline const QString MultiImageIdentifier = QStringLiteral("ListFeedsCellMultiImage");
    static inline const QString SingleImageIdentifier = QStringLiteral("ListFeedsCellSingleImage");
    static inline const QString TextIdentifier = QStringLiteral("ListFeedsCellText");

    FeedListArticleCells() = delete;

    static Kind kindOf(const JurvanArticle &article);
    static qreal height(const JurvanArticle &article, quint32 direction);
    // A free row of the article's kind from the table, else a new one, showing the article; no
    // article takes the text row.
    static pf::TableViewCell *cell(pf::TableView *table, const std::shared_ptr<JurvanArticle> &article,
                                   quint32 direction);
};
