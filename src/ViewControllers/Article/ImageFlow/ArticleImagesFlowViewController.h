#pragma once

#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewDataSource.h"
#include "Platform/UI/TableViewDelegate.h"
#include "ViewControllers/BaseViewController/JurvanNavigationBarBaseViewController.h"

#include <QPointer>
#include <QSet>

#include <memory>

class JurvanArticle;

namespace pf {
class Notification;
} // namespace pf

// An image article as a grid of square thumbnails, three to a row, under a bar with the title.
// A tap opens the image article page on that picture. The pictures of the rows on screen are
// downloaded ahead into the image cache, each at most once for the life of the page.
class ArticleImagesFlowViewController : public JurvanNavigationBarBaseViewController,
                                        public pf::TableViewDataSource,
                                        public pf::TableViewDelegate
{
    Q_OBJECT

public:
    static constexpr qreal kRowHeight = 105;
    static constexpr int kPrefetchWidth = 300;

    explicit ArticleImagesFlowViewController(QObject *parent = nullptr);
    ~ArticleImagesFlowViewController() override;

    std::shared_ptr<JurvanArticle> article() const { return m_article; }
    void setArticle(const std::shared_ptr<JurvanArticle> &article);
    pf::TableView *tableView() const { return m_tableView; }
    const QSet<int> &imageOperations() const { return m_imageOperations; }

    static int numberOfRows(int imageCount);
    void didSelectImageAtIndex(int index);

    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    QStringList imageIds() const;
    void prefetchImagesForTableView(pf::TableView *tableView);
    void downloadImageIfNeededForIndex(int index);
    void didSelectImage(const pf::Notification &notification);

    std::shared_ptr<JurvanArticle> m_article;
    QPointer<pf::TableView> m_tableView;
    QSet<int> m_imageOperations;
};
