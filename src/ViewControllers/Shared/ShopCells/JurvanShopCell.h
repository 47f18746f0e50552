#pragma once

#include "Platform/Foundation/Coding.h"
#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Images/Image.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/View.h"
#include "UICommon/Labels/ColoredPrefixLabel.h"
#include "ViewControllers/Shared/ShopCells/JurvanShopCellDelegate.h"

#include <QList>
#include <QMarginsF>
#include <QPointer>
#include <QSizeF>
#include <QString>
#include <QVariantList>

// The shop card: a plain view (not a table cell) showing one shop-like record as a circular
// picture, up to three lines and one accessory button at its right edge, or, in the Gallery
// style, a title over a strip of thumbnails. The style is fixed at creation. The card holds no
// record: its owner fills the labels and pictures, picks the accessory, places the card and
// sizes it with sizeThatFits. Taps go to the delegate; the card acts on none.
class JurvanShopCell : public pf::View
{
    Q_OBJECT

public:
    enum Style : quint32 { Default = 0, Default1 = 1, Banner = 2, Banner2 = 3, Brief = 4, Gallery = 5, BriefIcon = 6 };
    enum AccessoryType : quint32 {
        AccessoryNone = 0,
        AccessoryFollowed = 1,   // "已收藏"
        AccessoryUnfollowed = 2, // "收藏"
        AccessoryMessage = 3,
        AccessoryPhone = 4,
        AccessoryDisclosure = 5,
        AccessoryLocation = 6,
    };

    static constexpr qreal kPictureSide = 60;
    // Where the text column starts beside the picture.
    static constexpr qreal kTextColumnLeft = 67;
    static constexpr int kMaxStripPictures = 4;
    static constexpr qreal kCaptionWidth = 53;
    static constexpr qreal kBriefIconHeight = 75;
    static inline const QString FollowedTitle = QStringLiteral("已收藏");
    static inline const QString UnfollowTitle = QStringLiteral("收藏");

    // initWithStyle: a style outside 0–6 is taken as Default.
    explicit JurvanShopCell(quint32 style, QWidget *parent = nullptr);
    ~JurvanShopCell() override;

    quint32 style() const { return m_style; }
    pf::View *contentView() const { return m_contentView; }
    // The circular picture; null in the Gallery and BriefIcon styles.
    pf::ImageView *imageView() const { return m_imageView; }
    ColoredPrefixLabel *textLabel() const { return m_textLabel; }
    // Null in the Gallery style.
    ColoredPrefixLabel *detailTextLabel() const { return m_detailTextLabel; }
    // Only in the Brief and BriefIcon styles.
    ColoredPrefixLabel *subDetailTextLabel() const { return m_subDetailTextLabel; }
    // Optional 12 × 12 icons after the first two lines, placed by the BriefIcon layout only; the
    // card never makes them. The card takes the views into its content view.
    pf::ImageView *textLabelIndicatorView() const { return m_textLabelIndicatorView; }
    void setTextLabelIndicatorView(pf::ImageView *view);
    pf::ImageView *detailTextLabelIndicatorView() const { return m_detailTextLabelIndicatorView; }
    void setDetailTextLabelIndicatorView(pf::ImageView *view);
    // Made by the first setAccessoryType; null before.
    pf::Button *accessoryButton() const { return m_accessoryButton; }
    // The caption under the accessory (call counts); made with the button.
    pf::Label *accessoryTextLabel() const { return m_accessoryTextLabel; }
    quint32 accessoryType() const { return m_accessoryType; }
    void setAccessoryType(quint32 type);
    // The message button of the Default1 style (hidden at first); null in the others.
    pf::Button *letterButton() const { return m_letterButton; }
    // The Gallery style's strip and its thumbnail frames in picture order; null and empty in the
    // others.
    pf::ScrollView *imagesContentView() const { return m_imagesContentView; }
    const QList<pf::View *> &imageSubviews() const { return m_imageSubviews; }
    pf::View *separator() const { return m_separator; }

    JurvanShopCellDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(JurvanShopCellDelegate *delegate) { m_delegate = delegate; }

    QMarginsF contentInset() const { return m_contentInset; }
    void setContentInset(const QMarginsF &inset);
    qreal accessoryLeftGap() const { return m_accessoryLeftGap; }
    void setAccessoryLeftGap(qreal gap);
    qreal accessoryRightGap() const { return m_accessoryRightGap; }
    void setAccessoryRightGap(qreal gap);
    // 0 centres the accessory vertically.
    qreal accessoryTopGap() const { return m_accessoryTopGap; }
    void setAccessoryTopGap(qreal gap);
    qreal textLabelTopGap() const { return m_textLabelTopGap; }
    void setTextLabelTopGap(qreal gap);
    qreal otherTextLabelTopGap() const { return m_otherTextLabelTopGap; }
    void setOtherTextLabelTopGap(qreal gap);

    // The circular picture at 60 × 60 points; the placeholder shows at once, also for an empty
    // id. A record is a server image or a draft image.
    void setImageIdOrDraftImage(const pf::Image &image);
    void setImageIdOrDraftImage(const QString &imageId);
    void setImageIdOrDraftImage(const pf::CodingPtr &record);
    // The Gallery strip: image-id strings or pf::CodingPtr records (JurvanImage, JurvanDraftImage),
    // the first four shown. Nothing happens in the other styles.
    void setPictures(const QVariantList &pictures);

    // The size of the current accessory type (0 × 0 for none).
    qreal accessoryWidth() const { return accessorySize(m_accessoryType).width(); }
    qreal accessoryHeight() const { return accessorySize(m_accessoryType).height(); }
    static QSizeF accessorySize(quint32 type);

    // Also gives the colour to the content view and the labels (hides pf::View's, which is not
    // virtual: call it on the card).
    void setBackgroundColor(const QColor &color);

    // The given width (0: the application frame's width) and the style's height.
    QSizeF sizeThatFits(const QSizeF &size) const override;

    // The Brief height from the texts alone, so lists size rows without a card: 80 when the
    // detail text fits on one line of the text column, 90 otherwise.
    static qreal briefHeight(const QString &detailText, qreal width, quint32 accessoryType);

    // The two favourite backgrounds, drawn the first time a card needs them and then shared by
    // every card; the filled one takes the background colour of that first card.
    static pf::Image followedImage(const QColor &background);
    static pf::Image unfollowImage();

protected:
    void layoutSubviews() override;

private:
    void setUpStyle();
    void setUpPicture(bool placeholder);
    void setUpGallery();
    void fitBriefIconInsets();
    ColoredPrefixLabel *addLabel(const QFont &font, const QString &skinKey, int lines);
    void adjustAccessoryStyle();
    void makeAccessory();

    QRectF accessoryFrame() const;
    QRectF captionFrame(const QRectF &button) const;
    void layoutPictureFrame(const QRectF &frame);
    void layoutDefault(bool narrower);
    void layoutBanner();
    void layoutBanner2();
    void layoutBrief();
    void layoutGallery();
    void layoutBriefIcon();
    void layoutImagesContentView();

    qreal textWidthBeside(qreal width) const;
    qreal heightForDefault(qreal width) const;
    qreal heightForBanner2(qreal width) const;

    void accessoryButtonTapped();
    void letterButtonClick();
    void subimageViewTapped(pf::View *frame);

    quint32 m_style = Default;
    quint32 m_accessoryType = AccessoryNone;
    QMarginsF m_contentInset;
    qreal m_accessoryLeftGap = 0;
    qreal m_accessoryRightGap = 0;
    qreal m_accessoryTopGap = 0;
    qreal m_textLabelTopGap = 0;
    qreal m_otherTextLabelTopGap = 0;

    pf::View *m_contentView = nullptr;
    pf::View *m_separator = nullptr;
    QPointer<pf::View> m_pictureFrame;
    QPointer<pf::ImageView> m_imageView;
    QPointer<ColoredPrefixLabel> m_textLabel;
    QPointer<ColoredPrefixLabel> m_detailTextLabel;
    QPointer<ColoredPrefixLabel> m_subDetailTextLabel;
    QPointer<pf::ImageView> m_textLabelIndicatorView;
    QPointer<pf::ImageView> m_detailTextLabelIndicatorView;
    QPointer<pf::Button> m_accessoryButton;
    QPointer<pf::Label> m_accessoryTextLabel;
    QPointer<pf::Button> m_letterButton;
    QPointer<pf::ScrollView> m_imagesContentView;
    QList<pf::View *> m_imageSubviews;
    pf::DelegatePointer<JurvanShopCellDelegate> m_delegate;
};
