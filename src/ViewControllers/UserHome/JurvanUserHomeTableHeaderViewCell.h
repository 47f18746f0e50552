#pragma once

#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/View.h"

#include <QPointer>
#include <QSizeF>

// One line of a user home header: a text and, 9 points to its right, a detail. The level line's
// detail is the "Lv.N" tag. When the line is too narrow, the wider of the two is cut. The kind
// (the line's class) tells the lines view which of the user's data the line shows.
class JurvanUserHomeTableHeaderViewCell : public pf::View
{
    Q_OBJECT

public:
    enum class Kind { Level, Region, Addr };

    static constexpr qreal kGap = 9;

    // The two widths in a line of the given width, from the labels' natural widths.
    struct Widths {
        qreal text = 0;
        qreal detail = 0;
        bool operator==(const Widths &) const = default;
    };
    static Widths widthsFor(qreal lineWidth, qreal textWidth, qreal detailWidth);
    // The line's size from the labels' natural sizes: no wider than the given width, as high as
    // the higher label (0 for an empty line).
    static QSizeF sizeFor(qreal width, const QSizeF &text, const QSizeF &detail);

    Kind kind() const { return m_kind; }
    pf::Label *textLabel() const { return m_textLabel; }
    pf::Label *detailTextLabel() const { return m_detailTextLabel; }

    // A width of 0 stands for the screen's application frame width.
    QSizeF sizeThatFits(const QSizeF &size) const override;

protected:
    // Each kind is a class of its own (LevelCellView, RegionCellView, AddrCellView).
    explicit JurvanUserHomeTableHeaderViewCell(Kind kind, QWidget *parent = nullptr);

    void layoutSubviews() override;

private:
    Kind m_kind;
    QPointer<pf::Label> m_textLabel;
    QPointer<pf::Label> m_detailTextLabel;
};
