#pragma once

#include "Platform/Foundation/Coding.h"
#include "Platform/UI/Images/Image.h"
#include "Platform/UI/View.h"
#include "UICommon/Scrolling/JurvanSimpleScrollViewDataSource.h"
#include "UICommon/Scrolling/JurvanSimpleScrollViewDelegate.h"

#include <QList>
#include <QString>

#include <variant>

class JurvanSimpleScrollView;

// The base image pager: a paging strip as wide as the pager, one image per page. An image is
// whatever image views take (UIImageViewExtensions): a picture, a server image id, or a record
// (a server image or a draft's picture). Subclasses add dots, titles and timers, and hear the
// strip's scrolling as its delegate.
class JurvanImageScrollView : public pf::View,
                              public JurvanSimpleScrollViewDataSource,
                              public JurvanSimpleScrollViewDelegate
{
    Q_OBJECT

public:
    using PagerImage = std::variant<pf::Image, QString, pf::CodingPtr>;

    explicit JurvanImageScrollView(const QRectF &frame = {}, QWidget *parent = nullptr);
    ~JurvanImageScrollView() override;

    JurvanSimpleScrollView *scrollView() const { return m_scrollView; }
    const QList<PagerImage> &images() const { return m_images; }
    // The very list already held changes nothing; any other list (equal or not) reloads.
    void setImages(const QList<PagerImage> &images);

    int numberOfItemsInJurvanSimpleScrollView(JurvanSimpleScrollView *scrollView) override;
    pf::View *jurvanSimpleScrollViewItemForPositionAtIndexPath(JurvanSimpleScrollView *scrollView,
                                                               const pf::IndexPath &indexPath) override;
    std::optional<qreal> jurvanSimpleScrollViewWidthForItemAtIndexPath(JurvanSimpleScrollView *scrollView,
                                                                       const pf::IndexPath &indexPath) override;

private:
    JurvanSimpleScrollView *m_scrollView;
    QList<PagerImage> m_images;
};
