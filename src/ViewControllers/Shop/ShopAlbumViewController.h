#pragma once

#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/PageControl.h"
#include "ViewControllers/Shared/Share/AlbumBaseViewController.h"

#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVariantList>

// A shop's (or a product's, or a review's) pictures full screen on black, one a page, with page
// dots in a see-through strip along the bottom and, when the screen was given a telephone number
// before its view was built, a "拨打电话" button that offers the phone sheet (a call from here is
// not counted: the shop page counts its own). No bar: a single tap leaves, a double tap does
// nothing. A picture narrower than the page (in points at the screen's scale) keeps its width,
// so a small picture is never blown up sideways. Registered by class name: properties
// "pictures" (image id strings or JurvanImage / JurvanDraftImage records) and "tel", then the
// invokable setCurrentPageIndex(int, bool) once pushed.
class ShopAlbumViewController : public AlbumBaseViewController
{
    Q_OBJECT
    Q_PROPERTY(QVariantList pictures READ pictureValues WRITE setPictureValues)
    Q_PROPERTY(QString tel READ tel WRITE setTel)

public:
    static constexpr qreal kToolbarHeight = 25;
    static constexpr qreal kTelButtonBottomInset = 140;
    static inline const QRectF kTelButtonFrameAtTop{220, 0, 100, 30};
    static inline const QString TelButtonTitle = QStringLiteral("拨打电话");

    explicit ShopAlbumViewController(const QList<Picture> &pictures = {}, QObject *parent = nullptr);

    QVariantList pictureValues() const;
    // Strings and picture records are taken, in order; anything else is left out.
    void setPictureValues(const QVariantList &values);
    QString tel() const { return m_tel; }
    // Only a number set before the view is built shows the call button.
    void setTel(const QString &tel) { m_tel = tel; }

    pf::PageControl *pageControl() const { return m_pageControl; }
    pf::Button *telButton() const { return m_telButton; }

    // In pixels: a server image's announced size, a device picture's shown size, else zero.
    QSizeF imageSizeAtIndex(int index) const;
    // Where a picture `pictureWidth` points wide is drawn, fitted, on a page of `pageSize`: a
    // narrower one in a box of its own width across the middle, anything else the whole page.
    static QRectF pictureBox(qreal pictureWidth, const QSizeF &pageSize);

    void telButtonTapped();

    void setCurrentPageIndexCount(int index, int count) override;
    void paginatorViewWillBeginPaging(AlbumPaginatorView *paginatorView) override;
    void paginatorViewDidPreparePage(AlbumPaginatorView *paginatorView, TapDetectedImageView *page, int pageIndex) override;
    bool tapDetectedImageViewGotSingleTapAtPoint(TapDetectedImageView *pageView, const QPointF &point) override;
    bool tapDetectedImageViewGotDoubleTapAtPoint(TapDetectedImageView *pageView, const QPointF &point) override;

protected:
    void loadView() override;
    void viewWillDisappear(bool animated) override;
    void loadNavigationBar() override {}
    void loadToolbarView() override;

private:
    void loadTelButton();

    QString m_tel;
    QPointer<pf::PageControl> m_pageControl;
    QPointer<pf::Button> m_telButton;
};
