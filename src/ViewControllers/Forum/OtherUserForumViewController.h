#pragma once

#include "ViewControllers/BaseViewController/FetchTexts.h"
#include "ViewControllers/Forum/ForumPostsViewController.h"

#include <QString>

// One user's forum posts, opened from the user homes (property "userID"), with a back button
// and nothing else in its bar. Registered by class name.
class OtherUserForumViewController : public ForumPostsViewController
{
    Q_OBJECT
    Q_PROPERTY(QString userID READ userID WRITE setUserID)

public:
    explicit OtherUserForumViewController(QObject *parent = nullptr);

    QString userID() const { return m_userID; }
    void setUserID(const QString &userID);

    void navigationLeftButtonTapped();

protected:
    void loadNavigationButtons() override;
    void viewDidLoad() override;
    QString firstPageBusyText() const override { return FetchTexts::Busy; }

private:
    QString m_userID;
};
