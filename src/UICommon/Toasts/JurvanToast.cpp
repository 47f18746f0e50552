#include "UICommon/Toasts/JurvanToast.h"

#include "Core/Config/JurvanAppDelegateServices.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/Window.h"
#include "UICommon/Toasts/JurvanAlertedToastView.h"
#include "UICommon/Toasts/JurvanToastTransitions.h"
#include "UICommon/Toasts/JurvanToastView.h"
#include "UIUtils/Text/ParagraphStyle.h"

#include <climits>
#include <cmath>

namespace {

JurvanToastView *toastContract(pf::View *view)
{
    return dynamic_cast<JurvanToastView *>(view);
}

} // namespace

JurvanToast &JurvanToast::sharedInstance()
{
    static JurvanToast presenter;
    return presenter;
}

JurvanToast::JurvanToast()
{
    m_windowTimer.setSingleShot(true);
    m_toastViewTimer.setSingleShot(true);
    connect(&m_windowTimer, &QTimer::timeout, this, &JurvanToast::dismissWindow);
    connect(&m_toastViewTimer, &QTimer::timeout, this,
            [this] { dismissToastViewWithAnimationType(m_toastViewAnimationType); });
}

JurvanToast::~JurvanToast()
{
    m_windowTimer.stop();
    m_toastViewTimer.stop();
    if (m_wrapperWindow && !m_wrapperWindow->parent())
        delete m_wrapperWindow.data();
}

// Requests

void JurvanToast::showWithToastView(pf::View *view)
{
    if (!view)
        return;
    m_queue.append(view);
    showQueuedToastView();
}

void JurvanToast::showQueuedToastView()
{
    if (!m_showingToast)
        dequeueToastView();
}

void JurvanToast::dequeueToastView()
{
    while (!m_queue.isEmpty()) {
        QPointer<pf::View> card = m_queue.takeFirst();
        m_queue.removeAll(card);
        if (!card)
            continue;
        JurvanToastView *toast = toastContract(card);
        if (!toast) {
            release(card);
            continue;
        }
        setView(card);
        if (toast->dismissedBlock())
            m_pendingCompletions.append(toast->dismissedBlock());
        showWithDuration(toast->duration(), toast->animationType());
        return;
    }
}

void JurvanToast::setView(pf::View *view)
{
    if (view == m_view)
        return;
    pf::View *old = m_view;
    m_view = view;
    if (old)
        release(old);
}

void JurvanToast::release(pf::View *card)
{
    if (!card || card == m_view || m_queue.contains(card))
        return;
    card->removeFromSuperview();
    card->deleteLater();
}

// Every new card restarts both timers with its own duration.
void JurvanToast::showWithDuration(double duration, unsigned animationType)
{
    if (m_windowState == WindowState::Hidden)
        showWindow();
    else if (m_windowState == WindowState::Disappearing)
        resumeWindow();
    startTimer(m_windowTimer, duration);
    m_toastViewAnimationType = animationType;
    showToastViewWithAnimationType(animationType);
    startTimer(m_toastViewTimer, duration);
}

// A timer waits at most INT_MAX ms; a longer (endless) duration starts none.
void JurvanToast::startTimer(QTimer &timer, double seconds)
{
    timer.stop();
    const double ms = std::round(std::max(0.0, seconds) * 1000);
    if (!std::isfinite(ms) || ms > double(INT_MAX))
        return;
    timer.start(int(ms));
}

// As if both timers fired now; an endless card has none, and ends here all the same. The two
// timers always fire together, so a shown overlay means a card on screen.
void JurvanToast::dismissAll()
{
    m_windowTimer.stop();
    m_toastViewTimer.stop();
    if (m_windowState != WindowState::Shown)
        return;
    dismissWindow();
    dismissToastViewWithAnimationType(m_toastViewAnimationType);
}

// The card

void JurvanToast::showToastViewWithAnimationType(unsigned type)
{
    m_showingToast = true;
    pf::View *window = ensureWrapperWindow();
    m_view->sizeToFit();
    m_view->setCenter(window->bounds().center());
    window->addSubview(m_view);
    const auto appeared = [presenter = QPointer<JurvanToast>(this)] {
        if (presenter)
            presenter->toastViewDidAppear();
    };
    if (type == JurvanToastView::kAnimationTypeBounce)
        JurvanToastTransitions::bounceIn(m_view, appeared);
    else
        JurvanToastTransitions::fadeIn(m_view, appeared);
}

// A card that waited comes now and replaces this one; the flag drops only after it started.
void JurvanToast::toastViewDidAppear()
{
    dequeueToastView();
    m_showingToast = false;
}

void JurvanToast::dismissToastViewWithAnimationType(unsigned type)
{
    if (!m_view)
        return;
    // The card that leaves is the one taken away, even if a newer one is current by then.
    const QPointer<pf::View> card = m_view;
    const auto gone = [card] {
        if (card)
            card->removeFromSuperview();
    };
    if (type == JurvanToastView::kAnimationTypeBounce)
        JurvanToastTransitions::bounceOut(card, gone);
    else
        JurvanToastTransitions::fadeOut(card, gone);
}

// The overlay

pf::View *JurvanToast::ensureWrapperWindow()
{
    if (!m_wrapperWindow) {
        m_wrapperWindow = new pf::View(pf::Screen::main().bounds());
        m_wrapperWindow->setBackgroundColor(Qt::transparent);
        m_wrapperWindow->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleHeight);
        connect(m_wrapperWindow, &QObject::destroyed, this, &JurvanToast::wrapperWindowDestroyed);
    }
    return m_wrapperWindow;
}

void JurvanToast::showWindow()
{
    m_windowState = WindowState::Shown;
    pf::View *window = ensureWrapperWindow();
    m_referencedWindow = JurvanAppDelegateServices::current()->window();
    if (m_referencedWindow) {
        window->setFrame(m_referencedWindow->bounds());
        m_referencedWindow->addSubview(window);
        m_referencedWindow->bringSubviewToFront(window);
    }
    window->setBackgroundColor(Qt::transparent);
    JurvanToastTransitions::fadeInBackgroundColor(window, TintColor, {});
}

// A card asked for while the tint fades out: the fade-out no longer counts, the tint comes back.
void JurvanToast::resumeWindow()
{
    ++m_windowGeneration;
    m_windowState = WindowState::Shown;
    JurvanToastTransitions::fadeInBackgroundColor(ensureWrapperWindow(), TintColor, {});
}

void JurvanToast::dismissWindow()
{
    if (m_windowState != WindowState::Shown || !m_wrapperWindow)
        return;
    m_windowState = WindowState::Disappearing;
    const quint64 generation = ++m_windowGeneration;
    JurvanToastTransitions::fadeOutBackgroundColor(
        m_wrapperWindow, [presenter = QPointer<JurvanToast>(this), generation] {
            if (presenter && presenter->m_windowGeneration == generation
                && presenter->m_windowState == WindowState::Disappearing)
                presenter->wrapperWindowDidDisappear();
        });
}

void JurvanToast::wrapperWindowDidDisappear()
{
    if (m_wrapperWindow) {
        m_wrapperWindow->removeFromSuperview();
        m_wrapperWindow->setBackgroundColor(TintColor);
    }
    if (m_referencedWindow)
        m_referencedWindow->makeKeyAndVisible();
    m_referencedWindow = nullptr;
    finishToast();
}

// The callbacks run last, once the presenter is ready for a new toast, so a toast they ask for
// is shown.
void JurvanToast::finishToast()
{
    setView(nullptr);
    m_windowState = WindowState::Hidden;
    const QList<Completion> completions = std::exchange(m_pendingCompletions, {});
    for (const Completion &completion : completions)
        completion();
}

// The main window went and took the overlay (and the card in it) with it: the toast is over.
// Both are being destroyed, so neither is touched.
void JurvanToast::wrapperWindowDestroyed(QObject *overlay)
{
    m_wrapperWindow = nullptr;
    m_referencedWindow = nullptr;
    m_windowTimer.stop();
    m_toastViewTimer.stop();
    m_showingToast = false;
    if (m_view && m_view->parent() == overlay)
        m_view = nullptr;
    if (m_windowState != WindowState::Hidden) {
        ++m_windowGeneration;
        finishToast();
    }
}

// Texts

QVariantMap JurvanToast::basicAttributes()
{
    ParagraphStyle style;
    style.alignment = pf::TextAlignment::Center;
    style.lineSpacing = 6;
    return {{AttributedText::ParagraphStyleAttribute, QVariant::fromValue(style)}};
}

QVariantMap JurvanToast::commonAttributesWithColor(const QColor &color)
{
    QVariantMap attributes = basicAttributes();
    attributes.insert(AttributedText::FontAttribute, pf::Font::system(14));
    attributes.insert(AttributedText::ForegroundColorAttribute,
                      color.isValid() ? color : JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::a));
    return attributes;
}

QVariantMap JurvanToast::markedAttributesWithColor(const QColor &color)
{
    QVariantMap attributes = basicAttributes();
    attributes.insert(AttributedText::FontAttribute, pf::Font::boldSystem(18));
    attributes.insert(AttributedText::ForegroundColorAttribute,
                      color.isValid() ? color : JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::d));
    return attributes;
}

// Entry points

void JurvanToast::showAlertedToastWithAttributedOrTitle(const QVariant &title, const QVariant &text,
                                                       const QVariant &detail, double duration,
                                                       unsigned animationType, const Completion &completion)
{
    auto *card = new JurvanAlertedToastView;
    card->setAttributedOrTitle(title, text, detail);
    card->setDuration(duration);
    card->setAnimationType(animationType);
    card->setDismissedBlock(completion);
    sharedInstance().showWithToastView(card);
}

void JurvanToast::showAlertedToastWithTitle(const QString &title, const QString &text, const QString &detail,
                                           double duration, const Completion &completion)
{
    showAlertedToastWithAttributedOrTitle(title, text, detail, duration, JurvanToastView::kAnimationTypeBounce,
                                          completion);
}

void JurvanToast::showAlertedToastWithAttributedTitle(const AttributedText &title, const AttributedText &text,
                                                     const AttributedText &detail, double duration,
                                                     const Completion &completion)
{
    showAlertedToastWithAttributedOrTitle(QVariant::fromValue(title), QVariant::fromValue(text),
                                          QVariant::fromValue(detail), duration,
                                          JurvanToastView::kAnimationTypeBounce, completion);
}
