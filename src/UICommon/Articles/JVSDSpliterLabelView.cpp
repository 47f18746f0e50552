#include "UICommon/Articles/JVSDSpliterLabelView.h"

#include "Core/Utilities/NSStringMySizeWithFont.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"

#include <algorithm>

JVSDSpliterLabelView::JVSDSpliterLabelView(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent), m_leftLabel(newLabel()), m_spliterLabel(newLabel()), m_rightLabel(newLabel())
{
}

pf::Label *JVSDSpliterLabelView::newLabel()
{
    auto *label = new pf::Label(QRectF(), this);
    label->setBackgroundColor(Qt::transparent);
    return label;
}

void JVSDSpliterLabelView::sizeToText(pf::Label *label, const QString &text, const QFont &font)
{
    label->setFrame(QRectF(label->frame().topLeft(), NSStringMySizeWithFont::mySizeWithFont(text, font)));
    label->setText(text);
}

void JVSDSpliterLabelView::setLeftText(const QString &text)
{
    m_leftText = text;
    sizeToText(m_leftLabel, text, currentFont());
    resetViewFrame();
    updateSpliter();
}

void JVSDSpliterLabelView::setSpliterText(const QString &text)
{
    m_spliterText = text;
    updateSpliter();
}

void JVSDSpliterLabelView::setRightText(const QString &text)
{
    m_rightText = text;
    sizeToText(m_rightLabel, text, currentFont());
    // Without a left text the row is the right text alone.
    if (m_leftLabel->text().isEmpty())
        setFrame(QRectF(frame().topLeft(), QSizeF(m_rightLabel->frame().width(), frame().height())));
    updateSpliter();
    resetViewFrame();
}

// The splitter stands only between two texts: with a side empty (an article without a source or
// topic) a lone "/" would show, so the splitter goes until both sides have text again.
void JVSDSpliterLabelView::updateSpliter()
{
    const bool between = !m_leftLabel->text().isEmpty() && !m_rightLabel->text().isEmpty();
    const QString text = between ? m_spliterText : QString();
    if (m_spliterLabel->text() == text)
        return;
    sizeToText(m_spliterLabel, text, spliterFont());
    resetViewFrame();
}

void JVSDSpliterLabelView::setFont(const QFont &font)
{
    m_font = font;
    m_leftLabel->setFont(font);
    m_rightLabel->setFont(font);
    if (!m_spliterFont) {
        m_spliterLabel->setFont(spliterFont());
        sizeToText(m_spliterLabel, m_spliterLabel->text(), spliterFont());
        resetViewFrame();
    }
}

void JVSDSpliterLabelView::setSpliterFont(const QFont &font)
{
    m_spliterFont = font;
    m_spliterLabel->setFont(font);
    sizeToText(m_spliterLabel, m_spliterLabel->text(), font);
    resetViewFrame();
}

QFont JVSDSpliterLabelView::currentFont() const
{
    return m_font.value_or(pf::Font::system(12));
}

QFont JVSDSpliterLabelView::spliterFont() const
{
    if (m_spliterFont)
        return *m_spliterFont;
    const QFont font = currentFont();
    return pf::Font::withSize(font, pf::Font::size(font) + 2);
}

void JVSDSpliterLabelView::setTextColor(const QColor &color)
{
    m_textColor = color;
    for (pf::Label *label : {m_leftLabel, m_spliterLabel, m_rightLabel})
        label->setTextColor(color);
}

void JVSDSpliterLabelView::setLeftTextColor(const QColor &color)
{
    m_leftLabel->setTextColor(color);
}

void JVSDSpliterLabelView::setSpliterTextColor(const QColor &color)
{
    m_spliterLabel->setTextColor(color);
}

void JVSDSpliterLabelView::setRightTextColor(const QColor &color)
{
    m_rightLabel->setTextColor(color);
}

void JVSDSpliterLabelView::setBackgroundColor(const QColor &color)
{
    pf::View::setBackgroundColor(color);
    for (pf::Label *label : {m_leftLabel, m_spliterLabel, m_rightLabel})
        label->setBackgroundColor(color);
}

void JVSDSpliterLabelView::resetViewFrame()
{
    const qreal left = m_leftLabel->frame().width();
    const qreal spliter = m_spliterLabel->frame().width();
    QRectF spliterFrame = m_spliterLabel->frame();
    spliterFrame.moveLeft(left);
    QRectF right = m_rightLabel->frame();
    right.moveLeft(left + spliter);
    if (left + spliter + right.width() > bounds().width())
        right.setWidth(std::max<qreal>(0, bounds().width() - left - spliter));
    m_rightLabel->setFrame(right);
    spliterFrame.moveTop(m_leftLabel->frame().center().y() - spliterFrame.height() / 2);
    m_spliterLabel->setFrame(spliterFrame);
}
