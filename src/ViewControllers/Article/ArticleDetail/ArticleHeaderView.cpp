/*
 * Builds an article page's header from parts that arrive separately and sets its height from them.
 * setBody(), addSourceButton() and addBanner() only attach views; the header starts with height 0
 * and grows when stack() runs, so stack() must follow them and any later change of the body's
 * height.
 */
#include "ViewControllers/Article/ArticleDetail/ArticleHeaderView.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"

namespace {

void moveTo(pf::View *view, qreal y)
{
    const QRectF frame = view->frame();
    view->setFrame(QRectF(frame.x(), y, frame.width(), frame.height()));
}

} // namespace

ArticleHeaderView::ArticleHeaderView(qreal width, QWidget *parent) : pf::View(QRectF(0, 0, width, 0), parent)
{
    setBackgroundColor(Qt::transparent);
}

// A native body is moved to 10 below the title: a title ending at 60 puts it at 70. A web body
// keeps its own frame and takes the title as a subview, raised to the front so that the body's
// other subviews don't cover it.
void ArticleHeaderView::setBody(pf::View *titleView, pf::View *body, bool bodyHoldsTitle)
{
    m_body = body;
    if (bodyHoldsTitle) {
        body->addSubview(titleView);
    } else {
        addSubview(titleView);
        const QRectF frame = body->frame();
        body->setFrame(QRectF(frame.x(), titleView->frame().bottom() + kNativeBodyGap, frame.width(), frame.height()));
    }
    addSubview(body);
    if (bodyHoldsTitle)
        body->bringSubviewToFront(titleView);
}

void ArticleHeaderView::addSourceButton(const std::function<void()> &tapped)
{
    auto &skins = JurvanSDSkinManager::sharedInstance();
    m_sourceWrapper = new pf::View(QRectF(9.5, 0, 300, kSourceButtonHeight), this);
    m_sourceWrapper->setBackgroundColor(skins.getSkinColor(SkinPalette::k));
    m_sourceWrapper->setCornerRadius(2.5);
    m_sourceWrapper->setClipsToBounds(true);
    m_sourceWrapper->setTag(SourceButtonWrapperTag);
    // Inset by half a point on every side, so the wrapper's colour shows around the white button
    // as a thin border.
    auto *button = new pf::Button(m_sourceWrapper->bounds().adjusted(0.5, 0.5, -0.5, -0.5), m_sourceWrapper);
    button->setCornerRadius(2.5);
    button->setBackgroundColor(Qt::white);
    button->setTitle(SourceButtonTitle);
    button->titleLabel()->setFont(pf::Font::system(17));
    button->setTitleColor(skins.getSkinColor(SkinPalette::d));
    button->addTarget(this, pf::Control::TouchUpInside, [tapped](pf::Control *) {
        if (tapped)
            tapped();
    });
}

void ArticleHeaderView::addBanner(pf::View *banner)
{
    m_banner = banner;
    addSubview(banner);
}

// Walks down from the body's bottom, skipping absent parts. With a body ending at 400, the source
// button takes 400 to 445 and the banner starts at 460; without a banner the header is still 460
// high, as the gap stays.
void ArticleHeaderView::stack()
{
    qreal y = m_body ? m_body->frame().bottom() : 0;
    if (m_sourceWrapper) {
        moveTo(m_sourceWrapper, y);
        y = m_sourceWrapper->frame().bottom() + kSourceButtonGap;
    }
    if (m_banner) {
        moveTo(m_banner, y);
        y = m_banner->frame().bottom();
    }
    const QRectF frame = this->frame();
    setFrame(QRectF(frame.x(), frame.y(), frame.width(), y));
}
