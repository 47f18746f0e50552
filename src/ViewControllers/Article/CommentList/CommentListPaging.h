#pragma once

// Where the comment list's paging stands: more pages may follow, a further page is on its way,
// or the last page is in. A first page decides afresh; a further page never undoes the end.
// No widgets.
class CommentListPaging
{
public:
    enum class State { MorePages, FetchingMore, NoMore };

    State state() const { return m_state; }
    bool isFetchingMore() const { return m_state == State::FetchingMore; }
    bool isNoMore() const { return m_state == State::NoMore; }
    // The footer takes no pull while a page is on its way or none is left.
    bool isBusy() const { return m_state != State::MorePages; }

    void startFetchingMore();
    // A first page's answer; a failed one (answered false) leaves more to ask for.
    void firstPageEnded(bool answered, bool lastPage);
    void furtherPageEnded(bool answered, bool lastPage);
    void setNoMore() { m_state = State::NoMore; }

private:
    State m_state = State::MorePages;
};
