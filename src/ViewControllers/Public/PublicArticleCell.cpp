/*
 * Shows one article message as a card. The constructor builds a fixed set of views inside the
 * background image; setPublicMessage then fills them with texts and frames from
 * PublicArticleCardLayout, which also answers heightForPublicMessage, so a row and its card are
 * sized alike. A tap on the button comes out as a notification carrying the cell.
 */
#include "ViewControllers/Public/PublicArticleCell.h"

#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanPublic.h"
#include "Core/Skins/UIImageThemes.h"
#include "Core/Utilities/ImageURLs.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "ViewControllers/Public/GotoSourceButton.h"
#include "ViewControllers/Public/PublicArticleCardLayout.h"

#include <QMarginsF>

namespace {

constexpr qreal kCardCap = 15;
const QColor kRuleColor(0xB9, 0xBB, 0xBE);

quint64 articleCardLayouts = 0;

// A 1-point rule over a 1-point white one.
pf::View *newGapLine(pf::View *card)
{
    // Both strips are children of this view, so one setFrame moves them. Their 270 by 2 repeats
    // the layout's gap line and has to follow it.
    auto *line = new pf::View(QRectF(0, 0, 270, 2), card);
    auto *dark = new pf::View(QRectF(0, 0, 270, 1), line);
    dark->setBackgroundColor(kRuleColor);
    auto *light = new pf::View(QRectF(0, 1, 270, 1), line);
    light->setBackgroundColor(Qt::white);
    return line;
}

// Takes the style as a function so the visible label gets the same styling as the one that
// measured it; a different font would make the measured frame wrong.
RLBAttributedLabel *newCardLabel(pf::View *card, void (*style)(RLBAttributedLabel &))
{
    auto *label = new RLBAttributedLabel(card);
    style(*label);
    return label;
}

} // namespace

// Members are initialised in the order the header declares them, so m_backgroundImage has to stay
// ahead of the parts that take it as parent.
PublicArticleCell::PublicArticleCell(const QString &reuseIdentifier, QWidget *parent)
    : pf::TableViewCell(reuseIdentifier, parent),
      m_backgroundImage(new pf::ImageView(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("public_article_bg.png"))
                                              .resizableWithCapInsets(QMarginsF(kCardCap, kCardCap, kCardCap, kCardCap)),
                                          contentView())),
      m_titleLabel(newCardLabel(m_backgroundImage, PublicArticleCardLayout::styleTitleLabel)),
      m_timeLabel(new pf::Label(m_backgroundImage)),
      m_gapLine(newGapLine(m_backgroundImage)),
      m_abstractLabel(newCardLabel(m_backgroundImage, PublicArticleCardLayout::styleAbstractLabel)),
      m_articleImageView(new pf::ImageView(QRectF(QPointF(), PublicArticleCardLayout::kPictureSize), m_backgroundImage)),
      m_sourceButton(new GotoSourceButton(m_backgroundImage))
{
    setSelectionStyle(SelectionStyle::None);
    setBackgroundColor(Qt::transparent);
    m_backgroundImage->setUserInteractionEnabled(true);
    PublicArticleCardLayout::styleTimeLabel(*m_timeLabel);
    m_articleImageView->setHidden(true);
    auto *tap = new pf::TapGestureRecognizer(m_sourceButton);
    tap->addAction([this](pf::GestureRecognizer *) { showDetailTapped(); });
    m_sourceButton->addGestureRecognizer(tap);
}

void PublicArticleCell::setPublicMessage(const std::shared_ptr<JurvanPublic> &message)
{
    // The test is by object, so a message changed in place is not laid out again; null leaves the
    // old card showing.
    if (!message || message == m_publicMessage)
        return;
    m_publicMessage = message;
    ++articleCardLayouts;
    const PublicArticleCardLayout layout = PublicArticleCardLayout::forMessage(*message);
    m_titleLabel->setText(layout.article ? layout.article->title : QString());
    m_titleLabel->setFrame(layout.title);
    m_timeLabel->setText(layout.timeText);
    m_timeLabel->setFrame(layout.time);
    m_gapLine->setFrame(layout.gapLine);
    m_abstractLabel->setText(layout.article ? layout.article->abstract : QString());
    m_abstractLabel->setFrame(layout.abstract);
    m_articleImageView->setHidden(!layout.hasPicture());
    if (layout.hasPicture()) {
        m_articleImageView->setFrame(layout.picture);
        m_articleImageView->loadImage({ImageURLs::imageURLWithImageId(layout.article->imageId, 260, 0), pf::Image(),
                                       PublicArticleCardLayout::kPictureSize, pf::ImageLoader::Option::RetryFailed});
    } else {
        // A reused cell may still be loading the previous message's picture, which must not arrive
        // for this one.
        m_articleImageView->cancelImageLoad();
    }
    m_sourceButton->setFrame(layout.button);
    m_backgroundImage->setFrame(layout.card);
}

// Runs the whole layout, but for a message with an id the measured texts are kept, so showing it
// later can reuse them.
qreal PublicArticleCell::heightForPublicMessage(const JurvanPublic &message)
{
    return PublicArticleCardLayout::forMessage(message).rowHeight;
}

void PublicArticleCell::showDetailTapped()
{
    // The cast stores the cell as a plain QObject pointer, the type a receiver has to ask the
    // variant for.
    pf::NotificationCenter::defaultCenter().post(PublicMessageArticleShowDetailNotification,
                                                 QVariant::fromValue(static_cast<QObject *>(this)));
}

quint64 PublicArticleCell::layoutCount()
{
    return articleCardLayouts;
}
