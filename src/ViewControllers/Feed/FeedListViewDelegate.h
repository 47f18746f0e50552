#pragma once

#include <QString>

#include <memory>

class JurvanArticle;
class JurvanClip;

namespace pf {
class View;
class ViewController;
} // namespace pf

// What the feed screen does for its content controller: opens articles, loads pages on request
// and hosts the column search. GUI thread.
class FeedListViewDelegate
{
public:
    virtual ~FeedListViewDelegate() = default;

    virtual void didSelectArticle(const std::shared_ptr<JurvanArticle> &article) = 0;
    // The user pulled to refresh.
    virtual void willRefreshData() = 0;
    // The user reached the end.
    virtual void willLoadMore() = 0;
    // The column searched by the column search bar; null without a column.
    virtual QString clipId() const = 0;
    // The view over which a column search expands.
    virtual pf::View *parentControllerView() = 0;
    virtual void viewControllerWillBeginEdit(pf::ViewController *controller) = 0;
    virtual void viewControllerWillCancelSearch(pf::ViewController *controller) = 0;

    // What the content controllers read of the screen.
    virtual std::shared_ptr<JurvanClip> clip() const = 0;
    virtual int sourceType() const = 0;
    // The selected tag's paging cursor while a tag feed shows ("-1" once it ended); null otherwise.
    virtual QString tagNext() const { return {}; }
};
