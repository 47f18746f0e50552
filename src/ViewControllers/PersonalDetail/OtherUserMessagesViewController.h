#pragma once

#include "ViewControllers/PersonalDetail/MessagesViewController.h"

#include <QString>

// Another user's liked articles (requestType 0) or comments (1), opened from that user's home with
// the row's text as title. The related-to-me list over that user's lists: the same paging, rows
// and cells, without a reply bar; a tap deselects its row, then a liked article opens the article
// page with the record, a comment the page of its article id.
class OtherUserMessagesViewController : public MessagesViewController
{
    Q_OBJECT
    Q_PROPERTY(QString userId READ userId WRITE setUserId)

public:
    static constexpr qreal kLikedSeparatorLeftInset = 10;

    explicit OtherUserMessagesViewController(QObject *parent = nullptr);

    QString userId() const { return m_userId; }
    void setUserId(const QString &userId) { m_userId = userId; }

    void tableViewDidSelectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;

protected:
    std::shared_ptr<WelmRequestOperation> requestPage(const QString &argument, bool first, Answer answer) const override;
    void loadTableView() override;

private:
    QString m_userId;
};
