#pragma once

#include "UICommon/Cells/JurvanImageSource.h"
#include "UICommon/Cells/JurvanSeparatorView.h"

#include <QMarginsF>
#include <QPointer>

class JurvanCellViewContentView;
class RLBAttributedLabel;

namespace pf {
class Button;
class ImageView;
} // namespace pf

// The base row view of the forms and info blocks: an image at the top left, a main text and a
// detail text below it (plain or attributed), an optional disclosure accessory at the right, content insets and
// separator insets. It computes its parts' frames and its preferred height from the labels'
// own measuring, and keeps the content rectangle of the last layout or measuring so that
// subclasses place their own subviews in it. Insets and gaps do not mark the view for layout.
class JurvanCellView : public JurvanSeparatorView
{
    Q_OBJECT

public:
    static constexpr qint64 kAccessoryDisclosureIndicator = 1;
    static inline const QString DisclosureImageName = QStringLiteral("icon_accessory_disclosure_indicator");

    explicit JurvanCellView(const QRectF &frame = {}, QWidget *parent = nullptr);
    ~JurvanCellView() override;

    JurvanCellViewContentView *contentView() const { return m_contentView; }
    pf::ImageView *imageView() const { return m_imageView; }
    RLBAttributedLabel *textLabel() const { return m_textLabel; }
    RLBAttributedLabel *detailTextLabel() const { return m_detailTextLabel; }
    pf::Button *accessoryButton() const;
    void setAccessoryButton(pf::Button *button);

    qint64 accessoryType() const { return m_accessoryType; }
    // Only 1 (the disclosure indicator) shows the accessory in the base.
    void setAccessoryType(qint64 type);
    // Shown through the image loader with the placeholder meanwhile.
    void setImage(const JurvanImageSource &image);

    qreal betweenTextLabelsGap() const { return m_betweenTextLabelsGap; }
    void setBetweenTextLabelsGap(qreal gap) { m_betweenTextLabelsGap = gap; }
    qreal imageViewRightGap() const { return m_imageViewRightGap; }
    void setImageViewRightGap(qreal gap) { m_imageViewRightGap = gap; }
    QMarginsF contentInsets() const { return m_contentInsets; }
    void setContentInsets(const QMarginsF &insets) { m_contentInsets = insets; }
    // Only left and right are used: they shorten both separator lines.
    QMarginsF separatorInsets() const { return m_separatorInsets; }
    void setSeparatorInsets(const QMarginsF &insets) { m_separatorInsets = insets; }

    // The content area of the last layout or measuring.
    QRectF contentRect() const { return m_contentRect; }

    // The bounds less a strip for the accessory at the right; the accessory centred in it.
    void getContentViewFrame(QRectF *contentFrame, QRectF *accessoryFrame, const QRectF &bounds) const;
    virtual void getImageViewFrame(QRectF *imageFrame, QRectF *textFrame, QRectF *detailFrame,
                                   const QRectF &contentRect) const;

    // (44, 44) for the disclosure indicator. Subclasses with accessories of their own override
    // these three together.
    virtual QSizeF accessorySize() const;
    virtual void reloadAccessoryButton();
    virtual void accessoryButtonTapped(pf::Button *button);

    // The given width (the application frame's when 0) and the height of the parts in it.
    QSizeF sizeThatFits(const QSizeF &size) const override;

protected:
    void layoutSubviews() override;
    // The content rectangle of a content frame.
    QRectF insetContentRect(const QRectF &contentFrame) const;
    // The screen's application-frame width for a requested width of 0.
    static qreal fittingWidth(qreal width);

private:
    void connectAccessoryButton();

    JurvanCellViewContentView *m_contentView;
    pf::ImageView *m_imageView;
    RLBAttributedLabel *m_textLabel;
    RLBAttributedLabel *m_detailTextLabel;
    QPointer<pf::Button> m_accessoryButton;
    qint64 m_accessoryType = 0;
    qreal m_betweenTextLabelsGap = 1;
    qreal m_imageViewRightGap = 10;
    QMarginsF m_contentInsets{10, 10, 10, 10};
    QMarginsF m_separatorInsets;
    mutable QRectF m_contentRect;
};
