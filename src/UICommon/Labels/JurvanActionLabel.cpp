#include "UICommon/Labels/JurvanActionLabel.h"

#include "Platform/UI/TapGestureRecognizer.h"

#include <QFontMetricsF>
#include <QTextBoundaryFinder>

#include <cmath>

JurvanActionLabel::JurvanActionLabel(const QRectF &frame, QWidget *parent) : RLBAttributedLabel(frame, parent)
{
    RLBAttributedLabel::setNumberOfLines(1);
    setUserInteractionEnabled(true);
    m_tap = new pf::TapGestureRecognizer;
    m_tap->addAction([this](pf::GestureRecognizer *) { handleTap(); });
    addGestureRecognizer(m_tap);
}

void JurvanActionLabel::setActionIdentifier(const QString &identifier)
{
    if (identifier == m_actionIdentifier && identifier.isNull() == m_actionIdentifier.isNull())
        return;
    m_actionIdentifier = identifier;
    setNeedsLayout();
}

void JurvanActionLabel::setNumberOfLines(int)
{
    RLBAttributedLabel::setNumberOfLines(1);
}

void JurvanActionLabel::layoutSubviews()
{
    RLBAttributedLabel::layoutSubviews();
    adjustActionFrame();
}

void JurvanActionLabel::adjustActionFrame()
{
    const std::optional<QRectF> found
        = m_actionIdentifier.isNull() ? std::nullopt : frameOfActionText(m_actionIdentifier);
    if (!found) {
        m_actionFrame.reset();
        return;
    }
    const QRectF b = bounds();
    m_actionFrame = QRectF(found->x(), 0, qMin(found->width(), b.width() - found->x()), b.height());
}

std::optional<QRectF> JurvanActionLabel::frameOfActionText(const QString &actionText) const
{
    const QString text = this->text();
    const qsizetype location = actionText.isEmpty() ? -1 : text.indexOf(actionText);
    if (location < 0)
        return std::nullopt;
    // Only the label's font measures, whatever fonts the attributed text carries.
    const QFontMetricsF metrics(font());
    const qreal textWidth = metrics.horizontalAdvance(text);
    qreal x = 0;
    if (textAlignment() == pf::TextAlignment::Center)
        x = (bounds().width() - textWidth) * 0.5;
    else if (textAlignment() == pf::TextAlignment::Right)
        x = bounds().width() - textWidth;
    x += metrics.horizontalAdvance(text.left(location));
    qreal width = 0;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, actionText);
    qsizetype start = 0;
    for (qsizetype end = graphemes.toNextBoundary(); end > 0; end = graphemes.toNextBoundary()) {
        width += metrics.horizontalAdvance(actionText.mid(start, end - start));
        start = end;
    }
    return QRectF(x, 0, width, std::ceil(float(metrics.height())));
}

void JurvanActionLabel::handleTap()
{
    if (m_actionBlock)
        m_actionBlock(this);
}

bool JurvanActionLabel::gestureRecognizerShouldBegin(pf::GestureRecognizer *recognizer)
{
    if (recognizer != m_tap)
        return RLBAttributedLabel::gestureRecognizerShouldBegin(recognizer);
    return m_actionFrame && m_actionFrame->contains(recognizer->locationInView(this));
}
