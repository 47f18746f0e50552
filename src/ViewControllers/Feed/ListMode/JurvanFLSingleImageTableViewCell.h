#pragma once

#include "ViewControllers/Feed/ListMode/JurvanFeedsListTableViewCell.h"

// The list row with one framed picture: direction 0 puts it at the left (50 x 50.5, the title
// and time row beside it), direction 1 at the right (67.5 x 50, the heat following the time text
// closely); the note runs below the picture across the row.
class JurvanFLSingleImageTableViewCell : public JurvanFeedsListTableViewCell
{
    Q_OBJECT

public:
    enum Direction : quint32 { Left = 0, Right = 1 };

    static constexpr QSizeF kLeftImageSize {50, 50.5};
    static constexpr QSizeF kRightImageSize {67.5, 50};
    static constexpr qreal kImageGap = 10;

    explicit JurvanFLSingleImageTableViewCell(const QString &reuseIdentifier, QWidget *parent = nullptr);

    quint32 direction() const { return m_direction; }
    virtual void setDirection(quint32 direction);
    pf::View *strokeView() const { return m_strokeView; }

protected:
    void layoutSubviews() override;

private:
    void layoutSubviewsLeft();
    void layoutSubviewsRight();
    void placeImage(const QRectF &imageRect);

    quint32 m_direction = Left;
    pf::View *m_strokeView;
};
