#include "ViewControllers/Secondhand/JurvanTextPreviewView.h"

#include "Core/Skins/SkinColor.h"
#include "Core/Utilities/NSStringMySizeWithFont.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "ViewControllers/FeedCommon/FeedGeometry.h"
#include "ViewControllers/FeedCommon/FeedScreenMetrics.h"

#include <limits>

namespace {

constexpr qreal kUnlimited = std::numeric_limits<qreal>::max();

pf::Label *previewLabel(pf::View *parent, const QString &colour, qreal fontSize)
{
    auto *label = new pf::Label(parent);
    label->setTextColor(skinColor(colour));
    label->setFont(pf::Font::system(fontSize));
    label->setNumberOfLines(0);
    label->setBackgroundColor(Qt::transparent);
    return label;
}

} // namespace

JurvanTextPreviewView::JurvanTextPreviewView(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent),
      m_textLabel(previewLabel(this, SkinPalette::a, 18)),
      m_detailTextLabel(previewLabel(this, SkinPalette::b, 15)),
      m_maxHeightOfText(kUnlimited),
      m_maxHeightOfDetail(kUnlimited)
{
    pf::View::setBackgroundColor(Qt::transparent);
    setClipsToBounds(true);
}

qreal JurvanTextPreviewView::heightLimit(const pf::Label *label, quint64 lines)
{
    if (lines == 0)
        return kUnlimited;
    // A line of mixed scripts, so that the limit holds lines of Latin and Chinese text alike.
    QStringList sample;
    for (quint64 i = 0; i < lines; ++i)
        sample << QStringLiteral("Hg|测试|j");
    const QSizeF size = NSStringMySizeWithFont::mySizeWithFont(sample.join(QLatin1Char('\n')), label->font(),
                                                               QSizeF(100, kUnlimited));
    return FeedGeometry::ceilPoint(size.height());
}

void JurvanTextPreviewView::setMaxNumberOfLinesForTextLabel(quint64 lines)
{
    m_maxLinesOfText = lines;
    m_maxHeightOfText = heightLimit(m_textLabel, lines);
}

void JurvanTextPreviewView::setMaxNumberOfLinesForDetailTextLabel(quint64 lines)
{
    m_maxLinesOfDetail = lines;
    m_maxHeightOfDetail = heightLimit(m_detailTextLabel, lines);
}

QSizeF JurvanTextPreviewView::measured(const pf::Label *label, qreal width, qreal maxHeight)
{
    if (label->text().isEmpty())
        return QSizeF(0, 0);
    const qreal height = FeedGeometry::ceilPoint(
        NSStringMySizeWithFont::mySizeWithFont(label->text(), label->font(), QSizeF(width, maxHeight)).height());
    return height > 0 ? QSizeF(width, height) : QSizeF(0, 0);
}

QSizeF JurvanTextPreviewView::sizeThatFits(const QSizeF &size) const
{
    const qreal w = size.width() > 0 ? size.width() : FeedScreenMetrics::screenWidth();
    m_textSize = measured(m_textLabel, w, m_maxHeightOfText);
    m_detailSize = measured(m_detailTextLabel, w, m_maxHeightOfDetail);
    const qreal t = m_textSize.height();
    const qreal d = m_detailSize.height();
    return QSizeF(w, t + d + (t > 0 && d > 0 ? kGap : 0));
}

void JurvanTextPreviewView::layoutSubviews()
{
    FeedGeometry::setFrame(m_textLabel, m_textSize.isEmpty() ? QRectF() : QRectF(QPointF(0, 0), m_textSize));
    const qreal y = m_textSize.height() > 0 ? m_textSize.height() + kGap : 0;
    FeedGeometry::setFrame(m_detailTextLabel, m_detailSize.isEmpty() ? QRectF() : QRectF(QPointF(0, y), m_detailSize));
}

void JurvanTextPreviewView::setBackgroundColor(const QColor &color)
{
    pf::View::setBackgroundColor(color);
    m_textLabel->setBackgroundColor(color);
    m_detailTextLabel->setBackgroundColor(color);
}
