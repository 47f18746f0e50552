/*
 * Measures, shows and fades a strip of text that closes itself from its own button. showWithText()
 * fills the shared strip and hands it to showInView(), which sizes it with sizeThatFits(), adds it
 * to the given view and fades it in. A tap on the button ends in dismiss(), which fades the strip
 * out and then takes it off its view. The remembered flags live in the user defaults and are not
 * consulted when showing, so the caller asks hasShowForKey() first.
 */
#include "ViewControllers/Commerce/TooltipCellView.h"

#include "Core/Skins/UIImageThemes.h"
#include "Platform/Foundation/UserDefaults.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "UICategories/JurvanSeparator.h"
#include "UICategories/UIViewExtensions.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UIUtils/Drawing/PointRounding.h"

#include <QPointer>

#include <limits>

namespace {

constexpr qreal kTooltipInset = 8;
constexpr qreal kTooltipAlpha = 0.6;
constexpr qreal kTooltipCloseSide = 44;
constexpr qreal kTooltipUnlimited = std::numeric_limits<float>::max();

} // namespace

TooltipCellView::TooltipCellView(const QRectF &frame, QWidget *parent) : JurvanCellView(frame, parent)
{
    QColor background(Qt::black);
    background.setAlphaF(kTooltipAlpha);
    setBackgroundColor(background);
    setContentInsets(QMarginsF(kTooltipInset, kTooltipInset, kTooltipInset, kTooltipInset));
    textLabel()->setTextColor(QColor(Qt::white));
    textLabel()->setFont(pf::Font::system(12));
    textLabel()->setNumberOfLines(0);
    topSeparator()->setHidden(true);
    bottomSeparator()->setHidden(true);
    setAccessoryType(kAccessoryClose);
}

TooltipCellView *TooltipCellView::sharedInstance()
{
    // Qt parents own views: the strip goes with the screen it lay on, so it is made again then.
    static QPointer<TooltipCellView> shared;
    // QPointer turns null when the strip is destroyed along with its parent view, so the next call
    // makes a new one instead of using a dangling pointer.
    if (!shared)
        shared = new TooltipCellView;
    return shared;
}

void TooltipCellView::showWithText(const QString &text, pf::View *view, const QPointF &origin)
{
    TooltipCellView *tip = sharedInstance();
    tip->textLabel()->setText(text);
    tip->showInView(view, origin);
}

void TooltipCellView::dismissShared()
{
    sharedInstance()->dismiss();
}

void TooltipCellView::setHasShown(bool shown, const QString &key)
{
    pf::UserDefaults &defaults = pf::UserDefaults::standardUserDefaults();
    defaults.setBool(shown, key);
    defaults.synchronize();
}

bool TooltipCellView::hasShowForKey(const QString &key)
{
    return pf::UserDefaults::standardUserDefaults().boolForKey(key);
}

QSizeF TooltipCellView::sizeThatFits(const QSizeF &size) const
{
    const qreal width = fittingWidth(size.width());
    const QMarginsF insets = contentInsets();
    const qreal textWidth = width - insets.left() - insets.right();
    const qreal height = PointRounding::up(textLabel()->sizeThatFits(QSizeF(textWidth, kTooltipUnlimited)).height());
    // With the insets of 8, a width of 320 leaves 304 for the text; a text 15 high then gives 15 +
    // 8 + 8 = 31.
    return QSizeF(width, height > 0 ? height + insets.top() + insets.bottom() : 0);
}

void TooltipCellView::showInView(pf::View *view, const QPointF &origin)
{
    if (!view)
        return;
    setFrame(QRectF(origin, sizeThatFits(QSizeF(view->bounds().width(), 0))));
    view->addSubview(this);
    // Hidden first, so that the animated change below has a hidden state to start from.
    setHidden(true);
    UIViewExtensions::setHidden(this, false, true);
}

void TooltipCellView::dismiss()
{
    // The fade's completion runs later, and the strip may have been destroyed with its screen by
    // then; the guarded pointer makes the completion do nothing in that case.
    const QPointer<TooltipCellView> self(this);
    UIViewExtensions::setHidden(this, true, true, [self] {
        if (self)
            self->removeFromSuperview();
    });
}

QSizeF TooltipCellView::accessorySize() const
{
    return accessoryType() == kAccessoryClose ? QSizeF(kTooltipCloseSide, kTooltipCloseSide)
                                              : JurvanCellView::accessorySize();
}

void TooltipCellView::reloadAccessoryButton()
{
    pf::Button *button = accessoryButton();
    // The close image is taken off before the base class handles another accessory type, so it
    // can't linger on the shared button.
    if (accessoryType() != kAccessoryClose || !button) {
        if (button)
            button->setImage(pf::Image());
        JurvanCellView::reloadAccessoryButton();
        return;
    }
    button->setImage(UIImageThemes::imageWithCurrentThemeNamed(CloseImageName));
    setNeedsLayout();
    if (button->superview() != this)
        addSubview(button);
}

void TooltipCellView::accessoryButtonTapped(pf::Button *button)
{
    // The base class handles the tap while the strip is still in place; the fade starts after
    // that.
    JurvanCellView::accessoryButtonTapped(button);
    dismiss();
}

void TooltipCellView::layoutSubviews()
{
    JurvanCellView::layoutSubviews();
    const QRectF content = contentRect();
    const QSizeF fitting = PointRounding::up(textLabel()->sizeThatFits(QSizeF(content.width(), kTooltipUnlimited)));
    // Clamped to the content rectangle, then centred vertically: a text 15 high in a content
    // height of 45 starts 15 below its top.
    const QSizeF size(qMin(fitting.width(), content.width()), qMin(fitting.height(), content.height()));
    const qreal y = content.top() + PointRounding::nearest((content.height() - size.height()) / 2);
    textLabel()->setFrame(QRectF(QPointF(content.left(), y), size));
}
