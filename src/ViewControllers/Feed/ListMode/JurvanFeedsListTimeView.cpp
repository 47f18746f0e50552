#include "ViewControllers/Feed/ListMode/JurvanFeedsListTimeView.h"

#include "Core/Model/JurvanArticle.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Skins/UIImageThemes.h"
#include "Core/Utilities/NSStringMySizeWithFont.h"
#include "Core/Utilities/UtilHelper.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "ViewControllers/Shared/FeedCommon/FeedGeometry.h"
#include "ViewControllers/Shared/FeedCommon/FeedScreenMetrics.h"

#include <cmath>

namespace {

pf::Label *smallLabel(pf::View *parent)
{
    auto *label = new pf::Label(parent);
    label->setFont(pf::Font::system(JurvanFeedsListTimeView::kFontSize));
    label->setTextColor(skinColor(SkinPalette::b));
    return label;
}

} // namespace

JurvanFeedsListTimeView::JurvanFeedsListTimeView(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent),
      m_timeLabel(smallLabel(this)),
      m_heatImageView(new pf::ImageView(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("image_heat")), this)),
      m_heatLabel(smallLabel(this))
{
}

void JurvanFeedsListTimeView::setArticle(const std::shared_ptr<JurvanArticle> &article)
{
    if (article == m_article)
        return;
    m_article = article;
    m_timeLabel->setText(article ? UtilHelper::getArticleIntervalString(article->articleTime.toSecsSinceEpoch())
                                 : QString());
    const qint64 heat = article ? article->commentsCount + article->likesCount : 0;
    m_heatLabel->setText(heat != 0 ? QString::number(heat) : QString());
    setNeedsLayout();
}

void JurvanFeedsListTimeView::layoutSubviews()
{
    const QRectF area = bounds();
    if (!m_timeLabel->text().isEmpty()) {
        const QSizeF size = m_timeLabel->sizeThatFits(QSizeF());
        FeedGeometry::setFrame(m_timeLabel, QRectF(0, (area.height() - size.height()) / 2, size.width(), size.height()));
    } else {
        FeedGeometry::setFrame(m_timeLabel, QRectF());
    }
    if (!m_heatLabel->text().isEmpty()) {
        const QSizeF size = m_heatLabel->sizeThatFits(QSizeF());
        const qreal x = area.width() - size.width();
        FeedGeometry::setFrame(m_heatLabel, QRectF(x, (area.height() - size.height()) / 2, size.width(), size.height()));
        FeedGeometry::setFrame(m_heatImageView,
                               QRectF(x - kHeatIconGap - kHeatIconWidth, (area.height() - kHeatIconHeight) / 2,
                                      kHeatIconWidth, kHeatIconHeight));
    } else {
        FeedGeometry::setFrame(m_heatLabel, QRectF());
        FeedGeometry::setFrame(m_heatImageView, QRectF());
    }
}

QSizeF JurvanFeedsListTimeView::sizeThatFits(const QSizeF &size) const
{
    if (!m_article)
        return {};
    const qreal width = size.width() > 0 ? size.width() : FeedScreenMetrics::screenWidth();
    const qreal heatWidth = m_heatLabel->sizeThatFits(QSizeF()).width();
    const QSizeF time = NSStringMySizeWithFont::mySizeWithFont(
        m_timeLabel->text(), m_timeLabel->font(), width - (heatWidth + 12) - 7,
        NSStringMySizeWithFont::LineBreakMode::TruncateTail);
    const qreal timeWidth = FeedGeometry::ceilPoint(time.width());
    return QSizeF(qMin(width, heatWidth + 12 + timeWidth + 7), FeedGeometry::ceilPoint(pf::Font::lineHeight(m_timeLabel->font())));
}
