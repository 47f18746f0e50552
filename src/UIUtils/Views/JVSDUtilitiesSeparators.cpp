#include "UIUtils/Views/JVSDUtilitiesSeparators.h"

#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/View.h"

namespace {

const QColor defaultLightTone(63, 72, 84);

pf::View *twoToneSeparator(const QRectF &frame, const QColor &halfColor, const QColor &fullColor,
                           const QSizeF &halfSize)
{
    if (frame.isEmpty())
        return nullptr;
    auto *separator = new pf::View(frame);
    separator->setBackgroundColor(fullColor.isValid() ? fullColor : defaultLightTone);
    auto *half = new pf::View(QRectF(QPointF(0, 0), halfSize), separator);
    half->setBackgroundColor(halfColor.isValid() ? halfColor : QColor(Qt::black));
    return separator;
}

} // namespace

pf::ImageView *JVSDUtilitiesSeparators::builtGraySeparatorWithFrame(const QRectF &frame)
{
    auto *separator = new pf::ImageView(UIImageThemes::imageWithCurrentThemeNamed(GraySeparatorImageName));
    separator->setFrame(frame);
    return separator;
}

pf::View *JVSDUtilitiesSeparators::builtSeparatorWithFrame(const QRectF &frame, const QColor &topColor,
                                                           const QColor &bottomColor)
{
    return twoToneSeparator(frame, topColor, bottomColor, QSizeF(frame.width(), frame.height() / 2));
}

pf::View *JVSDUtilitiesSeparators::builtSeparatorWithFrameLeftColor(const QRectF &frame, const QColor &leftColor,
                                                                    const QColor &rightColor)
{
    return twoToneSeparator(frame, leftColor, rightColor, QSizeF(frame.width() / 2, frame.height()));
}

void JVSDUtilitiesSeparators::setTableViewFinishLoadDataSeparatorColor(pf::TableView *tableView)
{
    if (!tableView)
        return;
    // The table takes a plain colour: the separator picture is one grey all over.
    const QImage pattern = UIImageThemes::imageWithCurrentThemeNamed(GraySeparatorImageName).bitmap();
    if (pattern.isNull())
        return;
    const QColor color = pattern.pixelColor(0, 0);
    if (tableView->separatorColor() != color)
        tableView->setSeparatorColor(color);
}
