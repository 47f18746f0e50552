#include "ViewControllers/Shared/ColumnSearch/SearchBarHeaderFooterView.h"

#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"

SearchBarHeaderFooterView::SearchBarHeaderFooterView(const QRectF &frame, QWidget *parent)
    : JurvanHeaderFooterView(frame, parent)
{
    setTextInset(QMarginsF(0, 28, 0, 10));
    textLabel()->setTextAlignment(pf::TextAlignment::Center);
    textLabel()->setTextColor(skinColor(SkinPalette::b));
    textLabel()->setFont(pf::Font::boldSystem(14));
}

QSizeF SearchBarHeaderFooterView::defaultSize()
{
    // Measured, not read back from a frame: the first prompt is measured while its bar grows,
    // and a frame set inside an animation is not the view's yet.
    static const QSizeF size = [] {
        SearchBarHeaderFooterView prototype;
        prototype.textLabel()->setText(QStringLiteral("default默认"));
        return prototype.sizeThatFits(QSizeF(0, 0));
    }();
    return size;
}
