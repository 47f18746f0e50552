/*
 * Builds the issue page's bar and switches its look with the scroll offset. changeAlpha turns the
 * offset into progress, and setSolid then changes the background, bottom line, back arrow and
 * status bar together, so that they agree. The left button and the title view belong to the bar
 * once set: setting another deletes the one before.
 */
#include "ViewControllers/Article/Issue/NavigationBar.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Window.h"

namespace {

const QString kWhiteBackImage = QStringLiteral("image_button_back_navi_white");
const QString kArticleBackImage = QStringLiteral("image_button_back_navi_article");
constexpr qreal kStatusBarHeight = 20;

} // namespace

NavigationBar::NavigationBar(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent)
{
    setUserInteractionEnabled(true);
    auto *line = new pf::View(QRectF(0, frame.height() - 0.5, frame.width(), 0.5));
    line->setBackgroundColor(Qt::transparent);
    line->setTag(kBottomLineTag);
    line->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleTopMargin);
    addSubview(line);
}

pf::Button *NavigationBar::navigationLeftButtonWithType(int type)
{
    if (type != WhiteBack && type != ArticleBack)
        return nullptr;
    auto *button = new pf::Button;
    button->setImage(UIImageThemes::imageWithCurrentThemeNamed(type == WhiteBack ? kWhiteBackImage : kArticleBackImage));
    return button;
}

void NavigationBar::setLeftButton(pf::Button *button)
{
    // Passing the button already in place must not delete it; it is only given its frame again.
    if (m_leftButton && m_leftButton != button)
        delete m_leftButton.data();
    m_leftButton = button;
    if (!button)
        return;
    const qreal height = bounds().height();
    // Centred in the part below the status bar: a 64-point bar gives (64 - 20 - 22) / 2 + 20 = 31,
    // which leaves 11 points above and below the button.
    button->setFrame(QRectF(10, (height - kStatusBarHeight - 22) / 2 + kStatusBarHeight, 22, 22));
    addSubview(button);
}

void NavigationBar::setTitleView(pf::View *titleView)
{
    if (m_titleView && m_titleView != titleView)
        delete m_titleView.data();
    m_titleView = titleView;
    if (!titleView)
        return;
    const qreal height = bounds().height();
    titleView->setFrame(QRectF(QPointF(32, (height - kStatusBarHeight - 25) / 2 + kStatusBarHeight),
                               titleView->frame().size()));
    addSubview(titleView);
}

qreal NavigationBar::progress(qreal begin, qreal end, qreal now)
{
    // An empty range would divide by zero below.
    if (end == begin)
        return now >= begin ? 1 : 0;
    // There is no lower limit: from 100 to 200, an offset of 50 gives -0.5. Callers take a value
    // of 0 or less as not yet begun.
    return qMin<qreal>(1, (now - begin) / (end - begin));
}

qreal NavigationBar::changeAlpha(qreal begin, qreal end, qreal now)
{
    const qreal p = progress(begin, end, now);
    setSolid(p > 0);
    // While transparent the bar still needs full alpha, as the white arrow would otherwise fade
    // with it.
    return p > 0 ? p : 1;
}

void NavigationBar::setSolid(bool solid)
{
    m_solid = solid;
    JurvanSDSkinManager &skin = JurvanSDSkinManager::sharedInstance();
    setBackgroundColor(solid ? skin.getSkinColor(SkinPalette::l) : QColor(Qt::transparent));
    if (m_leftButton)
        m_leftButton->setImage(UIImageThemes::imageWithCurrentThemeNamed(solid ? kArticleBackImage : kWhiteBackImage));
    if (pf::View *line = viewWithTag(kBottomLineTag))
        line->setBackgroundColor(solid ? skin.getSkinColor(SkinPalette::u) : QColor(Qt::transparent));
    if (pf::Window *window = pf::Window::keyWindow())
        window->setStatusBarStyle(solid ? pf::StatusBarView::Style::Default : pf::StatusBarView::Style::LightContent);
}
