#include "UICommon/Articles/JVSDLikeStatusView.h"

#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/UIImageThemes.h"
#include "Core/Utilities/NSStringMySizeWithFont.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"

#include <algorithm>

namespace {

constexpr qreal kCountX = 12;
constexpr qreal kLabelRise = 4;

QSizeF widestCount()
{
    return NSStringMySizeWithFont::mySizeWithFont(QStringLiteral("99+"), pf::Font::system(15));
}

QRectF badgeFrame(const QRectF &frame)
{
    const QSizeF widest = widestCount();
    const qreal height = std::max({frame.height(), 8.0, widest.height() - kLabelRise});
    return QRectF(frame.topLeft(), QSizeF(std::max(frame.width(), widest.width() + kCountX), height));
}

} // namespace

JVSDLikeStatusView::JVSDLikeStatusView(const QRectF &frame, QWidget *parent)
    : pf::View(badgeFrame(frame), parent), m_likeButton(new pf::Button(QRectF(0, 3, 9, 8), this)),
      m_likeLabel(new pf::Label(QRectF(QPointF(kCountX, -kLabelRise), widestCount()), this))
{
    setClipsToBounds(false);
    m_likeButton->setBackgroundColor(Qt::transparent);
    m_likeButton->setBackgroundImage(UIImageThemes::imageWithCurrentThemeNamed(HeatImageName));
    m_likeLabel->setBackgroundColor(Qt::transparent);
    m_likeLabel->setTextAlignment(pf::TextAlignment::Left);
    m_likeLabel->setTextColor(JurvanSDSkinManager::sharedInstance().getSkinColor(QStringLiteral("FeedImageCardHeat")));
    m_likeLabel->setFont(pf::Font::system(15));
}

void JVSDLikeStatusView::setLikeCount(const QString &count)
{
    const qreal width = NSStringMySizeWithFont::mySizeWithFont(count, m_likeLabel->font()).width() + kCountX;
    setFrame(QRectF(frame().topLeft(), QSizeF(width, frame().height())));
    m_likeLabel->setText(count);
}
