#pragma once

class AlbumPaginatorView;
class TapDetectedImageView;

// What an album's pager tells its album: paging has begun, a page came to rest, and (optionally
// heard) a page view was just given its picture, placed unzoomed over the pager's bounds, so
// that the album may fit the picture's box.
class AlbumPaginatorViewDelegate
{
public:
    virtual ~AlbumPaginatorViewDelegate() = default;
    virtual void paginatorViewWillBeginPaging(AlbumPaginatorView *paginatorView) = 0;
    virtual void paginatorViewDidChangePage(AlbumPaginatorView *paginatorView, int pageIndex) = 0;
    virtual void paginatorViewDidPreparePage(AlbumPaginatorView *paginatorView, TapDetectedImageView *page, int pageIndex)
    {
        (void)paginatorView;
        (void)page;
        (void)pageIndex;
    }
};
