#include "Platform/UI/Controls/ActivityIndicator.h"

#include "Platform/UI/Animation.h"

#include <QPainter>
#include <QtMath>

namespace pf {

namespace {

constexpr int kSpokes = 12;
constexpr qint64 kTurnMs = 1000;

QColor styleColor(ActivityIndicator::Style style)
{
    return style == ActivityIndicator::Style::Gray ? QColor(127, 127, 127) : QColor(Qt::white);
}

} // namespace

// Turns the wheel one spoke at a time, driven by the animation clock.
class SpinnerAnimation : public Animation
{
public:
    explicit SpinnerAnimation(ActivityIndicator *indicator) : Animation(indicator), m_indicator(indicator) {}

protected:
    bool advance(qint64 elapsedMs) override
    {
        m_indicator->setPhase(int((elapsedMs % kTurnMs) * kSpokes / kTurnMs));
        return false;
    }
    void complete() override {}
    bool isEndless() const override { return true; }

private:
    ActivityIndicator *m_indicator;
};

ActivityIndicator::ActivityIndicator(Style style, QWidget *parent) : View(parent)
{
    init(style);
    setFrame(QRectF(QPointF(0, 0), sizeThatFits({})));
}

ActivityIndicator::ActivityIndicator(const QRectF &frame, QWidget *parent) : View(frame, parent)
{
    init(Style::White);
}

ActivityIndicator::~ActivityIndicator() = default;

void ActivityIndicator::init(Style style)
{
    m_style = style;
    m_color = styleColor(style);
    setUserInteractionEnabled(false);
    setHidden(true);
}

void ActivityIndicator::setStyle(Style style)
{
    m_style = style;
    m_color = styleColor(style);
    update();
}

void ActivityIndicator::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void ActivityIndicator::setHidesWhenStopped(bool hides)
{
    m_hidesWhenStopped = hides;
    if (!isAnimating())
        setHidden(hides);
}

void ActivityIndicator::startAnimating()
{
    if (!m_animation) {
        m_animation = new SpinnerAnimation(this);
        m_animation->start();
    }
    setHidden(false);
}

void ActivityIndicator::stopAnimating()
{
    if (m_animation) {
        m_animation->stop();
        m_animation->deleteLater();
        m_animation = nullptr;
    }
    if (m_hidesWhenStopped)
        setHidden(true);
}

bool ActivityIndicator::isAnimating() const
{
    return m_animation != nullptr;
}

void ActivityIndicator::setPhase(int phase)
{
    if (phase == m_phase)
        return;
    m_phase = phase;
    update();
}

QSizeF ActivityIndicator::sizeThatFits(const QSizeF &size) const
{
    Q_UNUSED(size);
    return m_style == Style::WhiteLarge ? QSizeF(37, 37) : QSizeF(20, 20);
}

void ActivityIndicator::draw(QPainter &painter)
{
    const QRectF area = bounds();
    const qreal radius = std::min(area.width(), area.height()) / 2;
    if (radius <= 0)
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(area.center());
    QPen pen(m_color, radius * 0.22, Qt::SolidLine, Qt::RoundCap);
    for (int spoke = 0; spoke < kSpokes; ++spoke) {
        // The spoke at the phase is the brightest; the ones behind it fade.
        const int age = (m_phase - spoke + kSpokes) % kSpokes;
        QColor color = m_color;
        color.setAlphaF(float(color.alphaF() * (1.0 - 0.75 * age / (kSpokes - 1))));
        pen.setColor(color);
        painter.setPen(pen);
        const qreal angle = spoke * 2 * M_PI / kSpokes - M_PI / 2;
        const QPointF direction(std::cos(angle), std::sin(angle));
        painter.drawLine(direction * radius * 0.45, direction * radius * 0.9);
    }
}

} // namespace pf
