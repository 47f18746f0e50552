/*
 * Stacks the parts of an article card from top to bottom and derives the row height from the
 * result. forMessage decodes the article, takes the wrapped text sizes from the cache or from
 * long-lived measuring labels, and places the parts below one another from floored bottoms. The
 * measuring labels and the counter are shared statics without a lock, so calls belong on one
 * thread.
 */
#include "ViewControllers/Public/PublicArticleCardLayout.h"

#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanPublic.h"
#include "Core/Utilities/UtilHelper.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "UICommon/CellCache/JurvanCellHelper.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UICommon/RichText/RichTextLayoutCache.h"
#include "ViewControllers/Public/GotoSourceButton.h"

#include <QMetaType>

#include <cmath>
#include <limits>

namespace {

constexpr qreal kTextLeft = 15;
constexpr qreal kTitleTop = 20;
constexpr qreal kCardLeft = 15;
constexpr qreal kCardTop = 10;
constexpr qreal kCardWidth = 290;
constexpr qreal kGapLineWidth = 270;
constexpr qreal kGapLineHeight = 2;
// Half of kCardWidth, so the rule and the button are centred on the card; the two must change
// together.
constexpr qreal kCenterX = 145;
// Below the card the row keeps this much of its own.
constexpr qreal kRowBottomGap = 25;

quint64 measuredArticleTexts = 0;

// The wrapped texts of one article as measured, with the texts they were measured for.
struct ArticleCardTexts
{
    QString title;
    QString abstract;
    QSizeF titleSize;
    QSizeF abstractSize;
};

qreal whole(qreal value)
{
    return std::floor(value);
}

QSizeF measureWrapped(RLBAttributedLabel &label, const QString &text)
{
    label.setText(text);
    return label.sizeThatFits(QSizeF(PublicArticleCardLayout::kTextWidth, std::numeric_limits<qreal>::max()));
}

RLBAttributedLabel &measuringTitleLabel()
{
    // Made on first use and never deleted, so the label is not torn down during static destruction
    // at exit.
    static RLBAttributedLabel *const label = [] {
        auto *made = new RLBAttributedLabel;
        PublicArticleCardLayout::styleTitleLabel(*made);
        return made;
    }();
    return *label;
}

RLBAttributedLabel &measuringAbstractLabel()
{
    static RLBAttributedLabel *const label = [] {
        auto *made = new RLBAttributedLabel;
        PublicArticleCardLayout::styleAbstractLabel(*made);
        return made;
    }();
    return *label;
}

// The time is measured on each call and left out of the kept entry, because its text is relative
// and can change while the article's does not.
QSizeF timeSize(const QString &text)
{
    static pf::Label *const label = [] {
        auto *made = new pf::Label;
        PublicArticleCardLayout::styleTimeLabel(*made);
        return made;
    }();
    label->setText(text);
    return label->sizeThatFits(QSizeF());
}

ArticleCardTexts measuredTexts(const QString &publicId, const QString &title, const QString &abstract)
{
    const QString key = QStringLiteral("PublicArticleCell+") + publicId;
    // Messages without an id would all share one key, so they are neither looked up nor stored,
    // and are measured every time.
    if (!publicId.isEmpty()) {
        const QVariant kept = JurvanCellHelper::cacheObjectForKey(key);
        if (kept.canConvert<ArticleCardTexts>()) {
            const auto texts = kept.value<ArticleCardTexts>();
            // The same id with an edited text fails here, is measured again and overwrites the old
            // entry.
            if (texts.title == title && texts.abstract == abstract)
                return texts;
        }
    }
    ++measuredArticleTexts;
    const ArticleCardTexts made{title, abstract, measureWrapped(measuringTitleLabel(), title),
                                measureWrapped(measuringAbstractLabel(), abstract)};
    if (!publicId.isEmpty())
        JurvanCellHelper::setCacheObject(QVariant::fromValue(made), key);
    return made;
}

QString intervalText(const QDateTime &time)
{
    return time.isValid() ? UtilHelper::getArticleIntervalString(double(time.toSecsSinceEpoch())) : QString();
}

} // namespace

Q_DECLARE_METATYPE(ArticleCardTexts)

PublicArticleCardLayout PublicArticleCardLayout::forMessage(const JurvanPublic &message)
{
    PublicArticleCardLayout layout;
    layout.article = JurvanArticle::fromDictionary(message.article);
    const JurvanArticle none;
    const JurvanArticle &article = layout.article ? *layout.article : none;
    const ArticleCardTexts texts = measuredTexts(message.publicId, article.title, article.abstract);
    layout.timeText = intervalText(article.articleTime);

    // With a title 24.5 high, its bottom at 44.5 is floored to 44 and the time starts at 54. A
    // time 16 high ends at 70, the rule covers 80 to 82 and the abstract starts at 82.
    layout.title = QRectF(QPointF(kTextLeft, kTitleTop), texts.titleSize);
    layout.time = QRectF(QPointF(kTextLeft, whole(layout.title.bottom()) + 10), timeSize(layout.timeText));
    const qreal timeBottom = whole(layout.time.bottom());
    layout.gapLine = QRectF(kCenterX - kGapLineWidth / 2, timeBottom + 11 - kGapLineHeight / 2, kGapLineWidth,
                            kGapLineHeight);
    layout.abstract = QRectF(QPointF(kTextLeft, timeBottom + 12), texts.abstractSize);
    qreal bottom = whole(layout.abstract.bottom());
    if (!article.imageId.isEmpty()) {
        layout.picture = QRectF(QPointF(kTextLeft, bottom + 15), kPictureSize);
        // This is the gap of 15 plus the 130 of kPictureSize's height; a new picture size needs a
        // new number here.
        bottom += 145;
    }
    layout.button = QRectF(kCenterX - GotoSourceButton::kWidth / 2, bottom + 37 - GotoSourceButton::kHeight / 2,
                           GotoSourceButton::kWidth, GotoSourceButton::kHeight);
    // If the abstract ends at 122, the card is 197 high without a picture and the row 10 + 197 +
    // 25 = 232. With a picture bottom is 267, the card 342 and the row 377.
    layout.card = QRectF(kCardLeft, kCardTop, kCardWidth, bottom + 75);
    layout.rowHeight = layout.card.bottom() + kRowBottomGap;
    return layout;
}

quint64 PublicArticleCardLayout::measuredCount()
{
    return measuredArticleTexts;
}

// Kept sizes are matched by text alone and the measuring label is styled once, so these values
// must not vary while the process runs.
void PublicArticleCardLayout::styleTitleLabel(RLBAttributedLabel &label)
{
    label.setFont(pf::Font::system(20));
    label.setTextColor(QColor(0x1A, 0x1A, 0x1A));
    label.setLineSpacing(5);
    label.setNumberOfLines(0);
    label.setBackgroundColor(Qt::transparent);
    label.setLayoutCache(&RichTextLayoutCache::shared());
}

void PublicArticleCardLayout::styleAbstractLabel(RLBAttributedLabel &label)
{
    label.setFont(pf::Font::system(15));
    label.setTextColor(QColor(0x4C, 0x4C, 0x4C));
    label.setLineSpacing(2.5);
    label.setNumberOfLines(0);
    label.setBackgroundColor(Qt::transparent);
    label.setLayoutCache(&RichTextLayoutCache::shared());
}

void PublicArticleCardLayout::styleTimeLabel(pf::Label &label)
{
    label.setFont(pf::Font::system(13));
    label.setTextColor(QColor(0x80, 0x80, 0x80));
    label.setBackgroundColor(Qt::transparent);
}
