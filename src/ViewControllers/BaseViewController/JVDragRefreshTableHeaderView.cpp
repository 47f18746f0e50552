#include "ViewControllers/BaseViewController/JVDragRefreshTableHeaderView.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ValueAnimation.h"
#include "Platform/UI/ScrollView.h"
#include "ViewControllers/BaseViewController/JVRefreshTableHeaderDelegate.h"

namespace {

constexpr qreal kArrowSide = 16;
constexpr qreal kRefreshTextFontSize = 13;

QString textOf(JVDragRefreshTableHeaderView::State state)
{
    switch (state) {
    case JVDragRefreshTableHeaderView::Pulling:
        return QStringLiteral("松开立即刷新");
    case JVDragRefreshTableHeaderView::Loading:
        return QStringLiteral("正在加载...");
    case JVDragRefreshTableHeaderView::Normal:
        break;
    }
    return QStringLiteral("下拉刷新");
}

} // namespace

JVDragRefreshTableHeaderView::JVDragRefreshTableHeaderView(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent)
{
    setAutoresizingMask(pf::View::FlexibleWidth);
    m_statusLabel = new pf::Label;
    m_statusLabel->setFont(pf::Font::system(kRefreshTextFontSize));
    m_statusLabel->setTextColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::c));
    m_statusLabel->setTextAlignment(pf::TextAlignment::Center);
    addSubview(m_statusLabel);
    m_arrow = new pf::ImageView(QRectF(0, 0, kArrowSide, kArrowSide));
    m_arrow->setImage(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("grayArrowNew_loading")));
    m_arrow->setContentMode(pf::ImageView::ContentMode::ScaleAspectFit);
    addSubview(m_arrow);
    m_spinner = new pf::ActivityIndicator(pf::ActivityIndicator::Style::Gray);
    addSubview(m_spinner);
    setState(Normal);
}

void JVDragRefreshTableHeaderView::setState(State state)
{
    m_state = state;
    m_statusLabel->setText(textOf(state));
    m_arrow->setHidden(state == Loading);
    m_arrow->setTransform(state == Pulling ? QTransform().rotate(180) : QTransform());
    if (state == Loading)
        m_spinner->startAnimating();
    else
        m_spinner->stopAnimating();
    setNeedsLayout();
}

void JVDragRefreshTableHeaderView::layoutSubviews()
{
    const QRectF area = bounds();
    const QSizeF text = m_statusLabel->sizeThatFits(QSizeF());
    m_statusLabel->setFrame(QRectF((area.width() - text.width()) / 2, (area.height() - text.height()) / 2,
                                   text.width(), text.height()));
    const QPointF mark(m_statusLabel->frame().left() - kArrowSide, area.center().y());
    m_arrow->setCenter(mark);
    m_spinner->sizeToFit();
    m_spinner->setCenter(mark);
}

bool JVDragRefreshTableHeaderView::delegateIsLoading()
{
    return m_delegate && m_delegate->refreshTableHeaderDataSourceIsLoading(this);
}

void JVDragRefreshTableHeaderView::refreshScrollViewDidScroll(pf::ScrollView *scrollView)
{
    if (!scrollView)
        return;
    const qreal offset = scrollView->contentOffset().y();
    if (m_state == Loading) {
        QMarginsF inset = scrollView->contentInset();
        inset.setTop(qMin(qMax(-offset, qreal(0)), kHeight));
        scrollView->setContentInset(inset);
        return;
    }
    if (!scrollView->isDragging() || delegateIsLoading())
        return;
    if (m_state == Pulling && offset > -kTriggerHeight && offset < 0)
        setState(Normal);
    else if (m_state == Normal && offset < -kTriggerHeight)
        setState(Pulling);
}

void JVDragRefreshTableHeaderView::refreshScrollViewDidEndDragging(pf::ScrollView *scrollView)
{
    if (!scrollView || scrollView->contentOffset().y() > -kTriggerHeight || delegateIsLoading())
        return;
    if (m_delegate)
        m_delegate->refreshTableHeaderDidTriggerRefresh(this);
    setState(Loading);
    animateTopInset(scrollView, kHeight, kInsetInDuration);
}

void JVDragRefreshTableHeaderView::refreshScrollViewDataSourceDidFinishedLoading(pf::ScrollView *scrollView)
{
    if (!scrollView)
        return;
    animateTopInset(scrollView, 0, kInsetOutDuration);
    setState(Normal);
}

void JVDragRefreshTableHeaderView::animateTopInset(pf::ScrollView *scrollView, qreal top, double duration)
{
    if (m_insetAnimation)
        m_insetAnimation->stop();
    QPointer<pf::ScrollView> guard(scrollView);
    m_insetAnimation = new pf::ValueAnimation(scrollView->contentInset().top(), top, duration,
                                              QEasingCurve::Linear, [guard](qreal value) {
                                                  if (!guard)
                                                      return;
                                                  QMarginsF inset = guard->contentInset();
                                                  inset.setTop(value);
                                                  guard->setContentInset(inset);
                                              }, this);
    connect(m_insetAnimation, &pf::Animation::finished, m_insetAnimation, &QObject::deleteLater);
    m_insetAnimation->start();
}
