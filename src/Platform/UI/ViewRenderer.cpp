#include "Platform/UI/ViewRenderer.h"

#include "Platform/UI/LayoutScheduler.h"
#include "Platform/UI/Screen.h"

#include <QPainter>
#include <QSaveFile>
#include <QWidget>

namespace pf {

QImage ViewRenderer::render(QWidget *widget, qreal scale)
{
    if (!widget)
        return {};
    if (scale <= 0)
        scale = Screen::main().scale();
    LayoutScheduler::flush();
    QImage image(widget->size() * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    widget->render(&painter, QPoint(), QRegion(),
                   QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return image;
}

bool ViewRenderer::writePng(QWidget *widget, const QString &path, qreal scale)
{
    const QImage image = render(widget, scale);
    if (image.isNull())
        return false;
    // Written beside and moved over the old file, so that whoever reads the path (another
    // process drawing the same picture too) finds a whole picture, never a half-written one.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && image.save(&file, "PNG") && file.commit();
}

} // namespace pf
