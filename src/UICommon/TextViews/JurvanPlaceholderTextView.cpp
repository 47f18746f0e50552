#include "UICommon/TextViews/JurvanPlaceholderTextView.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/TextViewDelegate.h"
#include "UIUtils/Drawing/PointRounding.h"
#include "UICommon/RichText/RLBAttributedLabel.h"

JurvanPlaceholderTextView::JurvanPlaceholderTextView(const QRectF &frame, QWidget *parent)
    : pf::TextView(frame, parent), m_placeholderLabel(new RLBAttributedLabel(this))
{
    JurvanSDSkinManager &skin = JurvanSDSkinManager::sharedInstance();
    setTextColor(skin.getSkinColor(SkinPalette::a));
    m_placeholderLabel->setTextColor(skin.getSkinColor(SkinPalette::c));
    m_placeholderLabel->setFont(font());
    pf::NotificationCenter::defaultCenter().addObserver(this, TextDidChangeNotification,
                                                        [this](const pf::Notification &) { textDidChange(); });
}

QString JurvanPlaceholderTextView::placeholder() const
{
    return m_placeholderLabel->text();
}

void JurvanPlaceholderTextView::setPlaceholder(const QString &placeholder)
{
    if (m_placeholderLabel->text() == placeholder && !m_attributedPlaceholder)
        return;
    m_attributedPlaceholder.reset();
    m_placeholderLabel->setText(placeholder);
    setNeedsLayout();
}

void JurvanPlaceholderTextView::setAttributedPlaceholder(const AttributedText &placeholder)
{
    if (m_attributedPlaceholder == placeholder)
        return;
    m_attributedPlaceholder = placeholder;
    m_placeholderLabel->setText(placeholder);
    setNeedsLayout();
}

void JurvanPlaceholderTextView::setFont(const QFont &font)
{
    pf::TextView::setFont(font);
    m_placeholderLabel->setFont(font);
    // A plain placeholder took the label's looks when it was set.
    if (!m_attributedPlaceholder)
        m_placeholderLabel->setText(m_placeholderLabel->text());
}

void JurvanPlaceholderTextView::setText(const QString &text)
{
    pf::TextView::setText(text);
    pf::NotificationCenter::defaultCenter().post(TextDidChangeNotification);
    if (pf::TextViewDelegate *textDelegate = delegate())
        textDelegate->textViewDidChange(this);
}

void JurvanPlaceholderTextView::textDidChange()
{
    m_placeholderLabel->setHidden(!text().isEmpty());
}

void JurvanPlaceholderTextView::layoutSubviews()
{
    pf::TextView::layoutSubviews();
    const QSizeF fitting = m_placeholderLabel->sizeThatFits(bounds().size());
    const QSizeF size(PointRounding::up(std::min(fitting.width(), bounds().width())),
                      PointRounding::up(std::min(fitting.height(), bounds().height())));
    m_placeholderLabel->setFrame(QRectF(caretRect(0).topLeft(), size));
}

// The platform's answer for the placeholder as text: set quietly (no notification, no delegate
// call, the view is empty again on return), so measuring an empty view changes nothing seen.
QSizeF JurvanPlaceholderTextView::sizeThatFits(const QSizeF &size) const
{
    if (!text().isEmpty())
        return pf::TextView::sizeThatFits(size);
    auto *self = const_cast<JurvanPlaceholderTextView *>(this);
    self->pf::TextView::setText(m_placeholderLabel->text());
    const QSizeF fitting = pf::TextView::sizeThatFits(size);
    self->pf::TextView::setText(QString());
    return fitting;
}
