/*
 * Shows an article's like, share, comment and more buttons in a bar, with counts on like and
 * comment. The constructor puts the buttons at fixed places; once their visibility changes,
 * layoutToolbarButtons has to run to spread out the visible ones. resetButtonsWithOpinion shows
 * the reader's own state through images and colours, and the count setters change only the titles,
 * so the two can be called in either order.
 */
#include "ViewControllers/Article/ArticleDetail/ArticleToolbarView.h"

#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"

namespace {

const QString likeImage = QStringLiteral("image_button_like.png");
const QString likedImage = QStringLiteral("image_button_liked.png");
const QString commentImage = QStringLiteral("image_button_comment.png");
const QString commentedImage = QStringLiteral("image_button_comment_did.png");
// QMarginsF takes left, top, right, bottom: the count is inset by 6 on the left and 2 at the top.
const QMarginsF countTitleInsets(6, 2, 0, 0);

pf::Image image(const QString &name)
{
    return UIImageThemes::imageWithCurrentThemeNamed(name);
}

} // namespace

ArticleToolbarView::ArticleToolbarView(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent),
      m_like(makeButton(LikeTag, 8, likeImage)),
      m_share(makeButton(ShareTag, 89, QStringLiteral("image_button_share.png"))),
      m_comment(makeButton(CommentTag, 168, commentImage)),
      m_more(makeButton(MoreTag, 248, QStringLiteral("article_more")))
{
    setBackgroundColor(skinColor(SkinPalette::m));
    setAutoresizingMask(FlexibleTopMargin);
    auto *line = new pf::View(QRectF(0, 0, 320, 0.5), this);
    line->setBackgroundColor(skinColor(SkinPalette::k));
    for (pf::Button *button : {m_like, m_comment}) {
        button->setTitleEdgeInsets(countTitleInsets);
        button->titleLabel()->setFont(pf::Font::system(18));
    }
    m_comment->setTitleColor(JurvanSDSkinManager::sharedInstance().getSkinColor(
        QStringLiteral("ArticleDetailCommentNumKey"), QStringLiteral("ArticleDetailColorDict")));
    // The other three keep their places from the row of four until layoutToolbarButtons is called.
    m_share->setHidden(true);
}

pf::Button *ArticleToolbarView::makeButton(int tag, qreal x, const QString &imageName)
{
    auto *button = new pf::Button(QRectF(x, 0, kButtonWidth, kHeight), this);
    button->setTag(tag);
    button->setBackgroundColor(Qt::transparent);
    button->setImage(image(imageName));
    return button;
}

// Left edges for a given number of buttons: four stand 80 apart, three 96 apart, two take the
// outer places of three and one the middle. Any other count gives an empty list.
QList<qreal> ArticleToolbarView::buttonPositions(int visibleCount)
{
    switch (visibleCount) {
    case 1:
        return {128};
    case 2:
        return {32, 224};
    case 3:
        return {32, 128, 224};
    case 4:
        return {8, 88, 168, 248};
    default:
        return {};
    }
}

void ArticleToolbarView::layoutToolbarButtons()
{
    QList<pf::Button *> visible;
    for (pf::Button *button : {m_like, m_share, m_comment, m_more}) {
        if (!button->isHidden())
            visible.append(button);
    }
    const QList<qreal> positions = buttonPositions(int(visible.size()));
    // Runs over the positions, not the buttons. For one to four visible buttons there are as many
    // positions as buttons, and for none there are none, so the index stays in range.
    for (qsizetype i = 0; i < positions.size(); ++i)
        visible[i]->setFrame(QRectF(positions[i], 0, kButtonWidth, kHeight));
}

// An opinion of 1 shows the liked image and colour. Both 0 and -1 show the plain image, but -1
// keeps the title colour as it was. Any other value leaves the like button alone. The comment
// button is set in every case.
void ArticleToolbarView::resetButtonsWithOpinion(qint32 opinion, bool hasCommented)
{
    if (opinion == 1) {
        m_like->setImage(image(likedImage));
        m_like->setTitleColor(LikedTitleColor);
    } else if (opinion == 0 || opinion == -1) {
        m_like->setImage(image(likeImage));
        if (opinion == 0) {
            const QColor color = skinColor(SkinPalette::a);
            // A fully transparent skin colour would make the count invisible, so a fixed colour
            // takes its place.
            m_like->setTitleColor(color.alpha() == 0 ? NoSkinTitleColor : color);
        }
    }
    m_comment->setTitleColor(hasCommented ? CommentedTitleColor : skinColor(SkinPalette::a));
    m_comment->setImage(image(hasCommented ? commentedImage : commentImage));
}

void ArticleToolbarView::setLikeCount(qint64 count)
{
    setCount(m_like, count);
}

void ArticleToolbarView::setCommentCount(qint64 count)
{
    setCount(m_comment, count);
}

void ArticleToolbarView::setCount(pf::Button *button, qint64 count)
{
    // Zero and negative counts give an empty title, so the button shows no number; 5 gives "5".
    button->setTitle(count > 0 ? QString::number(count) : QString());
}
