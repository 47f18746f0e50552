#include "UICommon/Controls/NumberSelectView.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/TextField.h"
#include "Platform/UI/Images/HexColor.h"
#include "UICommon/Controls/NumberSelectKeystroke.h"

namespace {

const QRectF FieldFrame(35, 0, 50, 35);
const QRectF ButtonImageFrame(10, 10, 15, 15);

void setSkinBorder(pf::View *view)
{
    view->setBorderWidth(0.5);
    view->setBorderColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::k0));
}

} // namespace

NumberSelectView::NumberSelectView(QWidget *parent) : pf::View(QRectF(0, 0, Width, Height), parent)
{
    setBackgroundColor(pf::HexColor::fromRgb(0xEFEFF4));
    setUserInteractionEnabled(true);
    m_minusButton = makeButton(QStringLiteral("num_minus"));
    m_minusButton->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { minusButtonTapped(); });
    m_plusButton = makeButton(QStringLiteral("num_plus"));
    m_plusButton->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { plusButtonTapped(); });
    m_textField = new pf::TextField(FieldFrame, this);
    m_textField->setFont(pf::Font::system(16));
    m_textField->setBackgroundColor(Qt::white);
    m_textField->setTextAlignment(pf::TextAlignment::Center);
    m_textField->setTextColor(normalTextColor());
    m_textField->setText(QStringLiteral("0"));
    m_textField->setDelegate(this);
    m_textField->setKeyboardType(pf::KeyboardType::NumberPad);
    setSkinBorder(m_textField);
    setNeedsLayout();
}

pf::Button *NumberSelectView::makeButton(const QString &imageName)
{
    auto *button = new pf::Button(this);
    button->setBackgroundColor(Qt::white);
    auto *image = new pf::ImageView(UIImageThemes::imageWithCurrentThemeNamed(imageName), button);
    image->setFrame(ButtonImageFrame);
    setSkinBorder(button);
    return button;
}

QColor NumberSelectView::normalTextColor()
{
    return pf::HexColor::fromRgb(0x808080);
}

QColor NumberSelectView::exceedingTextColor()
{
    return QColor(255, 0, 0);
}

void NumberSelectView::layoutSubviews()
{
    m_minusButton->setFrame(QRectF(0, 0, ButtonSide, ButtonSide));
    m_plusButton->setFrame(QRectF(Width - ButtonSide, 0, ButtonSide, ButtonSide));
    m_textField->setFrame(FieldFrame);
}

bool NumberSelectView::resignFirstResponder()
{
    return m_textField->resignFirstResponder();
}

qint64 NumberSelectView::value() const
{
    return NumberSelectKeystroke::intValue(m_textField->text());
}

void NumberSelectView::showValue(qint64 value)
{
    m_textField->setText(QString::number(value));
}

void NumberSelectView::setValue(qint64 value)
{
    if (value >= m_minValue && value <= m_maxValue)
        showValue(value);
    setNeedsLayout();
}

void NumberSelectView::setMinValue(qint64 minValue)
{
    if (minValue == m_minValue)
        return;
    m_minValue = minValue;
    if (value() < minValue)
        showValue(minValue);
    setNeedsLayout();
}

void NumberSelectView::setMaxValue(qint64 maxValue)
{
    if (maxValue == m_maxValue)
        return;
    m_maxValue = maxValue;
    if (value() > maxValue)
        showValue(maxValue);
    setNeedsLayout();
}

void NumberSelectView::minusButtonTapped()
{
    setValue(value() - 1);
    if (m_delegate)
        m_delegate->numberSelectViewDidChange(this);
}

void NumberSelectView::plusButtonTapped()
{
    setValue(value() + 1);
    if (m_delegate)
        m_delegate->numberSelectViewDidChange(this);
}

void NumberSelectView::textFieldDidBeginEditing(pf::TextField *)
{
    if (m_delegate)
        m_delegate->numberSelectViewDidBeginEdit(this);
}

bool NumberSelectView::textFieldShouldChangeCharacters(pf::TextField *field, const pf::TextChange &change)
{
    const NumberSelectKeystroke keystroke = NumberSelectKeystroke::evaluate(field->text(), change, m_maxValue);
    field->setTextColor(keystroke.withinMaximum ? normalTextColor() : exceedingTextColor());
    if (m_delegate)
        m_delegate->numberSelectViewWillChangeToValue(this, keystroke.value);
    return true;
}

void NumberSelectView::textFieldDidEndEditing(pf::TextField *)
{
    if (m_delegate)
        m_delegate->numberSelectViewDidChange(this);
}
