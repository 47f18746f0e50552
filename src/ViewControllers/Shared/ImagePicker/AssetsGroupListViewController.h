#pragma once

#include "Platform/Device/PhotoLibrary.h"
#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/TableViewDataSource.h"
#include "Platform/UI/TableViewDelegate.h"
#include "Platform/UI/ViewController.h"
#include "ViewControllers/Shared/ImagePicker/AssetsGroupListViewControllerDelegate.h"
#include "ViewControllers/Shared/ImagePicker/JVSDImagePickerViewControllerDelegate.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/Controls/Label.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"

#include <QPointer>


// The album list of the multi-image picker, titled "相册": one row per album of the photo
// library, the camera roll first. The first album's grid opens at once when the albums are
// known; going back from a grid shows this list, from which another album opens. The selection
// goes from grid to grid. "关闭" ends the pick with the selection as it stood when the user last
// came back from a grid (the images given at the start before that). A library that cannot be
// read shows no albums and opens no grid.
class AssetsGroupListViewController : public pf::ViewController,
                                      public pf::TableViewDataSource,
                                      public pf::TableViewDelegate,
                                      public JVSDImagePickerViewControllerDelegate
{
    Q_OBJECT

public:
    static inline const QString Title = QStringLiteral("相册");
    static constexpr qreal kRowHeight = 57;

    explicit AssetsGroupListViewController(quint64 maxSelectCount = 9, QObject *parent = nullptr);
    ~AssetsGroupListViewController() override;

    bool didSelectFirstGroup() const { return m_didSelectFirstGroup; }
    const QList<pf::CodingPtr> &lastSelectedDraftImages() const { return m_lastSelectedDraftImages; }
    void setLastSelectedDraftImages(const QList<pf::CodingPtr> &images) { m_lastSelectedDraftImages = images; }
    AssetsGroupListViewControllerDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(AssetsGroupListViewControllerDelegate *delegate) { m_delegate = delegate; }
    JVNavigationBar *navigationBar() const { return m_navigationBar; }
    pf::TableView *tableView() const { return m_tableView; }
    // "没有照片", shown when the library has no album.
    pf::Label *emptyLabel() const { return m_emptyLabel; }
    std::shared_ptr<const pf::PhotoAlbum> lastSelectedGroup() const { return m_lastSelectedGroup; }
    const pf::PhotoLibrary::AlbumList &groups() const { return m_groups; }
    quint64 maxSelectImageCount() const { return m_maxSelectImageCount; }
    // Whether the album enumeration has ended (with albums or without).
    bool hasLoadedGroups() const { return m_loadedGroups; }

    // "关闭".
    void navigationLeftButtonTapped();
    void openGroup(const std::shared_ptr<const pf::PhotoAlbum> &album, bool animated);

    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    void imagePickerViewControllerPopBackWithImages(JVSDImagePickerViewController *picker,
                                                   const QList<pf::CodingPtr> &images) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    void albumsArrived(const pf::PhotoLibrary::AlbumList &albums, const std::optional<pf::Error> &error);
    void imagePickerViewDidSelecteImage(const QList<pf::CodingPtr> &images);
    static bool isCameraRoll(const pf::PhotoAlbum &album);

    bool m_didSelectFirstGroup = false;
    bool m_loadedGroups = false;
    QList<pf::CodingPtr> m_lastSelectedDraftImages;
    pf::DelegatePointer<AssetsGroupListViewControllerDelegate> m_delegate;
    QPointer<JVNavigationBar> m_navigationBar;
    QPointer<pf::TableView> m_tableView;
    QPointer<pf::Label> m_emptyLabel;
    std::shared_ptr<const pf::PhotoAlbum> m_lastSelectedGroup;
    pf::PhotoLibrary::AlbumList m_groups;
    quint64 m_maxSelectImageCount;
};
