#pragma once

class AlbumPaginatorView;

// What an album's pager tells its album: paging has begun, a page came to rest.
class AlbumPaginatorViewDelegate
{
public:
    virtual ~AlbumPaginatorViewDelegate() = default;
    virtual void paginatorViewWillBeginPaging(AlbumPaginatorView *paginatorView) = 0;
    virtual void paginatorViewDidChangePage(AlbumPaginatorView *paginatorView, int pageIndex) = 0;
};
