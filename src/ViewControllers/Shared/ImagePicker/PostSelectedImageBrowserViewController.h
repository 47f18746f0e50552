#pragma once

#include "Platform/Foundation/Coding.h"
#include "Platform/UI/Images/Image.h"
#include "Platform/UI/ScrollViewDelegate.h"
#include "Platform/UI/ViewController.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/ScrollView.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <memory>
#include <variant>

namespace pf {
class ImageView;
} // namespace pf

// Posted after every deletion, with the browser as object and no user info.
inline const QString SelectedImageDeletedNotification = QStringLiteral("SelectedImageDeletedNotification");

// The full-screen browser of the pictures an editor has picked: one page per picture on grey,
// the position "n/count" in a dark band at the top, and "删除照片" in a dark band at the bottom,
// which takes the picture shown out of the editor's own list at once (the list is shared, not
// copied) and posts SelectedImageDeletedNotification. A tap on a picture, or deleting the last
// one, closes the browser. Three image views serve every page (page i in view i mod 3).
class PostSelectedImageBrowserViewController : public pf::ViewController, public pf::ScrollViewDelegate
{
    Q_OBJECT

public:
    // A picked picture: a picture in memory, an address, a server image id, or a record (a
    // draft image or a server image).
    using ImageAsset = std::variant<pf::Image, QUrl, QString, pf::CodingPtr>;
    using ImageAssets = std::shared_ptr<QList<ImageAsset>>;

    static constexpr qreal kBandHeight = 44;
    static constexpr qreal kIndexWidth = 80;
    static inline const QString DeleteTitle = QStringLiteral("删除照片");

    explicit PostSelectedImageBrowserViewController(QObject *parent = nullptr);
    ~PostSelectedImageBrowserViewController() override;

    // The caller's list, shared: deletions change it in place.
    const ImageAssets &imageAssets() const { return m_imageAssets; }
    void setImageAssets(ImageAssets assets) { m_imageAssets = std::move(assets); }
    qint64 currentImageIndex() const { return m_currentImageIndex; }
    void setCurrentImageIndex(qint64 index) { m_currentImageIndex = index; }

    pf::Label *indexLabel() const { return m_indexLabel; }
    pf::ScrollView *scrollView() const { return m_scrollView; }
    const QList<pf::ImageView *> &imageViews() const { return m_imageViews; }

    // The button "删除照片": no question asked. With nothing to delete nothing happens.
    void deleteImageAtIndex();
    void loadImageIndex(qint64 index);
    void popBack();

    void scrollViewDidScroll(pf::ScrollView *scrollView) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    qint64 count() const { return m_imageAssets ? m_imageAssets->size() : 0; }
    void showAsset(pf::ImageView *view, const ImageAsset &asset);
    void updateIndexLabel();
    void scrollToCurrentPage();

    QPointer<pf::Label> m_indexLabel;
    QPointer<pf::ScrollView> m_scrollView;
    QList<pf::ImageView *> m_imageViews;
    ImageAssets m_imageAssets;
    qint64 m_currentImageIndex = 0;
};
