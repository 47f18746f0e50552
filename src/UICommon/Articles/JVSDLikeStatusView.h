#pragma once

#include "Platform/UI/View.h"

#include <QString>

namespace pf {
class Button;
class Label;
} // namespace pf

// The heat badge of the feed cells: a small flame and the count of likes beside it (15 points,
// skin "FeedImageCardHeat"). The count label keeps the width of "99+"; the view follows the
// count's width.
class JVSDLikeStatusView : public pf::View
{
    Q_OBJECT

public:
    static inline const QString HeatImageName = QStringLiteral("image_heat.png");

    // At least as wide as "99+" plus 12 and at least 8 high; here also as high as the count
    // label reaches (it stands 4 points above the top), since a view cannot draw outside itself.
    explicit JVSDLikeStatusView(const QRectF &frame = {}, QWidget *parent = nullptr);

    // The view becomes the text's width plus 12 wide; origin and height stay.
    void setLikeCount(const QString &count);

    pf::Button *likeButton() const { return m_likeButton; }
    pf::Label *likeLabel() const { return m_likeLabel; }

private:
    pf::Button *m_likeButton;
    pf::Label *m_likeLabel;
};
