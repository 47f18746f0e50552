#pragma once

#include "ViewControllers/Shared/Share/AlbumBaseViewController.h"
#include "Platform/UI/Controls/PageControl.h"

#include <QPointer>

// The read-only preview of a picker's selection: the album pager over its own copy of the
// pictures, titled "预览图片" on a dark grey bar with the total "共n张" on the right, and a page
// control at the bottom kept in step with the pages (its dots page the pictures too).
class PickedImagesPreviewViewController : public AlbumBaseViewController
{
    Q_OBJECT

public:
    static inline const QString Title = QStringLiteral("预览图片");

    explicit PickedImagesPreviewViewController(const QList<Picture> &pictures = {}, QObject *parent = nullptr);

    pf::PageControl *pageControl() const { return m_pageControl; }

    void setCurrentPageIndex(int index, bool animated);
    // Only the page control follows: the title stays "预览图片".
    void setCurrentPageIndexCount(int index, int count) override;
    void pageControlChanged();

protected:
    void viewDidLoad() override;

private:
    void resetNavigationBar();
    void loadPageControl();

    QPointer<pf::PageControl> m_pageControl;
};
