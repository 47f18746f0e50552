#include "UICommon/Status/JurvanCardLoadingView.h"

#include <QPointer>
#include <QShowEvent>

#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/ViewAnimation.h"

namespace {

const QString LoadingCardImageName = QStringLiteral("loading_card");
const QRectF RestingFrame(8, 83, 44, 50);
// Where each card comes to rest in the stack.
const qreal StackTops[3] = {0, 6, 12};
constexpr int FadeStep = 3;

} // namespace

JurvanCardLoadingView &JurvanCardLoadingView::sharedInstance()
{
    // A page that is deleted takes the view with it; the next caller gets a fresh one.
    static QPointer<JurvanCardLoadingView> view;
    if (!view)
        view = new JurvanCardLoadingView(QRectF(0, 0, Width, Height));
    return *view;
}

void JurvanCardLoadingView::prefetchCard()
{
    UIImageThemes::prefetchImageNamed(LoadingCardImageName);
}

JurvanCardLoadingView::JurvanCardLoadingView(const QRectF &frame, QWidget *parent)
    : pf::View(QRectF(frame.topLeft(), QSizeF(Width, Height)), parent)
{
    setClipsToBounds(true);
    const pf::Image card = UIImageThemes::imageWithCurrentThemeNamed(LoadingCardImageName);
    for (int index = 2; index >= 0; --index) {
        m_cards[index] = new pf::ImageView(card, this);
        m_cards[index]->setFrame(RestingFrame);
    }
    auto *caption = new pf::Label(QRectF(0, 72, Width, 12), this);
    caption->setText(QStringLiteral("正在加载..."));
    caption->setTextAlignment(pf::TextAlignment::Center);
    caption->setBackgroundColor(QColor(242, 242, 242));
    caption->setTextColor(QColor(111, 111, 111));
    caption->setFont(pf::Font::system(12));
}

void JurvanCardLoadingView::stopAnimating()
{
    m_stopped = true;
}

void JurvanCardLoadingView::startAnimating()
{
    if (!m_stopped)
        return;
    m_stopped = false;
    // A cycle still finishing goes on into the next; a second chain would run beside it.
    if (!m_cycleRunning)
        animating();
}

void JurvanCardLoadingView::animating()
{
    m_cycleRunning = true;
    runStep(0);
}

void JurvanCardLoadingView::runStep(int step)
{
    if (step > FadeStep) {
        endCycle();
        return;
    }
    QPointer<JurvanCardLoadingView> self(this);
    pf::ViewAnimation::animate(
        StepDuration,
        [this, step] {
            if (step == FadeStep) {
                for (pf::ImageView *card : m_cards)
                    card->setAlpha(0);
            } else {
                m_cards[step]->setFrame(QRectF(RestingFrame.x(), StackTops[step], RestingFrame.width(),
                                               RestingFrame.height()));
            }
        },
        [self, step](bool) {
            if (self)
                self->runStep(step + 1);
        });
}

void JurvanCardLoadingView::endCycle()
{
    for (pf::ImageView *card : m_cards) {
        card->setFrame(RestingFrame);
        card->setAlpha(1);
    }
    m_cycleRunning = false;
    if (!m_stopped && isVisible())
        animating();
}

void JurvanCardLoadingView::showEvent(QShowEvent *event)
{
    pf::View::showEvent(event);
    if (!m_stopped && !m_cycleRunning)
        animating();
}
