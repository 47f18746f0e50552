#pragma once

#include <QImage>
#include <QString>

class QWidget;

namespace pf {

// Draws a view and its subviews into an image at a given scale (the screen's by default), with
// pending layout done first; works offscreen and for views that are not shown.
class ViewRenderer
{
public:
    static QImage render(QWidget *widget, qreal scale = 0);
    // False (and nothing written) when the image cannot be encoded or the file not written.
    static bool writePng(QWidget *widget, const QString &path, qreal scale = 0);
};

} // namespace pf
