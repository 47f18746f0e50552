#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/Images/Image.h"
#include "UICommon/Cells/JurvanCellView.h"
#include "UICommon/Cells/UserInfoCellViewDelegate.h"

namespace pf {
class GestureRecognizer;
class View;
} // namespace pf

// A user line: a circular avatar (defaultImageViewDimension, 50 unless set; 0 or less shows
// none) and the name in bold 14 (skin "a") beside it; a tap inside the circle tells the
// delegate. The texts' rectangle of the last layout stays in textsRect for subclasses.
class UserInfoCellView : public JurvanCellView
{
    Q_OBJECT

public:
    static inline const QString PlaceholderImageName = QStringLiteral("image_default_userHeader");

    explicit UserInfoCellView(const QRectF &frame = {}, QWidget *parent = nullptr);

    UserInfoCellViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(UserInfoCellViewDelegate *delegate) { m_delegate = delegate; }

    qreal defaultImageViewDimension() const { return m_defaultImageViewDimension; }
    void setDefaultImageViewDimension(qreal dimension) { m_defaultImageViewDimension = dimension; }
    QRectF textsRect() const { return m_textsRect; }
    pf::Image placeholderImage() const;

    // Loaded at defaultImageViewDimension with the placeholder meanwhile.
    void setImage(const JurvanImageSource &image);
    void setName(const QString &name);

    QSizeF sizeThatFits(const QSizeF &size) const override;
    bool gestureRecognizerShouldBegin(pf::GestureRecognizer *recognizer) override;
    // A tap the recogniser let begin; subclasses with more tappable parts tell them apart here.
    virtual void handleTap();

protected:
    void layoutSubviews() override;

    // A label's one-line size rounded up to whole points, each side no larger than the room's.
    static QSizeF naturalSizeWithin(const pf::View *label, const QSizeF &room);
    // The top of a height centred in a rectangle, on a whole point.
    static qreal centredTop(const QRectF &outer, qreal height);

private:
    qreal avatarColumnWidth() const;

    pf::DelegatePointer<UserInfoCellViewDelegate> m_delegate;
    pf::GestureRecognizer *m_tap = nullptr;
    qreal m_defaultImageViewDimension = 50;
    QRectF m_textsRect;
    mutable pf::Image m_placeholderImage;
};
