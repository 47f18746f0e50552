/*
 * Builds a group title that sizes itself to the screen width, and remembers fitted heights by
 * title. The static height goes through the same constructor as a displayed header, so the two
 * agree as long as font and insets are set only there.
 */
#include "ViewControllers/Commerce/ProductCommentSectionHeader.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Screen.h"
#include "UICategories/JurvanSeparator.h"
#include "UICommon/RichText/RLBAttributedLabel.h"

#include <QHash>

ProductCommentSectionHeader::ProductCommentSectionHeader(const QString &title, const QColor &background,
                                                         QWidget *parent)
    : JurvanCellView(QRectF(), parent)
{
    setBackgroundColor(background);
    setContentInsets(QMarginsF(kInset, kInset, kInset, kInset));
    textLabel()->setTextColor(skinColor(SkinPalette::a));
    textLabel()->setFont(pf::Font::boldSystem(kFontSize));
    textLabel()->setText(title);
    topSeparator()->setHidden(true);
    bottomSeparator()->setHidden(false);
    const qreal width = pf::Screen::main().applicationFrame().width();
    setFrame(QRectF(0, 0, width, sizeThatFits(QSizeF(width, 0)).height()));
}

qreal ProductCommentSectionHeader::height(const QString &title)
{
    // The probe header is a temporary on a transparent background, since colour has no effect on
    // height; later calls with that title build no widget.
    static QHash<QString, qreal> heights;
    if (!heights.contains(title))
        heights.insert(title, ProductCommentSectionHeader(title, Qt::transparent).frame().height());
    return heights.value(title);
}
