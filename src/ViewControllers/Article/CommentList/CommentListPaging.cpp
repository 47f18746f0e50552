/*
 * Moves the paging state between requests: starting a further page and its answer both leave
 * NoMore alone, so only firstPageEnded can reopen paging.
 */
#include "ViewControllers/Article/CommentList/CommentListPaging.h"

void CommentListPaging::startFetchingMore()
{
    if (m_state != State::NoMore)
        m_state = State::FetchingMore;
}

void CommentListPaging::firstPageEnded(bool answered, bool lastPage)
{
    m_state = answered && lastPage ? State::NoMore : State::MorePages;
}

void CommentListPaging::furtherPageEnded(bool answered, bool lastPage)
{
    if (m_state != State::NoMore)
        m_state = answered && lastPage ? State::NoMore : State::MorePages;
}
