#include "Platform/UI/Screen.h"


namespace pf {

Screen &Screen::main()
{
    static Screen screen;
    return screen;
}

QSizeF Screen::size() const
{
    return m_model == Model::FourInch ? QSizeF(320, 568) : QSizeF(375, 667);
}

QSize Screen::pixelSize() const
{
    const QSizeF points = size();
    return QSize(qRound(points.width() * scale()), qRound(points.height() * scale()));
}

QRectF Screen::applicationFrame() const
{
    const QSizeF points = size();
    return QRectF(0, statusBarHeight(), points.width(), points.height() - statusBarHeight());
}

} // namespace pf
