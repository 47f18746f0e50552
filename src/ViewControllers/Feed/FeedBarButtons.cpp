#include "ViewControllers/Feed/FeedBarButtons.h"

#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/ActivityIndicator.h"
#include "Platform/UI/Controls/Button.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"

namespace {

pf::Image refreshImage()
{
    return UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("feed_refresh.png"));
}

pf::Button *makeButton(const QRectF &frame, int tag, const QString &image, const QObject *receiver,
                       const std::function<void()> &tapped)
{
    auto *button = new pf::Button(frame);
    button->setTag(tag);
    button->setImage(UIImageThemes::imageWithCurrentThemeNamed(image));
    button->addTarget(receiver, pf::Control::TouchUpInside, [tapped](pf::Control *) { tapped(); });
    return button;
}

void addTo(JVNavigationBar *bar, pf::Button *button)
{
    if (bar && button->superview() != bar)
        bar->addSubview(button);
}

} // namespace

FeedBarButtons::FeedBarButtons(const QObject *receiver, std::function<void()> refreshTapped,
                               std::function<void()> contributeTapped)
    : m_receiver(receiver), m_refreshTapped(std::move(refreshTapped)), m_contributeTapped(std::move(contributeTapped))
{
}

FeedBarButtons::~FeedBarButtons()
{
    delete m_refresh;
    delete m_contribute;
}

void FeedBarButtons::addRefreshTo(JVNavigationBar *bar)
{
    if (!m_refresh)
        m_refresh = makeButton(kRefreshFrame, kRefreshTag, QStringLiteral("feed_refresh.png"), m_receiver, m_refreshTapped);
    addTo(bar, m_refresh);
}

void FeedBarButtons::addContributeTo(JVNavigationBar *bar)
{
    if (!m_contribute) {
        m_contribute = makeButton(kRefreshFrame.translated(-kRefreshFrame.width(), 0), kContributeTag,
                                  QStringLiteral("feed_contribute.png"), m_receiver, m_contributeTapped);
    }
    addTo(bar, m_contribute);
}

void FeedBarButtons::setContributeHidden(bool hidden)
{
    if (m_contribute)
        m_contribute->setHidden(hidden);
}

void FeedBarButtons::showRefreshing()
{
    if (!m_refresh)
        return;
    m_refresh->setImage(pf::Image());
    auto *spinner = qobject_cast<pf::ActivityIndicator *>(m_refresh->viewWithTag(kSpinnerTag));
    if (!spinner) {
        spinner = new pf::ActivityIndicator(pf::ActivityIndicator::Style::Gray);
        spinner->setTag(kSpinnerTag);
        spinner->setFrame(m_refresh->bounds());
        m_refresh->addSubview(spinner);
    }
    spinner->startAnimating();
}

void FeedBarButtons::restoreRefresh()
{
    if (!m_refresh)
        return;
    if (pf::View *spinner = m_refresh->viewWithTag(kSpinnerTag)) {
        if (auto *indicator = qobject_cast<pf::ActivityIndicator *>(spinner))
            indicator->stopAnimating();
        spinner->removeFromSuperview();
        spinner->deleteLater();
    }
    m_refresh->setImage(refreshImage());
}
