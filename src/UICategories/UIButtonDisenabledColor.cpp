/*
 * Stores a button's two background colours as dynamic properties on the button itself, so the
 * class holds no state of its own. setEnabled picks one of the two and passes it to
 * setBackgroundColor, which paints it and remembers it as the enabled colour unless it equals the
 * disabled one.
 */
#include "UICategories/UIButtonDisenabledColor.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Controls/Button.h"

namespace {

const char *const enabledColorProperty = "UIButtonDisenabledColor.enabled";
const char *const disabledColorProperty = "UIButtonDisenabledColor.disabled";

} // namespace

QColor UIButtonDisenabledColor::enabledBackgroundColor(const pf::Button *button)
{
    return button ? button->property(enabledColorProperty).value<QColor>() : QColor();
}

void UIButtonDisenabledColor::setEnabledBackgroundColor(pf::Button *button, const QColor &color)
{
    if (button)
        button->setProperty(enabledColorProperty, color);
}

QColor UIButtonDisenabledColor::disenabledBackgroundColor(pf::Button *button)
{
    if (!button)
        return {};
    QColor color = button->property(disabledColorProperty).value<QColor>();
    // A property that was never set converts to an invalid QColor. The skin colour is stored on
    // this first read, so a later skin change does not alter the button's disabled colour.
    if (!color.isValid()) {
        color = JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::c);
        setDisenabledBackgroundColor(button, color);
    }
    return color;
}

void UIButtonDisenabledColor::setDisenabledBackgroundColor(pf::Button *button, const QColor &color)
{
    if (button)
        button->setProperty(disabledColorProperty, color);
}

void UIButtonDisenabledColor::setBackgroundColor(pf::Button *button, const QColor &color)
{
    if (!button)
        return;
    button->setBackgroundColor(color);
    // Disabling also comes through here. Without this test the disabled colour would replace the
    // remembered one, and enabling the button again could not restore it.
    if (color != disenabledBackgroundColor(button))
        setEnabledBackgroundColor(button, color);
}

void UIButtonDisenabledColor::setEnabled(pf::Button *button, bool enabled)
{
    if (!button)
        return;
    button->setEnabled(enabled);
    setBackgroundColor(button, enabled ? enabledBackgroundColor(button) : disenabledBackgroundColor(button));
}
