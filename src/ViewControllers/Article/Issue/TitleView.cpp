/*
 * Builds the one-line title with its like and comment buttons, styled by the Style given at
 * construction. setArticle fills the texts and the like picture and asks for a new layout. Taps
 * change nothing here: they go out as notifications, and the new state shows when setArticle or
 * updateLikeImage runs again.
 */
#include "ViewControllers/Article/Issue/TitleView.h"

#include "Core/Model/JurvanArticle.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Font.h"

#include <QVariant>

namespace {

const QString kLikedImage = QStringLiteral("image_button_small_redlike");

} // namespace

TitleView::TitleView(const QRectF &frame, QWidget *parent)
    : TitleView(frame, overPictureStyle(), parent)
{
}

TitleView::TitleView(const QRectF &frame, const Style &style, QWidget *parent)
    : pf::View(frame, parent)
    , m_style(style)
{
    m_titleLabel = new pf::Label;
    m_titleLabel->setTextColor(style.textColor);
    m_titleLabel->setFont(style.boldTitle ? pf::Font::boldSystem(16) : pf::Font::system(16));
    m_titleLabel->setNumberOfLines(1);
    m_titleLabel->setLineBreakMode(pf::LineBreakMode::TruncateTail);
    addSubview(m_titleLabel);

    m_likeView = new pf::Button;
    m_likeView->setImage(UIImageThemes::imageWithCurrentThemeNamed(style.unlikedImage));
    m_likeView->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) {
        // The button travels as a QObject pointer; a style that does not name its button sends an
        // empty value, so a receiver has to expect both.
        pf::NotificationCenter::defaultCenter().post(
            LikeButtonClickNotification, m_style.likeTapCarriesButton ? QVariant::fromValue<QObject *>(m_likeView.data())
                                                                      : QVariant());
    });
    addSubview(m_likeView);

    m_commentView = new pf::Button;
    m_commentView->setImage(UIImageThemes::imageWithCurrentThemeNamed(style.commentImage));
    m_commentView->addTarget(this, pf::Control::TouchUpInside, [](pf::Control *) {
        pf::NotificationCenter::defaultCenter().post(CommentButtonClickNotification);
    });
    addSubview(m_commentView);

    m_commentCountLabel = new pf::Label;
    m_commentCountLabel->setTextColor(style.textColor);
    m_commentCountLabel->setFont(pf::Font::system(15));
    m_commentCountLabel->setNumberOfLines(1);
    addSubview(m_commentCountLabel);
}

TitleView::Style TitleView::overPictureStyle()
{
    return {QColor(Qt::white), false, QStringLiteral("image_comment_white"),
            QStringLiteral("image_button_small_whitelike"), 10, 33, true};
}

bool TitleView::isLiked() const
{
    // Both 0 and -1 count as not liked; any other opinion counts as liked.
    return m_article && m_article->userOpinion != 0 && m_article->userOpinion != -1;
}

void TitleView::setArticle(const std::shared_ptr<JurvanArticle> &article)
{
    // Stored first, because updateLikeImage reads the opinion from m_article.
    m_article = article;
    updateLikeImage();
    m_titleLabel->setText(article ? article->title : QString());
    // A negative count shows as 0, as does a missing article.
    m_commentCountLabel->setText(QString::number(article ? qMax(0, article->commentsCount) : 0));
    setNeedsLayout();
}

void TitleView::updateLikeImage()
{
    m_likeView->setImage(UIImageThemes::imageWithCurrentThemeNamed(isLiked() ? kLikedImage : m_style.unlikedImage));
}

void TitleView::layoutSubviews()
{
    // Placed from the right edge inwards, since the count's width varies. With a width of 320 and
    // a count 20 points wide, the count starts at 288, the comment button at 261.5 and the like
    // button at 233.5. Over the picture the title then gets 233.5 - 33 = 200.5 points from 10,
    // which ends 23 points before the like button.
    const qreal width = bounds().width();
    const qreal countWidth = m_commentCountLabel->sizeThatFits(QSizeF(width, kHeight)).width();
    m_commentCountLabel->setFrame(QRectF(width - 12 - countWidth, 0, countWidth, kHeight));
    const qreal commentX = width - 12 - countWidth - 1.5 - 25;
    m_commentView->setFrame(QRectF(commentX, 0, 25, 25));
    const qreal likeX = commentX - 3 - 25;
    m_likeView->setFrame(QRectF(likeX, 0, 25, 25));
    m_titleLabel->setFrame(
        QRectF(m_style.titleLeft, 0, qMax<qreal>(0, likeX - m_style.titleGapBeforeLike), kHeight));
}
