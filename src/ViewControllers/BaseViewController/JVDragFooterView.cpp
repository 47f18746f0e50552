#include "ViewControllers/BaseViewController/JVDragFooterView.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "ViewControllers/BaseViewController/JVDragFooterViewDelegate.h"

#include <QFont>

namespace {

constexpr qreal kTextFontSize = 13;
constexpr qreal kIndicatorGap = 8;

} // namespace

JVDragFooterView::JVDragFooterView(const QRectF &frame, QWidget *parent) : pf::View(frame, parent)
{
    m_statusLabel = new pf::Label;
    m_statusLabel->setFont(pf::Font::system(kTextFontSize));
    m_statusLabel->setTextColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::c));
    m_statusLabel->setTextAlignment(pf::TextAlignment::Center);
    addSubview(m_statusLabel);
    m_activityIndicator = new JurvanActivityIndicatorView;
    addSubview(m_activityIndicator);
    auto *tap = new pf::TapGestureRecognizer;
    tap->addAction([this](pf::GestureRecognizer *) {
        if (m_state == Normal && !delegateIsLoading())
            trigger();
    });
    addGestureRecognizer(tap);
    setState(Normal);
}

QString JVDragFooterView::textFor(State state) const
{
    static const QString keys[] = {JVDragFooterViewCustomTextKeyPulling, JVDragFooterViewCustomTextKeyNormal,
                                   JVDragFooterViewCustomTextKeyLoading};
    static const QString defaults[] = {QStringLiteral("松开加载更多"), QStringLiteral("加载更多..."),
                                       QStringLiteral("加载中...")};
    const QVariant custom = m_customization.value(keys[state]);
    return custom.canConvert<QString>() && !custom.toString().isEmpty() ? custom.toString() : defaults[state];
}

void JVDragFooterView::setState(State state)
{
    m_state = state;
    m_statusLabel->setText(textFor(state));
    if (state == Loading)
        m_activityIndicator->startAnimating();
    else
        m_activityIndicator->stopAnimating();
    setNeedsLayout();
}

void JVDragFooterView::setCustomization(const QVariantMap &customization)
{
    m_customization = customization;
    const QVariant color = customization.value(JVDragFooterViewCustomColorKeyAllState);
    if (color.canConvert<QColor>() && color.value<QColor>().isValid())
        m_statusLabel->setTextColor(color.value<QColor>());
    const QVariant font = customization.value(JVDragFooterViewCustomFontKeyAllState);
    if (font.typeId() == QMetaType::QFont)
        m_statusLabel->setFont(font.value<QFont>());
    setState(m_state);
}

void JVDragFooterView::layoutSubviews()
{
    const QRectF area = bounds();
    const QSizeF text = m_statusLabel->sizeThatFits(QSizeF());
    m_statusLabel->setFrame(QRectF((area.width() - text.width()) / 2, (area.height() - text.height()) / 2,
                                   text.width(), text.height()));
    m_activityIndicator->setCenter(QPointF(m_statusLabel->frame().left() - kIndicatorGap
                                               - JurvanActivityIndicatorView::kDefaultSide / 2,
                                           area.center().y()));
}

bool JVDragFooterView::delegateIsLoading()
{
    return m_delegate && m_delegate->refreshFooterDataSourceIsLoading(this);
}

bool JVDragFooterView::isPastTheEnd(const pf::ScrollView *scrollView) const
{
    return scrollView->contentOffset().y() + scrollView->frame().height()
        >= scrollView->contentSize().height() + kTriggerDistance;
}

void JVDragFooterView::trigger()
{
    if (m_delegate)
        m_delegate->refreshFooterDidTriggerRefresh(this);
    setState(Loading);
}

void JVDragFooterView::refreshScrollViewDidScroll(pf::ScrollView *scrollView)
{
    if (!scrollView || !scrollView->isDragging() || delegateIsLoading())
        return;
    setState(isPastTheEnd(scrollView) ? Pulling : Normal);
}

void JVDragFooterView::refreshScrollViewDidEndDragging(pf::ScrollView *scrollView)
{
    if (!scrollView || !isPastTheEnd(scrollView) || delegateIsLoading())
        return;
    trigger();
}

void JVDragFooterView::refreshScrollViewDataSourceDidFinishedLoading(pf::ScrollView *scrollView)
{
    if (scrollView)
        setState(Normal);
}

void JVDragFooterView::setInstalled(pf::TableView *table, bool installed, pf::View *parking)
{
    if (installed == (table->tableFooterView() == this))
        return;
    if (installed) {
        setHidden(false);
        table->setTableFooterView(this);
        return;
    }
    table->setTableFooterView(nullptr);
    setHidden(true);
    parking->addSubview(this);
}
