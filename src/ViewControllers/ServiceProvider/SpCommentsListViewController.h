#pragma once

#include "Platform/Foundation/Coding.h"
#include "ViewControllers/Forum/FloorComments/FloorCommentsListViewController.h"

#include <QString>

#include <memory>

class JurvanServiceProvider;

// Posted with the stored comment as object each time the user's comment or reply on a service
// provider has been stored.
inline const QString SpCommentsListViewControllerDidCommentNotification =
    QStringLiteral("SpCommentsListViewControllerDidCommentNotification");

// The comments of one service provider ("评论"): the server's comments on the "article" whose id
// is the provider's `spId`. Text and picture comments go out as type 2, voice clips as type 1;
// a provider without comments says "没有回帖" under a line. Registered Plain, the provider in
// `serviceProvider` (or as the request's record). GUI thread.
class SpCommentsListViewController : public FloorCommentsListViewController
{
    Q_OBJECT
    Q_PROPERTY(pf::CodingPtr serviceProvider READ serviceProviderRecord WRITE setServiceProviderRecord)

public:
    static inline const QString ClassName = QStringLiteral("SpCommentsListViewController");

    explicit SpCommentsListViewController(QObject *parent = nullptr);
    // initWithServiceProvider:
    explicit SpCommentsListViewController(const std::shared_ptr<JurvanServiceProvider> &serviceProvider,
                                          QObject *parent = nullptr);

    const std::shared_ptr<JurvanServiceProvider> &serviceProvider() const { return m_serviceProvider; }
    pf::CodingPtr serviceProviderRecord() const;
    void setServiceProviderRecord(const pf::CodingPtr &record);

protected:
    QString subjectId() const override;

private:
    std::shared_ptr<JurvanServiceProvider> m_serviceProvider;
};
