#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

namespace pf {
class ViewController;
} // namespace pf

class JurvanClip;
class JurvanUser;
class ViewController;

// What the left drawer does with a chosen column, by a table of its own (not the column's screen
// name): feed columns reconfigure the one centre feeds screen and close the drawer; other columns
// open their screen, pushed on the root stack or presented modally, while the drawer stays open;
// some types open nothing here. It writes the enter and leave usage records of columns, and
// carries out the entry routes of push notifications.
class LeftDrawerColumnRouter : public QObject
{
    Q_OBJECT

public:
    explicit LeftDrawerColumnRouter(ViewController *container);

    QString lastLogClipId() const { return m_lastLogClipId; }

    void cellDidSelectedWithClip(const std::shared_ptr<JurvanClip> &clip);
    // The first column, once the start-up feed has arrived: marked seen (silently) and chosen.
    void startupFeedCompleted();
    void pushToPublicViewControllerWithClip(const std::shared_ptr<JurvanClip> &clip);
    void showTask(const QString &taskId);
    // The user's home with its new messages (or coupons), then the drawer toggles a second later.
    void openUserHome(const char *homeOperation);
    pf::ViewController *pushToUserHomeWithUser(const std::shared_ptr<JurvanUser> &user);
    void personalTitleViewTapped();
    void settingsButtonTapped();
    pf::ViewController *presentLoginViewController();

private:
    void writeUsageRecords(const QString &clipId);
    bool openBySub(const std::shared_ptr<JurvanClip> &clip);
    void openByType(const std::shared_ptr<JurvanClip> &clip, qint32 type);
    void openInCentre(const std::shared_ptr<JurvanClip> &clip, qint32 type, bool hasNew);
    void openScanner(const JurvanClip &clip);
    void openShopCreation(const JurvanClip &clip);
    void present(std::unique_ptr<pf::ViewController> screen);
    void push(std::unique_ptr<pf::ViewController> screen);

    QPointer<ViewController> m_container;
    QString m_lastLogClipId;
    bool m_observesFormCreation = false;
};
