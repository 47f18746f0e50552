#pragma once

#include "Platform/Device/PhotoAlbum.h"
#include "Platform/Foundation/Coding.h"
#include "Platform/Foundation/Notification.h"
#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/TableViewDataSource.h"
#include "Platform/UI/TableViewDelegate.h"
#include "Platform/UI/ViewController.h"
#include "ViewControllers/Shared/ImagePicker/JVSDImagePickerCell.h"
#include "ViewControllers/Shared/ImagePicker/JVSDImagePickerViewControllerDelegate.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/TableView.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

namespace pf {
class ImageView;
} // namespace pf


// Posted by the grid's "确定" with the selection (a QList<pf::CodingPtr>) as object.
inline const QString ImagePickerViewDidSelecteImageNotification = QStringLiteral("Notification_ImagePickerViewDidSelecteImage");

// The working screen of the multi-image picker: the photos of one album, four to a row and
// newest first, and below them a strip of the selection (the images handed in, then the photos
// tapped, in order). Tapping a photo selects or unselects it, up to the limit; tapping a
// thumbnail of the strip opens the preview. "确定" (or "确定(n)") ends the pick by
// notification; the back arrow returns the selection to the album list. Rows are built the
// first time they are shown; photos are decoded small, off the GUI thread.
class JVSDImagePickerViewController : public pf::ViewController,
                                      public pf::TableViewDataSource,
                                      public pf::TableViewDelegate
{
    Q_OBJECT

public:
    static constexpr qreal kStripHeight = 96;
    static constexpr qreal kThumbnailSide = 76;
    static constexpr qreal kThumbnailPitch = 86;
    static constexpr qreal kThumbnailInset = 10;
    static constexpr int kFirstThumbnailTag = 10;
    static inline const QString LimitReachedText = QStringLiteral("已到图片数量上限");

    explicit JVSDImagePickerViewController(quint64 maxSelectCount = 9, QObject *parent = nullptr);
    ~JVSDImagePickerViewController() override;

    quint64 maxSelectImageCount() const { return m_maxSelectImageCount; }
    void setMaxSelectImageCount(quint64 count) { m_maxSelectImageCount = count; }
    std::shared_ptr<const pf::PhotoAlbum> assetsGroup() const { return m_assetsGroup; }
    void setAssetsGroup(std::shared_ptr<const pf::PhotoAlbum> album) { m_assetsGroup = std::move(album); }
    const QList<pf::CodingPtr> &lastSelectedDraftImages() const { return m_lastSelectedDraftImages; }
    void setLastSelectedDraftImages(const QList<pf::CodingPtr> &images) { m_lastSelectedDraftImages = images; }
    QString returnButtonTitle() const { return m_returnButtonTitle; }
    void setReturnButtonTitle(const QString &title) { m_returnButtonTitle = title; }
    JVSDImagePickerViewControllerDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(JVSDImagePickerViewControllerDelegate *delegate) { m_delegate = delegate; }

    const QList<pf::CodingPtr> &selectedDraftImages() const { return m_selectedDraftImages; }
    JVNavigationBar *navigationBar() const { return m_navigationBar; }
    pf::TableView *tableView() const { return m_tableView; }
    pf::ScrollView *scrollView() const { return m_scrollView; }
    // "没有照片", shown over an album without photos.
    pf::Label *emptyLabel() const { return m_emptyLabel; }
    // Keys (photo addresses, server image ids) of the selection, each with its grid position
    // once met here.
    const QHash<QString, QVariant> &selectedAssetURLs() const { return m_selectedAssetURLs; }

    // The photos of a row, newest first; built on first use; none past the album.
    std::optional<QList<JVSDImagePickerCell::Item>> draftImagesForIndexPath(const pf::IndexPath &indexPath);
    void navigationLeftButtonTapped();
    void navigationRightButtonTapped();
    void previewImageViewTapped(int tag);
    void reloadScrollView();
    void addSelectedImage(const pf::CodingPtr &image);
    void reloadNavigationRightButtonTitle();
    // Takes the image of a thumbnail out of the selection and unmarks its photo; the strip and
    // the title are the caller's.
    void removeSelectedAssetForImageView(int tag);

    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    void tableViewWillDisplayCell(pf::TableView *tableView, pf::TableViewCell *cell, const pf::IndexPath &indexPath) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void loadNavigationBar();
    void loadTableView();
    void loadScrollView();
    void addObservers();
    void removeObservers();
    void imagePickerCellTappedImage(const pf::Notification &notification);
    void unselect(JVSDImagePickerCell *cell, int slot, int position, const JVSDImagePickerCell::Item &item);
    void select(JVSDImagePickerCell *cell, int slot, int position, const JVSDImagePickerCell::Item &item);
    pf::ImageView *newThumbnail(int index);
    void scrollToEndOfSelection();
    void unmarkPosition(int position);
    static QString keyOf(const pf::CodingPtr &image);
    int numberOfPhotos() const;

    QList<pf::CodingPtr> m_selectedDraftImages;
    bool m_addedObserver = false;
    QList<pf::CodingPtr> m_lastSelectedDraftImages;
    std::shared_ptr<const pf::PhotoAlbum> m_assetsGroup;
    QString m_returnButtonTitle;
    pf::DelegatePointer<JVSDImagePickerViewControllerDelegate> m_delegate;
    QPointer<JVNavigationBar> m_navigationBar;
    QPointer<pf::TableView> m_tableView;
    QPointer<pf::ScrollView> m_scrollView;
    QPointer<pf::Label> m_emptyLabel;
    QList<std::optional<QList<JVSDImagePickerCell::Item>>> m_data;
    QHash<QString, QVariant> m_selectedAssetURLs;
    quint64 m_maxSelectImageCount;
};
