#pragma once

#include "Platform/UI/View.h"

#include <QStringList>
#include <QVariant>

class JurvanImageView;

// Three framed pictures (88 x 66, border style 12) spread evenly across the screen width between
// margins of 15, in a row 86 points high.
class JVSDFeedListThreeImagesView : public pf::View
{
    Q_OBJECT

public:
    static constexpr qreal kHeight = 86;
    static constexpr QSizeF kImageSize {88, 66};

    explicit JVSDFeedListThreeImagesView(const QPointF &point = {}, QWidget *parent = nullptr);

    static qreal height() { return kHeight; }
    void setOrigin(const QPointF &point);
    // Shows the first three ids of a list of more than two; anything else changes nothing.
    void displayImageIds(const QVariant &imageIds);

    qreal storedWidth() const { return m_width; }
    void setStoredWidth(qreal width) { m_width = width; }
    qreal storedHeight() const { return m_height; }
    void setStoredHeight(qreal height) { m_height = height; }
    JurvanImageView *firstImageView() const { return m_imageViews[0]; }
    JurvanImageView *seconImageView() const { return m_imageViews[1]; }
    JurvanImageView *thirdImageView() const { return m_imageViews[2]; }

private:
    qreal m_width = 0;
    qreal m_height = 0;
    JurvanImageView *m_imageViews[3] = {};
};
