#pragma once

#include "Core/Model/JurvanImage.h"
#include "Platform/UI/Window.h"
#include "ViewControllers/BaseViewController/JVBaseViewController.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/Commerce/ProductDetailImagesView.h"
#include "ViewControllers/Commerce/ProductImagesView.h"
#include "ViewControllers/Commerce/ProductPageView.h"
#include "ViewControllers/Commerce/SWInfiniteScrollView/SWInfiniteScrollView.h"
#include "ViewControllers/Commerce/SWInfiniteScrollView/SWInfiniteScrollViewItemView.h"

#include <QList>
#include <QSize>

#include <memory>

namespace producttest {

// A product page's picture area at the top of a plain screen in a navigation stack, as the
// product pages will embed it (made with a zero frame, then sized by its sizeThatFits).
inline ProductDetailImagesView *showImagesArea(pf::Window &window)
{
    auto *home = new JVBaseViewController;
    home->setTitle(QStringLiteral("商品详情"));
    window.setRootViewController(new JurvanNavigationController(home));
    auto *area = new ProductDetailImagesView;
    home->view()->addSubview(area);
    area->setFrame(QRectF(QPointF(0, 0), area->sizeThatFits(QSizeF(0, 0))));
    return area;
}

inline pf::CodingPtr serverImage(const QString &imageId)
{
    auto image = std::make_shared<JurvanImage>();
    image->imageId = imageId;
    return image;
}

// The sample server's generated pictures of the given sizes ("product.W.H.0.N").
inline QList<JurvanImageSource> productPictures(const QList<QSize> &sizes, int firstNumber = 1)
{
    QList<JurvanImageSource> pictures;
    for (const QSize &size : sizes)
        pictures.append(serverImage(QStringLiteral("product.%1.%2.0.%3").arg(size.width()).arg(size.height()).arg(
            firstNumber + pictures.size())));
    return pictures;
}

inline ProductPageView *pageInSlot(const SWInfiniteScrollView *pager, int position)
{
    return qobject_cast<ProductPageView *>(pager->itemViews().at(pager->itemIndexs().at(position))->pageView());
}

} // namespace producttest
