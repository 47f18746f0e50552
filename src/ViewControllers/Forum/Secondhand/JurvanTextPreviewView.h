#pragma once

#include "Platform/UI/View.h"

#include <QSizeF>

class ForumPostTextLabel;

namespace pf {
class Label;
} // namespace pf

// A post's title (18, skin "a") over its abstract (15, skin "b"), 4 points apart, each cut to a
// number of lines (0: no limit). The owner sets both limits, measures, then lays out: the sizes of
// the last measurement place the labels. Measuring lays each text out once per width and limit
// for the process (the lines kept with the cell caches), and the labels draw those lines.
class JurvanTextPreviewView : public pf::View
{
    Q_OBJECT

public:
    static constexpr qreal kGap = 4;

    explicit JurvanTextPreviewView(const QRectF &frame = {}, QWidget *parent = nullptr);

    pf::Label *textLabel() const;
    pf::Label *detailTextLabel() const;

    quint64 maxNumberOfLinesForTextLabel() const { return m_maxLinesOfText; }
    // A limit counts lines of the label's font, whatever their script.
    void setMaxNumberOfLinesForTextLabel(quint64 lines) { m_maxLinesOfText = lines; }
    quint64 maxNumberOfLinesForDetailTextLabel() const { return m_maxLinesOfDetail; }
    void setMaxNumberOfLinesForDetailTextLabel(quint64 lines) { m_maxLinesOfDetail = lines; }

    QSizeF textSize() const { return m_textSize; }
    QSizeF detailSize() const { return m_detailSize; }

    // Only the width counts (the screen's when 0); remembers both labels' sizes for the layout.
    QSizeF sizeThatFits(const QSizeF &size) const override;
    void setBackgroundColor(const QColor &color);

protected:
    void layoutSubviews() override;

private:
    static QSizeF measured(ForumPostTextLabel *label, quint64 lines, qreal width);

    ForumPostTextLabel *m_textLabel;
    ForumPostTextLabel *m_detailTextLabel;
    quint64 m_maxLinesOfText = 0;
    quint64 m_maxLinesOfDetail = 0;
    mutable QSizeF m_textSize{0, 0};
    mutable QSizeF m_detailSize{0, 0};
};
