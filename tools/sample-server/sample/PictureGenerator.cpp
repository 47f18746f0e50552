#include "sample/PictureGenerator.h"

#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>

namespace sample {

QImage PictureGenerator::draw(const QSize &size, const QColor &colour, const QString &label)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    // Text needs the font database of a GUI application; without one the colour must do.
    if (label.isEmpty() || !qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return picture;
    QPainter painter(&picture);
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(qBound(8, qMin(size.width() / qMax<qsizetype>(2, label.size() + 2), size.height() / 3), 72));
    painter.setFont(font);
    painter.setPen(colour.lightness() > 150 ? Qt::black : Qt::white);
    painter.drawText(picture.rect(), Qt::AlignCenter | Qt::TextWordWrap, label);
    return picture;
}

QColor PictureGenerator::colourFor(const QString &id)
{
    return QColor::fromHsv(int(qHash(id) % 360), 120, 190);
}

} // namespace sample
