#pragma once

#include <QRectF>
#include <QSize>
#include <QSizeF>

namespace pf {

// The phone's screen: its size in points, the scale of points to pixels and the status bar
// band at the top. One process-wide instance; its model can be switched before windows exist.
class Screen
{
public:
    enum class Model {
        FourInch,        // 320 x 568 points
        FourPointSevenInch, // 375 x 667 points
    };

    static Screen &main();

    Model model() const { return m_model; }
    void setModel(Model model) { m_model = model; }

    QSizeF size() const;
    QRectF bounds() const { return QRectF(QPointF(), size()); }
    qreal scale() const { return 2.0; }
    // The pixel size of the current mode (640 x 1136 for the 4-inch model).
    QSize pixelSize() const;
    qreal statusBarHeight() const { return 20.0; }
    // The screen below the status bar.
    QRectF applicationFrame() const;

private:
    Model m_model = Model::FourInch;
};

} // namespace pf
