/*
 * Builds the recording panel and changes its counter, picture and prompt on request. The
 * constructor stacks the three parts from top to bottom, centred across the width of the frame.
 * Seconds and state are set independently of each other, and both setters remember the last value
 * so that repeated calls leave the contents alone.
 */
#include "UICommon/Voice/RecordStateView.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Images/HexColor.h"

#include <algorithm>

namespace {

constexpr qreal ImageSide = 75;
constexpr qreal ImageTop = 33;
constexpr qreal LabelHeight = 22;
constexpr qreal CounterGap = 14;
constexpr qreal PromptGap = 20;
constexpr qreal PromptFontSize = 17;
constexpr unsigned PromptGrey = 0x808080;

pf::Label *makeLabel(const QRectF &frame, pf::View *parent)
{
    auto *label = new pf::Label(frame, parent);
    label->setFont(pf::Font::boldSystem(PromptFontSize));
    label->setTextAlignment(pf::TextAlignment::Center);
    label->setBackgroundColor(Qt::transparent);
    return label;
}

} // namespace

RecordStateView::RecordStateView(const QRectF &frame, QWidget *parent) : pf::View(frame, parent)
{
    const qreal width = frame.width();
    setBackgroundColor(QColor(0, 0, 0, int(0.8 * 255)));
    setCornerRadius(10);
    m_imageView = new pf::ImageView(QRectF((width - ImageSide) / 2, ImageTop, ImageSide, ImageSide), this);
    m_durationLabel = makeLabel(QRectF(0, ImageTop + ImageSide + CounterGap, width, LabelHeight), this);
    m_durationLabel->setTextColor(Qt::white);
    // Matches the initial m_duration of 0, for which setDuration(0) does not touch the text.
    m_durationLabel->setText(QStringLiteral("0\""));
    // The heights are fixed: picture from 33 to 108, counter from 122 to 144, prompt from 164 to
    // 186, which fits a panel 200 high.
    m_textLabel = makeLabel(QRectF(0, m_durationLabel->frame().bottom() + PromptGap, width, LabelHeight), this);
}

void RecordStateView::setDuration(int seconds)
{
    const int shown = std::min(seconds, MaximumDuration);
    // The caller ticks several times a second, so the text is set only when the number changes; 75
    // is shown as 60.
    if (shown != m_duration) {
        m_duration = shown;
        m_durationLabel->setText(QStringLiteral("%1\"").arg(shown));
    }
    setNeedsLayout();
}

void RecordStateView::setRecordState(int state)
{
    if (state == m_state)
        return;
    // A state other than the two below is stored but leaves the picture and the prompt as they
    // were.
    m_state = state;
    if (state == ReleaseToCancel) {
        m_imageView->setImage(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("stopRec")));
        m_textLabel->setTextColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::e));
        m_textLabel->setText(QStringLiteral("松开，取消发送"));
    } else if (state == Recording) {
        m_imageView->setImage(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("mic")));
        m_textLabel->setTextColor(pf::HexColor::fromRgb(PromptGrey));
        m_textLabel->setText(QStringLiteral("上滑并松开，取消发送"));
    }
    setNeedsLayout();
}
