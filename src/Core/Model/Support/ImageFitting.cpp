#include "Core/Model/Support/ImageFitting.h"

#include <QSize>

QImage ImageFitting::fitToMaxWidth(qreal maxWidth, const QImage &image)
{
    if (image.isNull() || image.width() <= maxWidth)
        return image;
    const int height = qRound(image.height() * maxWidth / image.width());
    return image.scaled(int(maxWidth), qMax(height, 1), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage ImageFitting::fitToSize(const QSizeF &size, const QImage &image)
{
    if (image.isNull() || (image.width() <= size.width() && image.height() <= size.height()))
        return image;
    QSize target;
    if (image.height() >= image.width())
        target = QSize(int(image.width() * size.height() / image.height()), int(size.height()));
    else
        target = QSize(int(size.width()), int(image.height() * size.width() / image.width()));
    return image.scaled(target.expandedTo(QSize(1, 1)), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
