/*
 * Shows loading and failure with one set of controls: showLoading and showFailure restyle the
 * shared title, hide or reveal the wheel, detail and button, and ask for a new layout. The
 * constructor ends in the loading state. A tap on the button runs the callback given to
 * showFailure, and m_retrying carries that tap over to the next showFailure, which then adds a
 * toast.
 */
#include "App/Shell/StartupStatusView.h"

#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/ActivityIndicator.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "UIUtils/JVSDUtilitiesToast.h"

#include <utility>

namespace {

constexpr qreal kSideMargin = 30;
constexpr qreal kWheelSide = 37;
constexpr qreal kTitleHeight = 24;
constexpr qreal kDetailHeight = 80;
constexpr qreal kButtonWidth = 140;
constexpr qreal kButtonHeight = 40;
constexpr qreal kGap = 14;

} // namespace

StartupStatusView::StartupStatusView(const QRectF &frame, QWidget *parent) : pf::View(frame, parent)
{
    setBackgroundColor(JurvanSDSkinManager::sharedInstance().backGroundColor());
    setAutoresizingMask(FlexibleWidth | FlexibleHeight);
    m_wheel = new pf::ActivityIndicator(pf::ActivityIndicator::Style::Gray, this);
    m_title = new pf::Label(this);
    m_title->setTextAlignment(pf::TextAlignment::Center);
    m_detail = new pf::Label(this);
    m_detail->setFont(pf::Font::system(13));
    m_detail->setTextColor(skinColor(SkinPalette::c));
    m_detail->setTextAlignment(pf::TextAlignment::Center);
    // Four lines share the fixed kDetailHeight of 80, 20 each; a higher count needs a taller
    // detail.
    m_detail->setNumberOfLines(4);
    m_retryButton = new pf::Button(this);
    m_retryButton->setTitle(RetryTitle);
    m_retryButton->setTitleColor(skinColor(SkinPalette::h));
    m_retryButton->setBackgroundColor(skinColor(SkinPalette::g));
    m_retryButton->setCornerRadius(4);
    m_retryButton->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) {
        if (!m_retry)
            return;
        // Set before the callback runs, so that a retry failing before it returns is already known
        // as one.
        m_retrying = true;
        const Retry retry = m_retry; // the retry shows the loading page, which forgets m_retry
        retry();
    });
    showLoading();
}

// Drops the callback of the last failure but leaves m_retrying alone: a retry passes through this
// page, and its failure must still be recognised afterwards.
void StartupStatusView::showLoading()
{
    m_showingFailure = false;
    m_retry = {};
    m_wheel->setHidden(false);
    m_wheel->startAnimating();
    m_title->setFont(pf::Font::system(15));
    m_title->setTextColor(skinColor(SkinPalette::d));
    m_title->setText(LoadingText);
    m_detail->setHidden(true);
    m_retryButton->setHidden(true);
    setNeedsLayout();
}

void StartupStatusView::showFailure(const QString &detail, Retry retry)
{
    m_showingFailure = true;
    m_retry = std::move(retry);
    m_wheel->stopAnimating();
    m_wheel->setHidden(true);
    m_title->setFont(pf::Font::boldSystem(17));
    m_title->setTextColor(skinColor(SkinPalette::a));
    m_title->setText(FailureTitle);
    m_detail->setText(detail);
    m_detail->setHidden(false);
    m_retryButton->setHidden(false);
    setNeedsLayout();
    // Near the bottom: in the centre it would cover the server line it repeats.
    if (std::exchange(m_retrying, false))
        JVSDUtilitiesToast::showToastInView(this, FailureTitle, JVSDUtilitiesToast::kDefaultSeconds,
                                            JVSDUtilitiesToast::kGravityBottom);
}

pf::Button *StartupStatusView::retryButton() const
{
    return m_retryButton;
}

QString StartupStatusView::detailText() const
{
    return m_detail->text();
}

// Stacks the controls around a title placed at 36 % of the height. In an area of 320 x 480 the
// title is at y 172.8 and 260 wide, the wheel above it at 121.8, the detail at 172.8 + 24 + 7 =
// 203.8 and the button at 203.8 + 80 + 14 = 297.8.
void StartupStatusView::layoutSubviews()
{
    const QRectF area = bounds();
    const qreal width = area.width() - 2 * kSideMargin;
    qreal y = area.height() * 0.36;
    // A hidden wheel keeps its old frame; showLoading reveals it before asking for layout, so it
    // is placed then.
    if (!m_wheel->isHidden()) {
        m_wheel->setFrame(QRectF((area.width() - kWheelSide) / 2, y - kWheelSide - kGap, kWheelSide, kWheelSide));
    }
    m_title->setFrame(QRectF(kSideMargin, y, width, kTitleHeight));
    y += kTitleHeight + kGap / 2;
    m_detail->setFrame(QRectF(kSideMargin, y, width, kDetailHeight));
    y += kDetailHeight + kGap;
    m_retryButton->setFrame(QRectF((area.width() - kButtonWidth) / 2, y, kButtonWidth, kButtonHeight));
}
