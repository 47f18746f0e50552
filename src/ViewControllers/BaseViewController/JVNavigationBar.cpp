#include "ViewControllers/BaseViewController/JVNavigationBar.h"

#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/ViewAnimation.h"
#include "UICategories/NSStringSizeOfFonts.h"
#include "ViewControllers/BaseViewController/FrameMetrics.h"

#include <cmath>

namespace {

constexpr qreal kDefaultWidth = 320;
constexpr qreal kTitleWidth = 160;
constexpr qreal kButtonFontSize = 17;
const QSizeF kCenterIconSize(10, 5);

pf::Button *textButton(const QString &title)
{
    auto *button = new pf::Button(QRectF(10, 7, 44, 30));
    button->setTitle(title);
    button->setTitleColor(skinColor(SkinPalette::i));
    return button;
}

} // namespace

JVNavigationBar::JVNavigationBar(QWidget *parent) : pf::View(QRectF(0, 0, kDefaultWidth, 0), parent)
{
    init(kDefaultWidth);
}

JVNavigationBar::JVNavigationBar(const QRectF &frame, QWidget *parent) : pf::View(frame, parent)
{
    init(frame.width());
}

JVNavigationBar::~JVNavigationBar()
{
    // The title label stays the bar's while another view stands in its place.
    if (m_titleLabel && !m_titleLabel->superview())
        delete m_titleLabel.data();
}

void JVNavigationBar::init(qreal lineWidth)
{
    setBackgroundColor(skinColor(SkinPalette::g));
    m_bottomLine = new pf::View(QRectF(0, FrameMetrics::kNavigationBarHeight - kBottomLineHeight, lineWidth,
                                       kBottomLineHeight));
    m_bottomLine->setBackgroundColor(skinColor(SkinPalette::u));
    addSubview(m_bottomLine);
}

pf::Button *JVNavigationBar::navigationLeftButtonWithType(int type)
{
    switch (type) {
    case Close:
        return textButton(QStringLiteral("关闭"));
    case Back: {
        auto *button = new pf::Button(QRectF(0, 7, 49, 30));
        button->setImage(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("image_button_back_navi.png")));
        button->setImageEdgeInsets(QMarginsF(-3.5, 0, 0, 0));
        button->setTitleEdgeInsets(QMarginsF(6, 0, 0, 0));
        return button;
    }
    case Cancel:
        return textButton(QStringLiteral("取消"));
    case More:
        return textButton(QStringLiteral("更多"));
    default:
        return nullptr;
    }
}

// Views that fit into the band under the status bar move into it; taller ones are cut to the
// band's height; views already low in the bar (the bottom line) stay.
void JVNavigationBar::didAddSubview(pf::View *subview)
{
    const QRectF frame = subview->frame();
    const qreal height = qMin(frame.height(), FrameMetrics::kBarContentHeight);
    const bool fitsBand = frame.y() + height + FrameMetrics::kStatusBarHeight <= FrameMetrics::kNavigationBarHeight;
    const qreal y = fitsBand ? frame.y() + FrameMetrics::kStatusBarHeight : frame.y();
    subview->setFrame(QRectF(frame.x(), y, frame.width(), height));
}

QString JVNavigationBar::title() const
{
    return m_titleLabel ? m_titleLabel->text() : QString();
}

void JVNavigationBar::setTitle(const QString &title)
{
    if (!m_titleLabel) {
        m_titleLabel = new pf::Label(QRectF(0, 0, kTitleWidth, FrameMetrics::kBarContentHeight));
        m_titleLabel->setTextAlignment(pf::TextAlignment::Center);
        m_titleLabel->setNumberOfLines(1);
        m_titleLabel->setLineBreakMode(pf::LineBreakMode::TruncateTail);
        m_titleLabel->setTextColor(skinColor(SkinPalette::h));
        m_titleLabel->setFont(pf::Font::system(kButtonFontSize));
    }
    if (!title.isNull()) {
        m_titleLabel->setText(title);
        m_titleLabel->setCenter(QPointF(bounds().width() / 2, m_titleLabel->center().y()));
        setTitleView(m_titleLabel);
    }
    adjustTriangleIcon();
}

void JVNavigationBar::setTitleView(pf::View *view)
{
    if (view == m_titleView)
        return;
    if (pf::View *old = m_titleView) {
        old->removeFromSuperview();
        if (old != m_titleLabel)
            old->deleteLater();
    }
    m_titleView = view;
    if (!view)
        return;
    const QSizeF size = view->frame().size();
    view->setFrame(QRectF(std::round((bounds().width() - size.width()) / 2), 0, size.width(), size.height()));
    addSubview(view);
}

void JVNavigationBar::replaceButton(QPointer<pf::Button> &slot, pf::Button *button,
                                    pf::Control::HorizontalAlignment alignment)
{
    if (slot && slot != button) {
        slot->removeFromSuperview();
        slot->deleteLater();
    }
    slot = button;
    if (!button)
        return;
    button->titleLabel()->setFont(pf::Font::system(kButtonFontSize));
    if (!button->title(pf::Control::Normal).isEmpty())
        button->setContentHorizontalAlignment(alignment);
    addSubview(button);
}

void JVNavigationBar::setLeftButton(pf::Button *button)
{
    replaceButton(m_leftButton, button, pf::Control::HorizontalAlignment::Left);
}

void JVNavigationBar::setRightButton(pf::Button *button)
{
    replaceButton(m_rightButton, button, pf::Control::HorizontalAlignment::Right);
}

void JVNavigationBar::addCenterButtonWithTarget(const QObject *target, const pf::Control::Action &action, bool icon,
                                                int iconStyle)
{
    const QRectF area = bounds();
    m_centerButton = new pf::Button(QRectF((area.width() - kCenterButtonWidth) / 2,
                                           (area.height() - kCenterButtonHeight) / 2, kCenterButtonWidth,
                                           kCenterButtonHeight));
    m_centerButton->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { centerButtonTapped(); });
    if (target && action)
        m_centerButton->addTarget(target, pf::Control::TouchUpInside, action);
    addSubview(m_centerButton);
    sendSubviewToBack(m_centerButton);
    if (!icon)
        return;
    pf::Image image = iconStyle == 1
        ? UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("icon_dropDownSheet_arrow.png"))
              .withOrientation(pf::Image::Orientation::Down)
        : UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("image_triangle_commentNaviTitleView.png"));
    m_centerButtonIcon = new pf::ImageView(QRectF(QPointF(), kCenterIconSize));
    m_centerButtonIcon->setImage(image);
    if (m_titleLabel)
        m_titleLabel->addSubview(m_centerButtonIcon);
    adjustTriangleIcon();
}

// The triangle lives in the title label, so it shows only once a title is shown.
void JVNavigationBar::adjustTriangleIcon()
{
    if (!m_centerButtonIcon || !m_titleLabel)
        return;
    if (!m_centerButtonIcon->superview())
        m_titleLabel->addSubview(m_centerButtonIcon);
    const QSizeF text = NSStringSizeOfFonts::sizeOfFonts(m_titleLabel->text(), m_titleLabel->font(), 1, QSizeF());
    const QRectF label = m_titleLabel->bounds();
    const QRectF icon = m_centerButtonIcon->bounds();
    m_centerButtonIcon->setFrame(QRectF(label.center().x() - icon.center().x(),
                                        label.center().y() + text.height() / 2, icon.width(), icon.height()));
}

void JVNavigationBar::centerButtonTapped()
{
    m_centerButtonSelected = !m_centerButtonSelected;
    QPointer<pf::ImageView> icon = m_centerButtonIcon;
    const QTransform target = m_centerButtonSelected ? QTransform::fromTranslate(0, kCenterIconDrop) : QTransform();
    pf::ViewAnimation::animate(kCenterIconDuration, [icon, target] {
        if (icon)
            icon->setTransform(target);
    });
}

void JVNavigationBar::resetCenterButtonStatus()
{
    if (m_centerButtonSelected)
        centerButtonTapped();
}

void JVNavigationBar::setLeftCornerBackgroundColor(const QColor &color)
{
    if (color.isValid() && m_leftCornerBackground)
        m_leftCornerBackground->setBackgroundColor(color);
}

void JVNavigationBar::setRightCornerBackgroundColor(const QColor &color)
{
    if (color.isValid() && m_rightCornerBackground)
        m_rightCornerBackground->setBackgroundColor(color);
}

void JVNavigationBar::setCornerBackgroundColor(const QColor &color)
{
    if (!color.isValid() || !m_leftCornerBackground || !m_rightCornerBackground)
        return;
    m_leftCornerBackground->setBackgroundColor(color);
    m_rightCornerBackground->setBackgroundColor(color);
}
