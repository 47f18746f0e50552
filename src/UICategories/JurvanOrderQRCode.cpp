#include "UICategories/JurvanOrderQRCode.h"

#include "Core/Model/JurvanOrder.h"
#include "Core/Skins/UIImageThemes.h"
#include "Core/Utilities/ImageContext.h"
#include "UICategories/UIImageQRCodeGenerator.h"

#include <QPainterPath>

pf::Image JurvanOrderQRCode::QRImage(const JurvanOrder &order)
{
    if (order.orderNum.isEmpty())
        return {};
    const pf::Image icon = UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("Icon"));
    return UIImageQRCodeGenerator::qrImageWithString(order.orderNum, QRSize,
                                                     roundedImageOfImage(icon, LogoCornerRadius), LogoSize);
}

pf::Image JurvanOrderQRCode::roundedImageOfImage(const pf::Image &image, qreal radius)
{
    if (image.isNull())
        return {};
    const QRectF bounds(QPointF(0, 0), image.size() * image.scale());
    ImageContext context(bounds.size(), false);
    QPainterPath clip;
    clip.addRoundedRect(bounds, radius, radius);
    context.painter().setRenderHint(QPainter::Antialiasing);
    context.painter().setClipPath(clip);
    image.draw(context.painter(), bounds);
    return context.takeImage();
}
