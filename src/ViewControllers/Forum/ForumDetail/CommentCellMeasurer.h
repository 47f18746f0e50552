#pragma once

#include <QHash>
#include <QString>

#include <functional>
#include <memory>

class CommentWithReplyTableViewCell;
class JurvanAudioComment;

// The floor cells' kinds and row heights for a table of floors: a voice floor is an
// AudioCommentCell ("audioCell"), any other an ImageTextCommentCell ("imageCell"). Heights come
// from one measuring cell per kind, made on first need and kept, and are remembered per record
// and width, so that scrolling measures no floor twice. GUI thread.
class CommentCellMeasurer
{
public:
    static inline const QString AudioCellIdentifier = QStringLiteral("audioCell");
    static inline const QString ImageCellIdentifier = QStringLiteral("imageCell");

    // A new cell for a comment and a reuse identifier, not yet configured.
    using CellFactory = std::function<CommentWithReplyTableViewCell *(const JurvanAudioComment &comment,
                                                                      const QString &reuseIdentifier)>;

    // Measures with the forum's cells (getCellWithComment).
    CommentCellMeasurer();
    // Measures with the cells another table shows in their place.
    explicit CommentCellMeasurer(CellFactory factory);
    ~CommentCellMeasurer();
    CommentCellMeasurer(const CommentCellMeasurer &) = delete;
    CommentCellMeasurer &operator=(const CommentCellMeasurer &) = delete;

    static QString cellReuseIdentifierWithComment(const JurvanAudioComment &comment);
    // A new cell of the comment's kind, not yet configured.
    static CommentWithReplyTableViewCell *getCellWithComment(const JurvanAudioComment &comment,
                                                             const QString &reuseIdentifier);

    // The row height, whole points; 0 without a comment.
    qreal heightForComment(const std::shared_ptr<JurvanAudioComment> &comment, qreal tableWidth);
    // Heights measured before a record changed in place are dropped.
    void forgetHeights() { m_heights.clear(); }

private:
    struct Measured
    {
        std::weak_ptr<JurvanAudioComment> comment;
        qreal width = 0;
        qreal height = 0;
    };

    CellFactory m_factory;
    QHash<QString, CommentWithReplyTableViewCell *> m_cellCache;
    QHash<const JurvanAudioComment *, Measured> m_heights;
};
