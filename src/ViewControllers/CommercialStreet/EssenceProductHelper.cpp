/*
 * Works out what a flash-sale card shows: the seconds left, the caption and colour of its strip,
 * and its price text. Countdown state is one table of moments by product id, shared by all callers
 * through the single instance; the other functions depend on their arguments and the current skin.
 * A card asks for its seconds with the reset flag set when the reply is new, and without it when
 * the card is merely filled again.
 */
#include "ViewControllers/CommercialStreet/EssenceProductHelper.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Model/Support/JVSDUtilities.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/Foundation/Clock.h"
#include "Platform/UI/Controls/Font.h"
#include "UIUtils/Text/JurvanTextDescriptor.h"
#include "UIUtils/Text/NSAttributedStringExtensions.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

const QColor kRunningStripColor(255, 107, 80);
constexpr qreal kSignFontSize = 13;
constexpr qreal kNumberFontSize = 17;
constexpr qreal kOriginFontSize = 11;

} // namespace

EssenceProductHelper &EssenceProductHelper::sharedInstance()
{
    static EssenceProductHelper helper;
    return helper;
}

double EssenceProductHelper::timeIntervalForKey(const QString &productId)
{
    const auto &stamps = sharedInstance().m_stamps;
    const auto found = stamps.constFind(productId);
    if (found == stamps.constEnd())
        return 0;
    // A clock set back would make the difference negative, hence the floor of 0. Dividing by
    // 1000.0 keeps the fraction of a second.
    return std::max<double>(0, found->msecsTo(pf::Clock::now()) / 1000.0);
}

void EssenceProductHelper::setStampForKey(const QString &productId)
{
    auto &stamps = sharedInstance().m_stamps;
    // An existing moment has to stay, or every refill of a card would start its countdown afresh.
    if (!stamps.contains(productId))
        stamps.insert(productId, pf::Clock::now());
}

void EssenceProductHelper::resetStampForKey(const QString &productId)
{
    sharedInstance().m_stamps.insert(productId, pf::Clock::now());
}

double EssenceProductHelper::remainSeconds(const QString &productId, double replySeconds, bool reset)
{
    // A reply of 100 seconds taken with reset shows 100; a refill 30 seconds later shows 70, and
    // one after 120 seconds shows 0.
    if (reset) {
        resetStampForKey(productId);
        return replySeconds;
    }
    // Without an earlier moment this stores one now, so the elapsed time is about 0 and the
    // reply's seconds come back nearly whole.
    setStampForKey(productId);
    return std::max<double>(0, replySeconds - timeIntervalForKey(productId));
}

QString EssenceProductHelper::timeIntervalViewTitleOfStatus(qint32 status)
{
    if (status == 0 || status == 1)
        return QStringLiteral("距抢购开始");
    if (status == 2)
        return QStringLiteral("距抢购结束");
    return QString();
}

QColor EssenceProductHelper::timeIntervalViewBackgroundColorOfStatus(qint32 status)
{
    if (status == 0 || status == 1)
        return skinColor(SkinPalette::f);
    if (status == 2)
        return kRunningStripColor;
    // Any other status still gets a colour, although its caption is null.
    return skinColor(SkinPalette::b);
}

AttributedText EssenceProductHelper::priceText(double price, double originPrice)
{
    const QString text = JVSDUtilities::currencyStringWithPrice(price);
    static const QRegularExpression digit(QStringLiteral("\\d"));
    // Everything before the first digit counts as the sign: "¥12.50" splits at 1 into "¥" and
    // "12.50". A text without digits gives -1, which is raised to 0, so all of it takes the number
    // font.
    const qsizetype split = std::max<qsizetype>(0, text.indexOf(digit));
    QList<JurvanTextDescriptor> runs{
        JurvanTextDescriptor(text.left(split), pf::Font::boldSystem(kSignFontSize), Qt::white),
        JurvanTextDescriptor(text.mid(split), pf::Font::boldSystem(kNumberFontSize), Qt::white),
        JurvanTextDescriptor(QStringLiteral(" "), pf::Font::boldSystem(kNumberFontSize), Qt::white)};
    // Equal prices add no struck text; the space run stays at the end either way.
    if (price < originPrice) {
        // The secondary grey of struck list prices: the label colour would vanish on the shade.
        const QColor struck = skinColor(SkinPalette::c);
        JurvanTextDescriptor origin(JVSDUtilities::currencyStringWithPrice(originPrice),
                                    pf::Font::system(kOriginFontSize), struck);
        origin.addAttribute(AttributedText::StrikethroughStyleAttribute, 1);
        origin.addAttribute(AttributedText::StrikethroughColorAttribute, struck);
        runs.append(origin);
    }
    return NSAttributedStringExtensions::attributedStringWithDescriptors(runs);
}
