#include "ViewControllers/Feed/FeedTitleView.h"

#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Images/Image.h"
#include "UICommon/Images/JurvanImageView.h"
#include "ViewControllers/BaseViewController/FrameMetrics.h"

namespace {

constexpr qreal kBandHeight = FrameMetrics::kBarContentHeight;

} // namespace

pf::View *FeedTitleView::make(const FeedScreenRules::Title &title, const pf::Image &picture)
{
    auto *view = new pf::View;
    if (title.usesPicture && !picture.isNull()) {
        const QSizeF size = picture.size();
        view->setFrame(QRectF(0, 0, size.width(), kBandHeight));
        auto *imageView = new pf::ImageView(picture, view);
        imageView->setTag(kImageTag);
        imageView->setFrame(QRectF(QPointF(0, (kBandHeight - size.height()) / 2), size));
    } else if (!title.text.isEmpty()) {
        qreal x = 0;
        if (!title.imageId.isEmpty()) {
            auto *icon = new JurvanImageView(QRectF(0, 10, 25, 25), view);
            icon->displayImageId(title.imageId);
            x = 30;
        }
        pf::Label *text = label(title.text, x);
        view->addSubview(text);
        view->setFrame(QRectF(0, 0, text->frame().right(), kBandHeight));
    }
    return view;
}

pf::Label *FeedTitleView::label(const QString &text, qreal x)
{
    auto *label = new pf::Label;
    label->setTag(kLabelTag);
    label->setTextAlignment(pf::TextAlignment::Center);
    label->setLineBreakMode(pf::LineBreakMode::Clip);
    label->setTextColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::h, QStringLiteral("0")));
    label->setFont(pf::Font::system(kFontSize));
    label->setText(text);
    qreal width = label->sizeThatFits(QSizeF()).width();
    if (width > kMaximumWidth) {
        width = kMaximumWidth;
        if (label->sizeThatFits(QSizeF()).width() * kSmallestFontSize / kFontSize > kMaximumWidth) {
            label->setFont(pf::Font::system(kSmallestFontSize));
            label->setLineBreakMode(pf::LineBreakMode::WordWrap);
            label->setNumberOfLines(2);
        } else {
            label->setAdjustsFontSizeToFitWidth(true);
            label->setMinimumScaleFactor(kSmallestFontSize / kFontSize);
        }
    }
    label->setFrame(QRectF(x, 0, width, kBandHeight));
    return label;
}
