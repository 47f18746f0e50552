#include "UICommon/Controls/JurvanStarRating.h"

#include "Core/Skins/UIImageThemes.h"

JurvanStarRating::JurvanStarRating(const QRectF &frame, QWidget *parent) : StarRatingView(frame, parent)
{
    setBackgroundColor(Qt::white);
    setStarImage(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("star")));
    setStarHighlightedImage(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("star_highlighted")));
    setMaxRating(5);
    setEditable(true);
    setHorizontalMargin(0);
    setDisplayMode(DisplayFull);
    setStarGap(DefaultMedialMargin);
    if (frame.width() == 0 && frame.height() == 0)
        sizeToFit();
}

void JurvanStarRating::setMedialMargin(qreal margin)
{
    if (margin == starGap())
        return;
    setStarGap(margin);
    sizeToFit();
}

QSizeF JurvanStarRating::sizeThatFits(const QSizeF &) const
{
    const QSizeF star = starHighlightedImage().size();
    return {star.width() * qreal(maxRating()) + medialMargin() * numberOfMargins(), star.height()};
}
