#pragma once

namespace pf {
class TableView;
class ViewController;
} // namespace pf

// What a page gives the comments and related items it lists (ArticleCommentsSection).
class ArticleCommentsSectionHost
{
public:
    virtual ~ArticleCommentsSectionHost() = default;

    // The page: its view takes the section's toasts, its navigation controller the related
    // articles the reader opens.
    virtual pf::ViewController *commentsSectionPage() = 0;
    // The table the section's rows are in; the section is its data source and delegate.
    virtual pf::TableView *commentsSectionTableView() = 0;
    // The comments or their count changed: the page shows the new count on its comment button.
    virtual void commentsSectionDidChangeComments() = 0;
    // A comment or the more-comments row was tapped: the page opens its comment list.
    virtual void commentsSectionDidSelectComments() = 0;
    // The table scrolled (a native body moves its window along).
    virtual void commentsSectionTableDidScroll() {}
};
