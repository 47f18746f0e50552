#pragma once

#include "Platform/UI/TableViewCell.h"

#include <QMarginsF>

namespace pf {
class ImageView;
} // namespace pf

// The QR code row of the QR page, 180 points: a 150-point square image with a hairline border,
// centred, showing a placeholder until the code is known.
class QRCodeTableViewCell : public pf::TableViewCell
{
    Q_OBJECT

public:
    static inline const QString ReuseIdentifier = QStringLiteral("CellIdentifierQRCode");
    static constexpr qreal kHeight = 180;
    static constexpr qreal kImageSide = 150;
    static constexpr qreal kBorderWidth = 0.5;

    explicit QRCodeTableViewCell(const QString &reuseIdentifier = ReuseIdentifier, QWidget *parent = nullptr);

    static qreal height() { return kHeight; }

    // Kept for the owner; the layout does not read it.
    QMarginsF contentInset() const { return m_contentInset; }
    void setContentInset(const QMarginsF &inset) { m_contentInset = inset; }
    pf::ImageView *imageView() const { return m_imageView; }

protected:
    void layoutSubviews() override;

private:
    QMarginsF m_contentInset {0, 15, 0, 15};
    pf::ImageView *m_imageView;
};
