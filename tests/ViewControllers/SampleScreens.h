#pragma once

#include "Platform/Foundation/Coding.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewDataSource.h"
#include "Platform/UI/TableViewDelegate.h"
#include "ViewControllers/BaseViewController/JurvanNavigationBarBaseViewController.h"

#include <QPointer>
#include <QVariantList>

#include <memory>

class JurvanClip;

// Test-only stand-ins of the feeds screens, for the frame's screenshots: a column's first page
// of articles from the sample server, each row a picture, a title and a source. With a bar of
// its own when it stands in a tab; without one in the drawer's centre (the container's bar).
class SampleArticleList : public JurvanNavigationBarBaseViewController,
                          public pf::TableViewDataSource,
                          public pf::TableViewDelegate
{
    Q_OBJECT
    Q_PROPERTY(pf::CodingPtr clip WRITE setClipRecord READ clipRecord)
    Q_PROPERTY(QObject *navigationBar READ givenBar WRITE setGivenBar)

public:
    explicit SampleArticleList(bool ownBar);

    std::shared_ptr<JurvanClip> clip() const { return m_clip; }
    void setClip(const std::shared_ptr<JurvanClip> &clip);
    pf::CodingPtr clipRecord() const;
    void setClipRecord(const pf::CodingPtr &clip);
    QObject *givenBar() const { return m_givenBar; }
    void setGivenBar(QObject *bar) { m_givenBar = bar; }
    Q_INVOKABLE void reloadData();
    int rowCount() const { return int(m_articles.size()); }
    // A page asked for and not yet answered.
    bool isLoading() const { return m_loading; }

    pf::Image tabImage() const override;
    pf::Image highlightedTabImage() const override;

    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;

protected:
    void loadView() override;

private:
    bool m_ownBar;
    std::shared_ptr<JurvanClip> m_clip;
    QVariantList m_articles;
    bool m_loading = false;
    QPointer<QObject> m_givenBar;
    QPointer<pf::TableView> m_table;
};
