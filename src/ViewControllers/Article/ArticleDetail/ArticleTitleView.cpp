/*
 * Fills and arranges the header above an article's body. The setters give each part its text and
 * size, layoutSubviews then stacks the parts by moving them, and fitToSuggestedHeight adds up the
 * same heights and gaps to size the whole view. Those two must therefore change together. Both ask
 * showsCreator and noteHeight which optional parts take up room, and the height is right only once
 * the texts are set.
 */
#include "ViewControllers/Article/ArticleDetail/ArticleTitleView.h"

#include "Core/Config/JurvanAppStatus.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanSource.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Utilities/UtilHelper.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UICategories/NSStringSizeOfFonts.h"
#include "ViewControllers/Article/ArticleDetail/ArticleCreatorView.h"
#include "ViewControllers/Article/ArticleDetail/JVSDNoteView.h"

namespace {

// The colour is looked up in the skin once, when the label is made.
pf::Label *headerLabel(const QRectF &frame, qreal fontSize, const QString &colorKey, pf::View *parent)
{
    auto *label = new pf::Label(frame, parent);
    label->setBackgroundColor(Qt::transparent);
    label->setFont(pf::Font::system(fontSize));
    label->setTextColor(JurvanSDSkinManager::sharedInstance().getSkinColor(colorKey));
    return label;
}

// Keeps the top left corner, so a label can be sized before or after it is placed.
void setSize(pf::View *view, const QSizeF &size)
{
    view->setFrame(QRectF(view->frame().topLeft(), size));
}

void setY(pf::View *view, qreal y)
{
    const QRectF frame = view->frame();
    view->setFrame(QRectF(frame.x(), y, frame.width(), frame.height()));
}

} // namespace

// The labels start without height, and the two source labels without width, until their text is
// set. The y values given to them here last only until the first layoutSubviews.
ArticleTitleView::ArticleTitleView(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent),
      m_articleTitle(headerLabel(QRectF(kTitleX, 15, kTitleWidth, 0), kTitleFontSize, SkinPalette::a, this)),
      m_sourceTimeLabel(headerLabel(QRectF(280, 37, 0, 0), kSourceFontSize, SkinPalette::b, this)),
      m_sourceNameLabel(headerLabel(QRectF(kTitleX, 37, 0, 0), kSourceFontSize, SkinPalette::b, this)),
      m_creatorView(new ArticleCreatorView(QRectF(0, 0, 320, ArticleCreatorView::kRowHeight), this))
{
    // Lets a long title wrap; setTitle passes the same 0 when it measures the height.
    m_articleTitle->setNumberOfLines(0);
    m_articleTitle->setLineBreakMode(pf::LineBreakMode::WordWrap);
    // Hidden until an article with a creator arrives, so that layout leaves no room for the row
    // before then.
    m_creatorView->setHidden(true);
    auto *tap = new pf::TapGestureRecognizer(m_creatorView);
    tap->addAction([this](pf::GestureRecognizer *) { creatorViewTapped(); });
    m_creatorView->addGestureRecognizer(tap);
}

void ArticleTitleView::fillViewWithArticle(const JurvanArticle &article)
{
    setTitle(article.title);
    if (article.articleTime.isValid())
        setSourceTime(UtilHelper::getArticleIntervalString(double(article.articleTime.toSecsSinceEpoch())));
    // Without a source a null string goes in, which setSourceName ignores.
    setSourceName(article.source ? article.source->name : QString());
    m_creatorView->setHidden(!article.creator);
    // The creator row and the source name exclude each other; with the row shown, layoutSubviews
    // moves the time to the left, where the name would stand.
    m_sourceNameLabel->setHidden(bool(article.creator));
    if (article.creator)
        m_creatorView->setUser(article.creator);
    if (article.isInClip) {
        const QString avatar = article.noteUser ? article.noteUser->userAvatar : QString();
        const QString author = article.noteUser ? article.noteUser->userName : QString();
        // Both users must be present, so two missing ones do not count as the same. When the
        // note's author is the creator already shown in the row, the author line is left out;
        // otherwise the application's note style decides.
        const bool byCreator = article.creator && article.noteUser && article.creator->userId == article.noteUser->userId;
        if (byCreator)
            setNoteInfo(avatar, article.note, author, JVSDNoteView::TextOnly);
        else
            setNoteInfo(avatar, article.note, author);
    }
    // The setters change sizes but ask for no layout themselves, so the positions have to be
    // worked out again here.
    setNeedsLayout();
}

void ArticleTitleView::setTitle(const QString &title)
{
    // Tests for null, not for empty: an empty title that is not null goes through and clears the
    // old one.
    if (title.isNull())
        return;
    const qreal height = NSStringSizeOfFonts::sizeOfFonts(title, m_articleTitle->font(), 0, QSizeF(kTitleWidth, 0)).height();
    setSize(m_articleTitle, QSizeF(m_articleTitle->frame().width(), height));
    m_articleTitle->setText(title);
}

void ArticleTitleView::setSourceTime(const QString &time)
{
    if (time.isNull())
        return;
    const QSizeF size = NSStringSizeOfFonts::sizeOfFonts(time, m_sourceTimeLabel->font(), 1, {});
    // The label is placed by its right edge, so x depends on the width of each new text. In an
    // application frame 320 wide the edge is at 300, and a text 60 wide starts at 240.
    const qreal right = pf::Screen::main().applicationFrame().width() - kTimeRightMargin;
    m_sourceTimeLabel->setFrame(QRectF(right - size.width(), m_sourceTimeLabel->frame().y(), size.width(), size.height()));
    m_sourceTimeLabel->setText(time);
}

void ArticleTitleView::setSourceTime(const QString &time, pf::TextAlignment alignment)
{
    setSpanningLine(m_sourceTimeLabel, time, alignment);
}

void ArticleTitleView::setSourceName(const QString &name)
{
    if (name.isNull())
        return;
    setSize(m_sourceNameLabel, NSStringSizeOfFonts::sizeOfFonts(name, m_sourceNameLabel->font(), 1, {}));
    m_sourceNameLabel->setText(name);
}

void ArticleTitleView::setSourceName(const QString &name, pf::TextAlignment alignment)
{
    setSpanningLine(m_sourceNameLabel, name, alignment);
}

// Takes the width of this view, not of the screen, so the view needs its width before the call.
// With the title at x = 20 in a view 320 wide, the label becomes 320 - 2 * 20 = 280 wide and one
// line high.
void ArticleTitleView::setSpanningLine(pf::Label *label, const QString &text, pf::TextAlignment alignment)
{
    if (text.isEmpty())
        return;
    const qreal x = m_articleTitle->frame().x();
    label->setFrame(QRectF(x, label->frame().y(), frame().width() - 2 * x, pf::Font::lineHeight(label->font())));
    label->setText(text);
    label->setTextAlignment(alignment);
    label->setBackgroundColor(Qt::transparent);
}

void ArticleTitleView::setNoteInfo(const QString &avatarId, const QString &note, const QString &userName,
                                   qint32 noteViewType)
{
    Q_UNUSED(avatarId);
    // Deleting through the QPointer leaves it null, so with an empty note noteHeight gives 0 and
    // the layout closes the gap. Deleting a null pointer does nothing.
    delete m_noteView;
    if (note.isEmpty())
        return;
    m_noteView = new JVSDNoteView(noteViewType, userName, note, this);
    // Placed at the very top for now; layoutSubviews moves it below the creator row when that is
    // shown.
    m_noteView->setFrame(QRectF(QPointF(0, 0), m_noteView->adjustSize()));
}

void ArticleTitleView::setNoteInfo(const QString &avatarId, const QString &note, const QString &userName)
{
    const bool textOnly = JurvanAppStatus::sharedInstance().noteStyle == QStringLiteral("1");
    setNoteInfo(avatarId, note, userName, textOnly ? JVSDNoteView::TextOnly : JVSDNoteView::WithAuthor);
}

// Follows the stacking in layoutSubviews. Without creator and note, a time label 15 high and a
// title 54 high give 0 + 0 + 15 + 15 + 10 + 54 = 94.
void ArticleTitleView::fitToSuggestedHeight()
{
    const qreal height = (showsCreator() ? ArticleCreatorView::kRowHeight : 0) + noteHeight() + kNoteGap
        + m_sourceTimeLabel->frame().height() + kTitleGap + m_articleTitle->frame().height();
    setSize(this, QSizeF(frame().width(), height));
}

void ArticleTitleView::creatorViewTapped()
{
    // Without a delegate the tap has no effect.
    if (auto *delegate = m_delegate.get())
        delegate->articleTitleViewDidTapCreator(this);
}

// Works from top to bottom with y as the running edge. Without a creator and with a note 40 high,
// the title stands at 40 + 15 = 55; if it is 54 high, the source line stands at 55 + 54 + 10 =
// 119.
void ArticleTitleView::layoutSubviews()
{
    pf::View::layoutSubviews();
    qreal y = 0;
    if (showsCreator()) {
        if (m_noteView)
            setY(m_noteView, ArticleCreatorView::kRowHeight);
        y = ArticleCreatorView::kRowHeight;
    }
    y += noteHeight() + kNoteGap;
    setY(m_articleTitle, y);
    y += m_articleTitle->frame().height() + kTitleGap;
    if (showsCreator()) {
        const QRectF time = m_sourceTimeLabel->frame();
        m_sourceTimeLabel->setFrame(QRectF(kTitleX, y, time.width(), time.height()));
    } else {
        // Only y changes here, so the x chosen by either setSourceTime stays, whether the time
        // ends at the right margin or spans the line.
        setY(m_sourceTimeLabel, y);
    }
    setY(m_sourceNameLabel, y);
}

// The row's hidden flag is what this class goes by for the presence of a creator; it keeps no
// separate record.
bool ArticleTitleView::showsCreator() const
{
    return !m_creatorView->isHidden();
}

qreal ArticleTitleView::noteHeight() const
{
    return m_noteView ? m_noteView->frame().height() : 0;
}
