#pragma once

#include "UICommon/Cells/UserInfoCellView.h"

#include <QPointer>

namespace pf {
class ImageView;
} // namespace pf

class EssenceUserInfoCellViewDelegate;

// The top row of a featured card: the shop owner's 30-point round avatar, a pin with the
// shop's address, and the review counter at the right (accessory type 108). The avatar answers
// taps inside its circle only; the address answers only while it shows.
class EssenceUserInfoCellView : public UserInfoCellView
{
    Q_OBJECT

public:
    static constexpr qint64 kCounterAccessoryType = 108;
    static constexpr qreal kAvatarSide = 30;
    static inline const QString PinImageName = QStringLiteral("icon_locationIndicator");
    static inline const QString CommentImageName = QStringLiteral("icon_comment_feedForum");

    explicit EssenceUserInfoCellView(const QRectF &frame = {}, QWidget *parent = nullptr);

    pf::ImageView *indicatorImageView() const { return m_indicatorImageView; }
    qint32 reviewsCount() const { return m_reviewsCount; }
    // The delegate of the base, when it takes the row's other taps too.
    EssenceUserInfoCellViewDelegate *essenceDelegate() const;

    // Null or empty hides the pin.
    void setRegionString(const QString &region);
    void setReviewsCount(qint32 count);

    QSizeF accessorySize() const override;
    void reloadAccessoryButton() override;
    void accessoryButtonTapped(pf::Button *button) override;
    bool gestureRecognizerShouldBegin(pf::GestureRecognizer *recognizer) override;
    void handleTap() override;

protected:
    void layoutSubviews() override;

private:
    void rebuildCounter();
    bool isRegionShown() const;

    qint32 m_reviewsCount = 0;
    pf::ImageView *m_indicatorImageView;
    QPointer<pf::View> m_tappedSubview;
};
