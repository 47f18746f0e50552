#pragma once

#include "Platform/UI/View.h"

#include <QList>
#include <QMarginsF>

#include <memory>

class CommentsPreviewCell;
class JurvanAudioComment;

namespace pf {
class Label;
} // namespace pf

// The comments box under a card: the header "评论:" with its icon, the first three comments of
// the list one per row, and, when there are more, the line "查看其他n评论…" on the bottom margin.
// Measuring fills and places the rows, so the owner measures before every layout.
class JurvanCommentsPreviewView : public pf::View
{
    Q_OBJECT

public:
    static constexpr int kShownComments = 3;
    static constexpr qreal kHeaderGap = 4;
    static constexpr qreal kRowStep = 1;
    static constexpr qreal kMoreGap = 4;

    explicit JurvanCommentsPreviewView(const QRectF &frame = {}, QWidget *parent = nullptr);

    static QMarginsF defaultContentInset() { return QMarginsF(8, 8, 8, 13); }

    const QList<std::shared_ptr<JurvanAudioComment>> &comments() const { return m_comments; }
    // An equal list changes nothing.
    void setComments(const QList<std::shared_ptr<JurvanAudioComment>> &comments);

    QMarginsF contentInset() const { return m_contentInset; }
    void setContentInset(const QMarginsF &inset) { m_contentInset = inset; }
    // The header: the comment icon at the left of the word "评论:".
    pf::View *headerView() const { return m_headerView; }
    pf::Label *headerLabel() const { return m_headerLabel; }
    pf::View *cellContainer() const { return m_cellContainer; }
    QList<CommentsPreviewCell *> cells() const { return m_cells; }
    pf::Label *moreLabel() const { return m_moreLabel; }

    // (width, height) for the width (the screen's when 0), the rows filled and placed on the way;
    // (0, 0) without comments, touching nothing.
    QSizeF fitToWidth(qreal width);
    void setBackgroundColor(const QColor &color);

protected:
    void layoutSubviews() override;

private:
    void buildHeader();

    QList<std::shared_ptr<JurvanAudioComment>> m_comments;
    QMarginsF m_contentInset = defaultContentInset();
    pf::View *m_headerView = nullptr;
    pf::Label *m_headerLabel = nullptr;
    pf::View *m_cellContainer;
    QList<CommentsPreviewCell *> m_cells;
    pf::Label *m_moreLabel;
};
