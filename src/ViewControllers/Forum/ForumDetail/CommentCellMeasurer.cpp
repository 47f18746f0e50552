/*
 * Finds row heights by putting a comment into an unseen cell of its kind and asking that cell for
 * its size. heightForComment tries the remembered heights first, then takes the cell kept for the
 * reuse identifier or has the factory make one. The measurer owns those cells and deletes them
 * with itself.
 */
#include "ViewControllers/Forum/ForumDetail/CommentCellMeasurer.h"

#include "Core/Model/JurvanAudioComment.h"
#include "ViewControllers/Forum/ForumDetail/AudioCommentCell.h"
#include "ViewControllers/Forum/ForumDetail/ImageTextCommentCell.h"

#include <cmath>
#include <limits>

CommentCellMeasurer::CommentCellMeasurer() : m_factory(&CommentCellMeasurer::getCellWithComment) {}

CommentCellMeasurer::CommentCellMeasurer(CellFactory factory) : m_factory(std::move(factory)) {}

CommentCellMeasurer::~CommentCellMeasurer()
{
    qDeleteAll(m_cellCache);
}

QString CommentCellMeasurer::cellReuseIdentifierWithComment(const JurvanAudioComment &comment)
{
    return comment.isAudio ? AudioCellIdentifier : ImageCellIdentifier;
}

CommentWithReplyTableViewCell *CommentCellMeasurer::getCellWithComment(const JurvanAudioComment &comment,
                                                                       const QString &reuseIdentifier)
{
    if (comment.isAudio)
        return new AudioCommentCell(reuseIdentifier);
    return new ImageTextCommentCell(reuseIdentifier);
}

qreal CommentCellMeasurer::heightForComment(const std::shared_ptr<JurvanAudioComment> &comment, qreal tableWidth)
{
    if (!comment)
        return 0;
    const auto known = m_heights.constFind(comment.get());
    // The table is keyed by raw address, which a new record may take over once the old one is
    // freed; the weak pointer proves it is still the same record. Each record keeps one entry, so
    // measuring at another width replaces it.
    if (known != m_heights.cend() && known->comment.lock() == comment && known->width == tableWidth)
        return known->height;

    const QString identifier = cellReuseIdentifierWithComment(*comment);
    // Holds a reference to the hash slot, which starts as null for a new identifier, so the
    // assignment below also stores the cell.
    CommentWithReplyTableViewCell *&cell = m_cellCache[identifier];
    if (!cell)
        cell = m_factory(*comment, identifier);
    cell->setComment(comment);
    // Narrowing to float drops tiny double errors before rounding up; otherwise 80.00000000001
    // would become 81.
    const qreal height =
        std::ceil(float(cell->sizeThatFits(QSizeF(tableWidth, std::numeric_limits<qreal>::max())).height()));
    m_heights.insert(comment.get(), Measured{comment, tableWidth, height});
    return height;
}
