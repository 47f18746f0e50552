#pragma once

#include "Platform/Foundation/Coding.h"
#include "Platform/UI/ViewController.h"
#include "UICommon/Scrolling/PagingGridView.h"
#include "UICommon/Scrolling/PagingGridViewDataSource.h"
#include "UICommon/Scrolling/PagingGridViewDelegate.h"
#include "ViewControllers/Shared/FormPictures/FormPictureRules.h"
#include "ViewControllers/Shared/FormPictures/FormPictureSources.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSizeF>
#include <QString>

#include <functional>

namespace pf {
class NavigationController;
} // namespace pf

// A form's picture grid: draws the pictures (JurvanDraftImage picked here, JurvanImage already on
// the server) in rows of four 60-point tiles with the add tile after them, and runs what a tap
// offers: the sources sheet on the add tile, the deleting browser on a picture. The form gives the
// limit, how pictures are picked, and hears of every change to lay itself out again; a form shown
// inside another (a post editor that is a tab's root) names its host.
class FormPictureGrid : public QObject, public PagingGridViewDataSource, public PagingGridViewDelegate
{
    Q_OBJECT

public:
    using Picking = FormPictureSources::Picking;

    static inline const QString AddImageName = QStringLiteral("post_add_image_button.png");
    static inline const QString DraftImageIdentifier = QStringLiteral("draftImage");
    static inline const QString NoCameraToast = FormPictureSources::NoCameraToast;

    // Where the sources sheet and the album picker are presented and the browser pushed, and
    // whether a pick may start at all (a refusal says why itself). What is left empty is the
    // form's: its own view, its stack, always.
    struct Host
    {
        std::function<bool()> mayPick;
        std::function<pf::ViewController *()> presenter;
        std::function<pf::NavigationController *()> stack;
    };

    // `willPick` (may be empty) closes what the form is editing before a sheet opens.
    FormPictureGrid(pf::ViewController *form, int limit, Picking picking, std::function<void()> willPick,
                    std::function<void()> changed);
    ~FormPictureGrid() override;

    const QList<pf::CodingPtr> &pictures() const { return m_rules.pictures(); }
    void setPictures(const QList<pf::CodingPtr> &pictures);
    // Without a change notice, for a form that lays itself out afterwards anyway.
    void keepPictures(const QList<pf::CodingPtr> &pictures) { m_rules.setPictures(pictures); }
    void setHost(Host host) { m_host = std::move(host); }
    int itemCount() const { return m_rules.itemCount(); }
    QSizeF gridSize() const { return m_rules.gridSize(); }

    PagingGridView *gridView() const { return m_grid; }
    // Makes the grid in `box` at `origin` the first time, sizes it to the pictures, draws it again.
    void layoutGrid(pf::View *box, const QPointF &origin);

    FormPictureSources *sources() const { return m_sources; }
    void showActionSheetForImagePicker();
    void showImageBrowser(int index);

    int pagingGridViewNumberOfPages(PagingGridView *gridView) override;
    int pagingGridViewNumberOfItems(PagingGridView *gridView, int page) override;
    PagingGridViewItem *pagingGridViewItemAtIndexPath(PagingGridView *gridView, const pf::IndexPath &indexPath) override;
    std::optional<QPointF> pagingGridViewCenterInPageOfItemAtIndexPath(PagingGridView *gridView,
                                                                       const pf::IndexPath &indexPath) override;
    void pagingGridViewDidSelectItemAtIndexPath(PagingGridView *gridView, const pf::IndexPath &indexPath) override;

protected:
    pf::ViewController *form() const { return m_form; }
    // A square cropped here joins the list while there is room; a form with one picture replaces it.
    virtual void takeSquare(const QImage &square);

private:
    pf::ViewController *presenter() const;
    pf::NavigationController *browsingStack() const;

    QPointer<pf::ViewController> m_form;
    std::function<void()> m_willPick;
    std::function<void()> m_changed;
    Host m_host;
    FormPictureRules m_rules;
    FormPictureSources *m_sources;
    QPointer<PagingGridView> m_grid;
};
