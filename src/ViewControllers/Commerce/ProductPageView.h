#pragma once

#include "Platform/UI/Controls/ImageView.h"
#include "UICommon/Cells/JurvanImageSource.h"
#include "ViewControllers/Commerce/SWInfiniteScrollView/SWInfiniteScrollPageView.h"

#include <QString>

namespace pf {
class Label;
} // namespace pf

// One page of the product pictures: the picture at its own size in the middle, or fitted when
// larger, over a loading text that shows until the first picture does.
class ProductPageView : public SWInfiniteScrollPageView
{
    Q_OBJECT

public:
    static inline const QString LoadingText = QStringLiteral("正在加载…");

    Q_INVOKABLE explicit ProductPageView(QWidget *parent = nullptr);

    const JurvanImageSource &image() const { return m_image; }
    // An equal source changes nothing, so a page given its picture again loads nothing.
    void setImage(const JurvanImageSource &image);
    void setUIImage(const pf::Image &image);
    pf::ImageView::ContentMode contentModeForImageSize(const QSizeF &size) const;
    // Loads the server picture at the page's size, decoded off the GUI thread to fit it; a page
    // without a size yet loads it once it has one.
    void setImageId(const QString &imageId);

    pf::ImageView *imageView() const { return m_imageView; }
    pf::Label *loadingLabel() const { return m_loadingLabel; }

protected:
    void layoutSubviews() override;

private:
    void showRecord(const pf::CodingPtr &record);
    void fitShownImage();

    JurvanImageSource m_image;
    QString m_imageIdAwaitingSize;
    pf::Label *m_loadingLabel;
    pf::ImageView *m_imageView;
};
