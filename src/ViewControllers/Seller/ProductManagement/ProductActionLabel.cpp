/*
 * Shows one tappable text, with m_label fitted to its text and centred on each layout. The first
 * addTarget() call makes the tap recognizer and later calls add their actions to it. m_enabled
 * holds the state apart from the recognizer, so one made while the label is off starts off too.
 */
#include "ViewControllers/Seller/ProductManagement/ProductActionLabel.h"

#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/TapGestureRecognizer.h"

ProductActionLabel::ProductActionLabel(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent), m_label(new pf::Label(this))
{
    setBackgroundColor(Qt::transparent);
    m_label->setTextColor(EnabledColor);
    m_label->setFont(pf::Font::system(12));
    m_label->setBackgroundColor(Qt::transparent);
    m_label->setTextAlignment(pf::TextAlignment::Center);
    m_label->setUserInteractionEnabled(true);
}

QString ProductActionLabel::title() const
{
    return m_label->text();
}

void ProductActionLabel::setTitle(const QString &title)
{
    m_label->setText(title);
    setNeedsLayout();
}

void ProductActionLabel::setTextColor(const QColor &color)
{
    m_label->setTextColor(color);
    setNeedsLayout();
}

void ProductActionLabel::setTextFont(const QFont &font)
{
    m_label->setFont(font);
    setNeedsLayout();
}

void ProductActionLabel::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    if (m_tapGR)
        m_tapGR->setEnabled(enabled);
    m_label->setTextColor(enabled ? EnabledColor : DisabledColor);
}

void ProductActionLabel::addTarget(const std::function<void(ProductActionLabel *)> &action)
{
    if (!m_tapGR) {
        m_tapGR = new pf::TapGestureRecognizer(this);
        m_tapGR->setEnabled(m_enabled);
        addGestureRecognizer(m_tapGR);
    }
    // The action receives this label, so one handler can serve several labels and tell them apart,
    // for example by tag.
    m_tapGR->addAction([this, action](pf::GestureRecognizer *) { action(this); });
}

void ProductActionLabel::layoutSubviews()
{
    // Fitting comes first, as moveCenter() keeps the size and only shifts the frame.
    m_label->sizeToFit();
    QRectF frame = m_label->frame();
    frame.moveCenter(bounds().center());
    m_label->setFrame(frame);
}
