#include "UICommon/ShareDiscount/ShareDiscountCodeCopyView.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UIUtils/Text/AttributedText.h"

#include <cmath>

namespace {

const QColor kTextColor(67, 67, 67);
const QColor kCodeColor(241, 84, 41);
const QColor kButtonColor(0, 121, 255);
constexpr qreal kMaskAlpha = 0.7;
constexpr qreal kBoxAlpha = 0.9;
constexpr qreal kBoxCornerRadius = 5;
constexpr qreal kTitleFontSize = 16;
constexpr qreal kSentenceFontSize = 12;
constexpr qreal kTitleTop = 30;
constexpr qreal kSentenceWidth = 218;
constexpr qreal kSentenceGap = 15;
constexpr qreal kSeparatorGap = 17;
constexpr qreal kSeparatorHeight = 0.5;
constexpr qreal kButtonHeight = 44.5;

} // namespace

ShareDiscountCodeCopyView::ShareDiscountCodeCopyView(const QString &shareCode, const QString &appName,
                                                     const QString &productName, const QString &url, QWidget *parent)
    : pf::View(parent), m_maskView(new pf::View(this)), m_containerView(new pf::View(this)),
      m_titleLabel(new RLBAttributedLabel(m_containerView)), m_detailView(new pf::Label(m_containerView)),
      m_seperator(new pf::View(m_containerView)), m_button(new pf::Button(m_containerView))
{
    QColor dim(Qt::black);
    dim.setAlphaF(kMaskAlpha);
    m_maskView->setBackgroundColor(dim);
    m_maskView->setUserInteractionEnabled(true);
    auto *tap = new pf::TapGestureRecognizer;
    tap->addAction([this](pf::GestureRecognizer *) { maskTapped(); });
    m_maskView->addGestureRecognizer(tap);

    m_containerView->setBackgroundColor(Qt::white);
    m_containerView->setAlpha(kBoxAlpha);
    m_containerView->setCornerRadius(kBoxCornerRadius);
    m_containerView->setClipsToBounds(true);
    m_containerView->setUserInteractionEnabled(true);

    const QFont titleFont = pf::Font::system(kTitleFontSize);
    AttributedText title;
    title.append(CodeTitle, {{AttributedText::ForegroundColorAttribute, kTextColor},
                             {AttributedText::FontAttribute, titleFont}});
    title.append(shareCode, {{AttributedText::ForegroundColorAttribute, kCodeColor},
                             {AttributedText::FontAttribute, titleFont}});
    m_titleLabel->setFont(titleFont);
    m_titleLabel->setText(title);

    m_detailView->setFont(pf::Font::system(kSentenceFontSize));
    m_detailView->setTextColor(kTextColor);
    m_detailView->setNumberOfLines(0);
    m_detailView->setLineBreakMode(pf::LineBreakMode::WordWrap);
    m_detailView->setText(QStringLiteral("用这个优惠码在%1中下单%2可以获得减免。%3").arg(appName, productName, url));

    m_seperator->setBackgroundColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::k));

    m_button->setTitle(CopyTitle);
    m_button->setTitleColor(kButtonColor);
    m_button->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { buttonTapped(); });
}

QString ShareDiscountCodeCopyView::shareString() const
{
    return m_titleLabel->attributedText().string() + QStringLiteral(",%1").arg(m_detailView->text());
}

void ShareDiscountCodeCopyView::buttonTapped()
{
    if (ShareDiscountCodeCopyViewDelegate *popupDelegate = m_delegate.get())
        popupDelegate->shareDiscountCodeCopyViewWillCopyCode(this);
}

void ShareDiscountCodeCopyView::maskTapped()
{
    if (ShareDiscountCodeCopyViewDelegate *popupDelegate = m_delegate.get())
        popupDelegate->shareDiscountCodeCopyViewWillDismiss(this);
}

void ShareDiscountCodeCopyView::layoutSubviews()
{
    m_maskView->setFrame(bounds());
    const QSizeF title = m_titleLabel->sizeThatFits(QSizeF(0, 0));
    const QSizeF sentence = m_detailView->sizeThatFits(QSizeF(kSentenceWidth, 0));
    // Summed as the box's height: title, its gaps, the sentence, the line and the button.
    const float boxHeight = float(std::ceil(title.height())) + float(kTitleTop) + float(kSentenceGap) +
                            float(std::ceil(sentence.height())) + float(kSeparatorGap);
    const qreal height = qreal(boxHeight) + kSeparatorHeight + kButtonHeight;
    m_containerView->setFrame(QRectF(0, 0, kBoxWidth, height));
    m_containerView->setCenter(m_maskView->center());
    m_titleLabel->setFrame(QRectF((kBoxWidth - title.width()) / 2, kTitleTop, title.width(), title.height()));
    m_detailView->setFrame(
        QRectF((kBoxWidth - sentence.width()) / 2, m_titleLabel->frame().bottom() + kSentenceGap, sentence.width(),
               sentence.height()));
    m_seperator->setFrame(QRectF(0, m_detailView->frame().bottom() + kSeparatorGap, kBoxWidth, kSeparatorHeight));
    m_button->setFrame(QRectF(0, m_seperator->frame().bottom(), kBoxWidth, kButtonHeight));
}
