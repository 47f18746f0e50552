#pragma once

#include <QFont>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class JurvanPost;

namespace pf {
class TextLayout;
} // namespace pf

// The board post card's rules and geometry without widgets, so that a row's height and the card
// drawn for it come from the same numbers. Lengths are points for a 320-point frame; several
// (badges, buttons) are used as they are on every width.
class ForumCellMetrics
{
public:
    ForumCellMetrics() = delete;

    static constexpr qreal kSideGap = 6.5;     // screen edge to card
    static constexpr qreal kBetweenGap = 11;   // under every card
    static constexpr qreal kHeaderHeight = 33; // avatar's bottom
    static constexpr qreal kTextTop = 48;
    static constexpr qreal kTextInset = 15;
    static constexpr qreal kGridGap = 10;
    static constexpr qreal kBarGap = 15;
    static constexpr qreal kBarHeight = 31;
    static constexpr qreal kPreviewInset = 2;     // preview box inside the card's edges
    static constexpr qreal kCommentsTop = 33;     // comment rows inside the preview box
    static constexpr qreal kCommentsLeft = 10;
    static constexpr qreal kPreviewBottom = 10;
    static constexpr int kPreviewRows = 3;
    static constexpr int kMaxImages = 9;
    static constexpr int kManyImages = 7;
    static constexpr int kLongTextLimit = 150;
    static constexpr int kShortTextLimit = 50;
    static constexpr int kMaxCountShown = 999;

    struct CardLayout
    {
        QRectF text; // empty without a text
        QRectF grid; // empty without images
        QRectF bar;
        qreal height = 0; // the card: down to the action bar's bottom
    };

    // The application frame's width, which measuring uses for a row.
    static qreal appWidth();
    static qreal cardWidth(qreal rowWidth) { return rowWidth - 2 * kSideGap; }
    static qreal textWidth(qreal cardWidth) { return cardWidth - 2 * kTextInset; }

    // Null for an empty text; a text over the limit (150 units, 50 with seven images or more)
    // becomes exactly the limit with its last unit "…", cut where no character splits.
    static QString detailText(const QString &text, qsizetype imageCount);
    // The post's image id list, else its one image id; none when it has neither.
    static std::optional<QStringList> imageIds(const JurvanPost &post);
    static QSizeF gridSize(qsizetype imageCount);
    // Where each shown image goes in the grid (at most nine).
    static QList<QRectF> gridFrames(qsizetype imageCount);

    static QFont detailFont();
    // The display text laid out within the width, kept under the post's id so that a row shown
    // long after it was measured lays nothing out again; null for an empty text.
    static std::shared_ptr<const pf::TextLayout> detailLayout(const QString &postId, const QString &displayText,
                                                              qreal width);
    // Its size, whole points; empty for an empty text.
    static QSizeF detailTextSize(const QString &postId, const QString &displayText, qreal width);
    static CardLayout cardLayout(qreal cardWidth, const QSizeF &textSize, const QSizeF &gridSize);

    // The preview box's height under the card; 0 without comments.
    static qreal previewHeight(qint64 commentCount, const QSizeF &rowsSize);
    static QFont moreCommentsFont();
    static QString moreCommentsText(qint64 commentCount);

    // The count between 1 and 999, else the word.
    static QString countTitle(std::optional<double> count, const QString &word);
    // A missing or negative count reads 0.
    static qint64 countOf(std::optional<double> count);
};
