#include "Platform/UI/Controls/AlertView.h"

#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/AlertViewDelegate.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/FirstResponder.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/SimulatedKeyboard.h"
#include "Platform/UI/Controls/TextField.h"

namespace pf {

namespace {

constexpr qreal kPadding = 16;
constexpr qreal kTopPadding = 20;
constexpr qreal kAlertButtonHeight = 44;
constexpr qreal kFieldHeight = 25;
constexpr qreal kFieldGap = 4;
constexpr double kFadeSeconds = 0.2;
const QColor kSeparatorColor(219, 219, 223);

} // namespace

AlertView::AlertView(const QString &title, const QString &message, AlertViewDelegate *delegate,
                     const QString &cancelButtonTitle, const QStringList &otherButtonTitles)
{
    m_delegate = delegate;
    m_panel = new View(this);
    m_panel->setBackgroundColor(QColor(255, 255, 255, 247));
    m_panel->setCornerRadius(7);
    m_panel->setClipsToBounds(true);
    m_title = new Label(m_panel);
    m_title->setFont(Font::boldSystem(17));
    m_title->setTextAlignment(TextAlignment::Center);
    m_title->setNumberOfLines(0);
    m_title->setText(title);
    m_message = new Label(m_panel);
    m_message->setFont(Font::system(13));
    m_message->setTextAlignment(TextAlignment::Center);
    m_message->setNumberOfLines(0);
    m_message->setText(message);
    if (!cancelButtonTitle.isEmpty())
        setCancelButtonIndex(addButton(cancelButtonTitle));
    for (const QString &other : otherButtonTitles)
        addButton(other);
}

AlertView::~AlertView() = default;

QString AlertView::title() const
{
    return m_title->text();
}

void AlertView::setTitle(const QString &title)
{
    m_title->setText(title);
    setNeedsLayout();
}

QString AlertView::message() const
{
    return m_message->text();
}

void AlertView::setMessage(const QString &message)
{
    m_message->setText(message);
    setNeedsLayout();
}

void AlertView::setDelegate(AlertViewDelegate *delegate)
{
    m_delegate = delegate;
}

int AlertView::firstOtherButtonIndex() const
{
    for (int index = 0; index < numberOfButtons(); ++index) {
        if (index != cancelButtonIndex())
            return index;
    }
    return -1;
}

void AlertView::setStyle(Style style)
{
    m_style = style;
    qDeleteAll(m_fields);
    m_fields.clear();
    const int count = style == Style::LoginAndPasswordInput ? 2 : style == Style::Default ? 0 : 1;
    for (int i = 0; i < count; ++i) {
        auto *field = new TextField(m_panel);
        field->setBorderStyle(TextField::BorderStyle::Bezel);
        field->setFont(Font::system(13));
        field->setBackgroundColor(Qt::white);
        m_fields.append(field);
    }
    if (style == Style::SecureTextInput)
        m_fields.first()->setSecureTextEntry(true);
    if (style == Style::LoginAndPasswordInput) {
        m_fields.first()->setPlaceholder(QStringLiteral("登录"));
        m_fields.last()->setPlaceholder(QStringLiteral("密码"));
        m_fields.last()->setSecureTextEntry(true);
    }
    setNeedsLayout();
}

TextField *AlertView::textField(int index) const
{
    return m_fields.value(index);
}

void AlertView::show()
{
    // The panel moves out of the keyboard's way.
    for (const QString &name : {SimulatedKeyboard::WillShowNotification, SimulatedKeyboard::WillHideNotification})
        NotificationCenter::defaultCenter().addObserver(this, name, [this](const Notification &) { setNeedsLayout(); });
    present();
}

Button *AlertView::makeButton(int index)
{
    return newButton(m_panel, index, kButtonColor,
                     index == cancelButtonIndex() ? Font::boldSystem(17) : Font::system(17));
}

qreal AlertView::layOutContent(qreal width)
{
    const qreal textWidth = width - 2 * kPadding;
    qreal y = kTopPadding;
    for (Label *label : {m_title, m_message}) {
        if (label->text().isEmpty()) {
            label->setFrame({});
            continue;
        }
        if (label == m_message && !m_title->text().isEmpty())
            y += 4;
        const qreal height = label->sizeThatFits(QSizeF(textWidth, 0)).height();
        label->setFrame(QRectF(kPadding, y, textWidth, height));
        y += height;
    }
    for (TextField *field : m_fields) {
        y += kFieldGap;
        field->setFrame(QRectF(kPadding, y + kFieldGap, textWidth, kFieldHeight));
        y += kFieldGap + kFieldHeight;
    }
    return y + kTopPadding;
}

void AlertView::layOutButtons(qreal top)
{
    const QList<Button *> &all = buttons();
    const bool sideBySide = all.size() == 2;
    const int separatorCount = sideBySide ? 2 : int(all.size());
    while (m_separators.size() < separatorCount) {
        auto *separator = new View(m_panel);
        separator->setBackgroundColor(kSeparatorColor);
        m_separators.append(separator);
    }
    if (sideBySide) {
        const qreal half = kWidth / 2;
        all.at(0)->setFrame(QRectF(0, top, half, kAlertButtonHeight));
        all.at(1)->setFrame(QRectF(half, top, half, kAlertButtonHeight));
        m_separators.at(0)->setFrame(QRectF(0, top, kWidth, 0.5));
        m_separators.at(1)->setFrame(QRectF(half, top, 0.5, kAlertButtonHeight));
        return;
    }
    QList<Button *> ordered;
    for (int index = 0; index < all.size(); ++index) {
        if (index != cancelButtonIndex())
            ordered.append(all.at(index));
    }
    if (Button *cancel = button(cancelButtonIndex()))
        ordered.append(cancel);
    for (int row = 0; row < ordered.size(); ++row) {
        const qreal y = top + row * kAlertButtonHeight;
        ordered.at(row)->setFrame(QRectF(0, y, kWidth, kAlertButtonHeight));
        m_separators.at(row)->setFrame(QRectF(0, y, kWidth, 0.5));
    }
}

void AlertView::layoutSubviews()
{
    const qreal contentHeight = layOutContent(kWidth);
    layOutButtons(contentHeight);
    const int rows = buttons().size() == 2 ? 1 : int(buttons().size());
    const qreal height = contentHeight + rows * kAlertButtonHeight;
    QRectF area = bounds();
    const SimulatedKeyboard &keyboard = SimulatedKeyboard::shared();
    if (keyboard.isVisible())
        area.setBottom(std::min(area.bottom(), convertRectFrom(keyboard.frame(), nullptr).top()));
    m_panel->setFrame(QRectF(area.center().x() - kWidth / 2, area.center().y() - height / 2, kWidth, height));
}

void AlertView::willPresent()
{
    if (AlertViewDelegate *delegate = m_delegate.get())
        delegate->willPresentAlertView(this);
    if (!m_fields.isEmpty())
        m_fields.first()->becomeFirstResponder();
}

void AlertView::didPresent()
{
    if (AlertViewDelegate *delegate = m_delegate.get())
        delegate->didPresentAlertView(this);
}

void AlertView::didClickButton(int index)
{
    if (AlertViewDelegate *delegate = m_delegate.get())
        delegate->clickedButtonAtIndex(this, index);
}

void AlertView::willDismiss(int index)
{
    for (TextField *field : m_fields)
        field->resignFirstResponder(true);
    if (AlertViewDelegate *delegate = m_delegate.get())
        delegate->willDismissWithButtonIndex(this, index);
}

void AlertView::didDismiss(int index)
{
    if (AlertViewDelegate *delegate = m_delegate.get())
        delegate->didDismissWithButtonIndex(this, index);
}

void AlertView::setShownLook(bool shown)
{
    setAlpha(shown ? 1 : 0);
}

double AlertView::transitionSeconds() const
{
    return kFadeSeconds;
}

} // namespace pf
