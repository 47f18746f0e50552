/*
 * Builds the views of a feed row once and refills them for each article the row is given.
 * setArticle drives the work from top to bottom: picture, count and play mark first, then
 * layoutTitleAndTime, whose returned y position feeds layoutHeat, the separator and layoutNote,
 * and last the card's own frame. The static getCellHeight predicts the row's height without a
 * cell, by repeating the same sums. A change to a gap, font or text limit therefore has to be made
 * in both places. Taps and long presses are passed on to the routing code and the notification
 * centre.
 */
#include "ViewControllers/Feed/ListMode/ImageFeedListCell.h"

#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/JurvanVideo.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Skins/UIImageThemes.h"
#include "Core/Utilities/NSStringMySizeWithFont.h"
#include "Core/Utilities/UtilHelper.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Images/HexColor.h"
#include "Platform/UI/LongPressGestureRecognizer.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UICommon/Images/JurvanImageView.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "ViewControllers/Feed/FeedTextCut.h"
#include "ViewControllers/Feed/FeedsViewController.h"
#include "ViewControllers/Shared/FeedCommon/FeedGeometry.h"
#include "ViewControllers/Shared/FeedCommon/FeedScreenRouting.h"

namespace {

constexpr qreal kTitleFontSize = 14;
constexpr qreal kTitleLineSpacing = 5;
constexpr qreal kSmallFontSize = 12;
constexpr qreal kTimeRowHeight = 14;
constexpr qreal kBorder = 1;
const QColor kGrey = QColor(0xCC, 0xCC, 0xCC);
const QSizeF kNameBox(200, 20);
const QSizeF kNoteBox(260, 20);

QString noteOf(const JurvanArticle &article)
{
    return article.note;
}

// An article without a note user gives an empty name, so the note block is still laid out, with an
// empty name label.
QString noteUserName(const JurvanArticle &article)
{
    return article.noteUser ? article.noteUser->userName : QString();
}

void configureTitleLabel(RLBAttributedLabel &label)
{
    label.setFont(pf::Font::system(kTitleFontSize));
    label.setTextColor(skinColor(SkinPalette::a));
    label.setLineSpacing(kTitleLineSpacing);
    label.setNumberOfLines(2);
}

// The title's height at 268 points, as the row measures and draws it.
qreal titleHeight(const QString &title)
{
    // Created on the first call and kept for the life of the program, so measuring many rows does
    // not build a label each time. It is shared, and each call overwrites its text. It goes
    // through configureTitleLabel like the visible title, which keeps measured and drawn heights
    // equal.
    static RLBAttributedLabel *measuring = [] {
        auto *label = new RLBAttributedLabel;
        configureTitleLabel(*label);
        return label;
    }();
    measuring->setText(title);
    return measuring->sizeThatFits(QSizeF(ImageFeedListCell::kTitleWidth, 0)).height();
}

pf::Label *smallLabel(pf::View *parent, const QColor &colour)
{
    auto *label = new pf::Label(parent);
    label->setFont(pf::Font::system(kSmallFontSize));
    label->setTextColor(colour);
    return label;
}

QSizeF wholeSize(const QSizeF &size)
{
    return QSizeF(FeedGeometry::ceilPoint(size.width()), FeedGeometry::ceilPoint(size.height()));
}

} // namespace

// The initialisers run in the order the header declares the fields, and later views take earlier
// ones as parents: the card before its contents, the picture before its count label, the note
// block before its two labels. Reordering the fields in the header would pass uninitialised
// parents.
ImageFeedListCell::ImageFeedListCell(const QString &reuseIdentifier, QWidget *parent)
    : pf::TableViewCell(reuseIdentifier, parent),
      m_bgView(new pf::View(QRectF(15, 5, kCardWidth, 145), this)),
      m_articleImageView(new JurvanImageView(QRectF(3, 3, 284, 145), m_bgView)),
      m_imageCountLabel(smallLabel(m_articleImageView, pf::HexColor::fromRgb(0xE5E5E5))),
      m_articleTitleLabel(new RLBAttributedLabel(QRectF(10, kTitleTop, kTitleWidth, 16), m_bgView)),
      m_articleTimeLabel(smallLabel(m_bgView, skinColor(SkinPalette::b))),
      m_articleHotImageView(new pf::ImageView(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("image_heat.png")), m_bgView)),
      m_articleHotLabel(smallLabel(m_bgView, skinColor(SkinPalette::b))),
      m_gap(new pf::View(m_bgView)),
      m_noteBackground(new pf::View(m_bgView)),
      m_nameLabel(smallLabel(m_noteBackground, skinColor(SkinPalette::b))),
      m_noteLabel(smallLabel(m_noteBackground, skinColor(SkinPalette::b))),
      m_gr(new pf::TapGestureRecognizer(this))
{
    setBackgroundColor(skinColor(SkinPalette::l));
    setSelectionStyle(SelectionStyle::None);
    m_bgView->setBackgroundColor(Qt::white);
    m_bgView->setBorderWidth(kBorder);
    m_bgView->setBorderColor(kGrey);
    // Both the tap recogniser and the play mark live on the picture, so the picture itself has to
    // accept input.
    m_articleImageView->setUserInteractionEnabled(true);
    // In the picture's own coordinates: 244 + 40 = 284 and 125 + 20 = 145, which puts the label
    // flush with the lower right corner.
    m_imageCountLabel->setFrame(QRectF(244, 125, 40, 20));
    m_imageCountLabel->setBackgroundColor(QColor(0, 0, 0, int(0.7 * 255)));
    m_imageCountLabel->setTextAlignment(pf::TextAlignment::Center);
    configureTitleLabel(*m_articleTitleLabel);
    // Only starting positions for the time and heat views; the layout methods move them once the
    // title's height is known.
    m_articleTimeLabel->setFrame(QRectF(10, 184, 160, kTimeRowHeight));
    m_articleHotImageView->setFrame(QRectF(250, 184, 9, 8));
    m_articleHotLabel->setFrame(QRectF(260, 184, 30, kTimeRowHeight));
    m_gap->setBackgroundColor(kGrey);
    m_noteBackground->setBackgroundColor(skinColor(SkinPalette::m));
    // Placed relative to the note label, which layoutNote puts at x 23, so the bar begins at 23 -
    // 8 = 15 in the block. The flexible height makes it grow along with the label.
    auto *quoteBar = new pf::View(QRectF(-8, -5, 3, 10), m_noteLabel);
    quoteBar->setBackgroundColor(skinColor(SkinPalette::b));
    quoteBar->setAutoresizingMask(pf::View::FlexibleRightMargin | pf::View::FlexibleHeight);
    m_gr->addAction([this](pf::GestureRecognizer *recognizer) { tapImageView(recognizer); });
    m_articleImageView->addGestureRecognizer(m_gr);
    auto *press = new pf::LongPressGestureRecognizer(this);
    press->addAction([this](pf::GestureRecognizer *recognizer) { longPressed(recognizer); });
    m_bgView->addGestureRecognizer(press);
}

// Shared by layoutNote and getCellHeight so that both work from the same cut. A note of 20
// characters stays whole, while one of 21 becomes 19 and the ellipsis.
QString ImageFeedListCell::quotedNoteText(const QString &note)
{
    return FeedTextCut::cutWithEllipsis(note, kNoteCutLength, kNoteCutLength - 2);
}

void ImageFeedListCell::setArticle(const std::shared_ptr<JurvanArticle> &article)
{
    // The comparison is by pointer, so changes made inside the article already held are not picked
    // up by passing it again.
    if (article == m_article)
        return;
    m_article = article;
    // A null article is stored but the views keep their last contents. Because the pointer has
    // changed, passing the earlier article again afterwards does a full refill.
    if (!article)
        return;
    m_articleImageView->displayImageId(article->imageId, int(pf::ImageView::ContentMode::Top));
    const int pictures = article->postImageIdsArray ? int(article->postImageIdsArray->size()) : 0;
    m_imageCountLabel->setHidden(pictures < 1);
    m_imageCountLabel->setText(pictures > 0 ? QStringLiteral("%1图").arg(pictures) : QString());
    // Both branches are needed because a reused row may still carry the play mark and enabled tap
    // of its previous article.
    if (article->videos && !article->videos->isEmpty())
        addPlayVideoView();
    else
        removePlayVideoview();
    const qreal timeTop = layoutTitleAndTime();
    layoutHeat(timeTop);
    // The 24 points are the 14 of the time row and 10 of space below it.
    const qreal separatorY = timeTop + 24;
    m_gap->setFrame(QRectF(0, separatorY, kCardWidth, 1));
    const qreal noteHeight = layoutNote(separatorY);
    // The -1 for a missing note becomes no extra height; otherwise one point is added for the
    // separator. With a title 34 high, timeTop is 158 + 34 + 10 = 202 and the card is 226 high
    // without a note. A note block of 65 makes it 226 + 66 = 292.
    const qreal noteExtent = noteHeight < 0 ? 0 : FeedGeometry::wholePart(noteHeight + 1);
    m_bgView->setFrame(QRectF(15, 7, kCardWidth, noteExtent + timeTop + 24));
}

// Returns the top of the time row, from which everything below the title is placed. It reads
// m_article, so setArticle must have stored a non-null article first.
qreal ImageFeedListCell::layoutTitleAndTime()
{
    m_articleTitleLabel->setText(m_article->title);
    const qreal height = m_articleTitleLabel->sizeThatFits(QSizeF(kTitleWidth, 0)).height();
    m_articleTitleLabel->setFrame(QRectF(10, kTitleTop, kTitleWidth, height));
    const qreal top = FeedGeometry::wholePart(kTitleTop + height + 10);
    m_articleTimeLabel->setText(UtilHelper::getArticleIntervalString(m_article->articleTime.toSecsSinceEpoch()));
    m_articleTimeLabel->setFrame(QRectF(10, top, 160, kTimeRowHeight));
    return top;
}

void ImageFeedListCell::layoutHeat(qreal timeTop)
{
    // Heat is comments plus likes; at zero or below both the icon and the number are hidden and
    // their old frames are left alone.
    const qint64 heat = m_article->commentsCount + m_article->likesCount;
    m_articleHotImageView->setHidden(heat <= 0);
    m_articleHotLabel->setHidden(heat <= 0);
    if (heat <= 0)
        return;
    m_articleHotLabel->setText(QString::number(heat));
    const QSizeF size = m_articleHotLabel->sizeThatFits(QSizeF(0, kTimeRowHeight));
    // The number ends at x 280, 10 points inside the card, and is centred on the 14-point time
    // row. For a text 20 wide and 14 high with timeTop 202 it starts at (260, 202). The icon then
    // starts at 280 - 20 - 9 - 2 = 249, leaving 2 points between them.
    m_articleHotLabel->setFrame(QRectF(280 - size.width(), timeTop + 7 - size.height() / 2, size.width(), size.height()));
    m_articleHotImageView->setFrame(QRectF(280 - size.width() - 9 - 2, timeTop + 3, 9, 8));
}

qreal ImageFeedListCell::layoutNote(qreal separatorY)
{
    const QString note = noteOf(*m_article);
    const bool hasNote = !note.isEmpty();
    m_noteBackground->setHidden(!hasNote);
    m_gap->setHidden(!hasNote);
    // The labels keep their former texts here, which does not show because the block that holds
    // them is hidden.
    if (!hasNote)
        return -1;
    m_nameLabel->setText(noteUserName(*m_article));
    const QSizeF name = wholeSize(NSStringMySizeWithFont::mySizeWithFont(m_nameLabel->text(), m_nameLabel->font(), kNameBox));
    m_nameLabel->setFrame(QRectF(QPointF(10, 10), name));
    const qreal nameBottom = FeedGeometry::wholePart(10 + name.height());
    // The quotation marks are added after the cut, so they do not count towards the length limit.
    m_noteLabel->setText(QStringLiteral("“%1”").arg(quotedNoteText(note)));
    const QSizeF quoted = NSStringMySizeWithFont::mySizeWithFont(m_noteLabel->text(), m_noteLabel->font(), kNoteBox);
    m_noteLabel->setFrame(QRectF(23, nameBottom + 10, FeedGeometry::wholePart(quoted.width()),
                                 FeedGeometry::wholePart(quoted.height())));
    const qreal noteBottom = FeedGeometry::wholePart(m_noteLabel->frame().bottom());
    // The label frames above are relative to the block, so this is the block's height with 15
    // points below the note. With name and note each 15 high, the name ends at 25, the note spans
    // 35 to 50 and the result is 65.
    const qreal height = noteBottom + 15;
    // Inside the card's border: the phone draws a border over the card's content, here it lies
    // under it.
    m_noteBackground->setFrame(QRectF(kBorder, separatorY + 1, kCardWidth - 2 * kBorder, height - kBorder));
    return height;
}

// Adds up what setArticle lays out, for callers that need the height before a cell exists. With a
// title 34 high and no note the sum is 34 + 158 + 10 + 14 + 10 = 226, and the row is 241.
int ImageFeedListCell::getCellHeight(const JurvanArticle &article)
{
    qreal height = FeedGeometry::wholePart(titleHeight(article.title) + kTitleTop + 10 + kTimeRowHeight + 10);
    const QString note = noteOf(article);
    if (!note.isEmpty()) {
        const QFont font = pf::Font::system(kSmallFontSize);
        const qreal nameHeight =
            NSStringMySizeWithFont::mySizeWithFont(QStringLiteral("%1：").arg(noteUserName(article)), font, kNameBox).height();
        const qreal quotedHeight = NSStringMySizeWithFont::mySizeWithFont(quotedNoteText(note), font, kNoteBox).height();
        // The 11 points are the separator and the 10 above the name; the next line adds 10 above
        // the note and 15 below it.
        height = FeedGeometry::wholePart(height + nameHeight + 11);
        height = FeedGeometry::wholePart(height + quotedHeight + 10 + 15);
    }
    // The card starts at y 7 in the row, so of these 15 points 8 remain as space beneath it.
    return int(height + 15);
}

// Looking the mark up by its tag makes repeated calls harmless to the view tree: a row reused from
// one video article to another keeps its single mark.
void ImageFeedListCell::addPlayVideoView()
{
    if (!m_articleImageView->viewWithTag(kPlayMarkTag)) {
        auto *mark = new pf::ImageView(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("image_playvideo.png")));
        mark->sizeToFit();
        mark->setTag(kPlayMarkTag);
        mark->setCenter(m_articleImageView->bounds().center());
        m_articleImageView->addSubview(mark);
    }
    m_gr->setEnabled(true);
}

void ImageFeedListCell::removePlayVideoview()
{
    if (pf::View *mark = m_articleImageView->viewWithTag(kPlayMarkTag)) {
        // Detached at once because deleteLater only runs when control returns to the event loop.
        // Until then viewWithTag would still find the dying mark, and a following addPlayVideoView
        // would not create a new one.
        mark->removeFromSuperview();
        mark->deleteLater();
    }
    m_gr->setEnabled(false);
}

void ImageFeedListCell::tapImageView(pf::GestureRecognizer *recognizer)
{
    if (recognizer->state() != pf::GestureRecognizer::Recognized)
        return;
    FeedScreenRouting::playFirstVideo(m_article, nullptr);
}

void ImageFeedListCell::longPressed(pf::GestureRecognizer *recognizer)
{
    // A long press reports further states while it is held and released; acting on the first alone
    // posts one request per press.
    if (recognizer->state() != pf::GestureRecognizer::State::Began)
        return;
    // The row removes nothing itself. It posts the article as the notification's payload, or an
    // empty QVariant when it holds none.
    pf::NotificationCenter::defaultCenter().post(FeedsViewController::DeleteNotification,
                                                 m_article ? QVariant::fromValue(pf::CodingPtr(m_article)) : QVariant());
}
