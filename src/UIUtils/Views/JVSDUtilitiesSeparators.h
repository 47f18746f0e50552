#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

namespace pf {
class ImageView;
class TableView;
class View;
} // namespace pf

// The two-tone hairlines between rows and columns, and the grey separator picture. The views
// returned belong to the caller (or to the superview it adds them to). GUI thread.
class JVSDUtilitiesSeparators
{
public:
    static inline const QString GraySeparatorImageName = QStringLiteral("background_cell_gray_separator.png");

    JVSDUtilitiesSeparators() = delete;

    static pf::ImageView *builtGraySeparatorWithFrame(const QRectF &frame);
    // The bottom colour fills the frame, the top colour its upper half. Invalid colours default
    // to black (top) and (63, 72, 84) (bottom). Null for an empty frame.
    static pf::View *builtSeparatorWithFrame(const QRectF &frame, const QColor &topColor, const QColor &bottomColor);
    // The same side by side: the right colour fills the frame, the left colour its left half.
    static pf::View *builtSeparatorWithFrameLeftColor(const QRectF &frame, const QColor &leftColor,
                                                      const QColor &rightColor);
    // The grey separator's colour for the table's lines, unless they already have it.
    static void setTableViewFinishLoadDataSeparatorColor(pf::TableView *tableView);
};
