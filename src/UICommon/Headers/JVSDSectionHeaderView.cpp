#include "UICommon/Headers/JVSDSectionHeaderView.h"

#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "UIUtils/Drawing/PointRounding.h"

#include <QBrush>
#include <QPainter>

namespace {

const QColor kTextColor(136, 136, 136);
const QColor kDarkBlue(44, 50, 64);

QString bracketed(const QString &count)
{
    return QStringLiteral(" (%1)").arg(count);
}

} // namespace

JVSDSectionHeaderView::JVSDSectionHeaderView(const QRectF &frame, QWidget *parent)
    : JVSDSectionHeaderView(frame, Gray, parent)
{
}

JVSDSectionHeaderView::JVSDSectionHeaderView(const QRectF &frame, qint32 sectionType, QWidget *parent)
    : pf::View(frame, parent), m_sectionType(sectionType)
{
    if (sectionType == DarkBlue)
        initWithDarkBlueType();
    else if (sectionType == Gray)
        initWithGrayType();
}

void JVSDSectionHeaderView::initWithGrayType()
{
    const pf::Image pattern = UIImageThemes::imageWithCurrentThemeNamed(PatternImageName);
    m_pattern = pattern.bitmap();
    m_pattern.setDevicePixelRatio(pattern.scale());
    pf::View::setBackgroundColor(QColor());
    update();
}

void JVSDSectionHeaderView::initWithDarkBlueType()
{
    setBackgroundColor(kDarkBlue);
}

void JVSDSectionHeaderView::setBackgroundColor(const QColor &color)
{
    m_pattern = QImage();
    pf::View::setBackgroundColor(color);
}

void JVSDSectionHeaderView::draw(QPainter &painter)
{
    // The pattern colour: the picture repeated from the band's corner.
    if (!m_pattern.isNull())
        painter.fillRect(bounds(), QBrush(m_pattern));
}

qreal JVSDSectionHeaderView::lineWidth(const QString &text)
{
    pf::Label measure;
    measure.setFont(pf::Font::system(kFontSize));
    measure.setText(text);
    return PointRounding::up(measure.sizeThatFits(QSizeF()).width());
}

pf::Label *JVSDSectionHeaderView::makeLabel(const QRectF &frame)
{
    auto *label = new pf::Label(frame, this);
    label->setBackgroundColor(Qt::transparent);
    label->setTextColor(kTextColor);
    label->setFont(pf::Font::system(kFontSize));
    return label;
}

void JVSDSectionHeaderView::setTitleLabelGap(qreal gap)
{
    m_titleLabelGap = gap;
    m_gapSet = true;
    if (m_titleLabel) {
        QRectF frame = m_titleLabel->frame();
        frame.moveLeft(gap);
        m_titleLabel->setFrame(frame);
    }
}

void JVSDSectionHeaderView::setTitleColor(const QColor &color)
{
    if (m_titleLabel)
        m_titleLabel->setTextColor(color);
}

void JVSDSectionHeaderView::setShadowColor(const QColor &color)
{
    if (m_titleLabel)
        m_titleLabel->setShadowColor(color);
}

void JVSDSectionHeaderView::setShadowOffset(const QSizeF &offset)
{
    if (m_titleLabel)
        m_titleLabel->setShadowOffset(offset);
}

void JVSDSectionHeaderView::setTitle(const QString &title)
{
    if (title.isNull())
        return;
    if (!m_titleLabel) {
        // Later titles keep this width: a longer one is cut.
        const qreal x = m_gapSet ? m_titleLabelGap : kDefaultTitleGap;
        m_titleLabel = makeLabel(QRectF(x, 0, lineWidth(title), bounds().height()));
    }
    m_titleLabel->setText(title);
    if (m_countLabel && !m_bareCount.isNull()) {
        // A count set before any title moves right after it, in parentheses.
        const QString text = bracketed(m_bareCount);
        m_bareCount.clear();
        m_countLabel->setText(text);
        const QRectF old = m_countLabel->frame();
        m_countLabel->setFrame(QRectF(m_titleLabel->frame().right(), old.y(), lineWidth(text), old.height()));
    }
}

void JVSDSectionHeaderView::setCount(const QString &count)
{
    if (count.isNull())
        return;
    const QString text = m_titleLabel ? bracketed(count) : count;
    m_bareCount = m_titleLabel ? QString() : count;
    if (!m_countLabel) {
        const qreal x = m_titleLabel ? m_titleLabel->frame().right() : kDefaultTitleGap;
        m_countLabel = makeLabel(QRectF(x, 0, lineWidth(text), bounds().height()));
    }
    m_countLabel->setText(text);
}
