#pragma once

#include <QString>
#include <QtGlobal>

// The rules of a product's reviews and messages panel that need no widgets: its two tabs, how
// many of their records count for showing a list, and its heights. Any thread.
class ProductReviewsCommentsRules
{
public:
    enum Type : qint32 { Reviews = 0, Comments = 1 };

    static constexpr qreal kTabsHeight = 35;
    static constexpr qreal kEmptyTextHeight = 82;
    static constexpr quint64 kMostShown = 3;

    static inline const QString ReviewsTitle = QStringLiteral("买家评价");
    static inline const QString CommentsTitle = QStringLiteral("买家留言");
    static inline const QString NoReviewsText = QStringLiteral("暂无评价");
    static inline const QString NoCommentsText = QStringLiteral("暂无留言，");
    static inline const QString ComposeActionText = QStringLiteral("去写留言");

    ProductReviewsCommentsRules() = delete;

    // The smaller of the product's count and the records at hand, compared unsigned (a negative
    // count counts as very large), at most 3; 0 for any other type. Only 0 or not matters.
    static quint64 properCount(qint32 type, qint32 productCount, qsizetype records);
    // "买家评价", or "买家评价（5）" with full-width brackets for a count of 1 or more.
    static QString tabTitle(qint32 type, qint32 count);
    // "查看全部27条评论": the product's total, not the rows shown.
    static QString reviewsFooterText(quint64 count);
    // The tabs and the empty text without records to show, else the tabs and the list.
    static qreal panelHeight(quint64 properCount, qreal listHeight);
};
