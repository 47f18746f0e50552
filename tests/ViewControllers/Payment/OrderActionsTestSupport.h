/*
 * Gives the order screen tests a common fixture: it puts a screen on a navigation stack, counts
 * notifications, reads toasts and alerts, and collects the requests the sample server received. A
 * test signs in, calls count() for the notifications it cares about, pushes the screen and then
 * acts on it. The counts live in the fixture and are filled by callbacks, so they last for one
 * test.
 */
#pragma once

#include "ViewControllers/ArticleDetail/ArticleTestSupport.h"

#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/AlertAnswers.h"
#include "Platform/UI/TableView.h"
#include "UICommon/Tables/JurvanTableViewDataSource.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>

namespace orderacts {

// The seller's and the buyer's order action screens against the sample portal: a navigation
// stack over a plain root, alerts answered by their buttons' titles, and the posts of the
// notifications the screens report with.
class OrderActionsTest : public articletest::ArticleScreenTest
{
protected:
    // The callbacks capture this and write to m_posts, so they are removed before the members go
    // away.
    ~OrderActionsTest() override { pf::NotificationCenter::defaultCenter().removeObserver(&m_observer); }

    template <typename Screen>
    Screen *push(Screen *screen)
    {
        // Every push makes a new stack. The plain root leaves the pushed screen something to go
        // back to.
        stack = new JurvanNavigationController(new pf::ViewController);
        showRoot(stack);
        stack->pushViewController(screen, false);
        // Pushed without animation and settled, so the caller gets a screen that can be read at
        // once.
        uitest::settle();
        return screen;
    }

    // Counts the posts of a notification from now on.
    void count(const QString &name)
    {
        pf::NotificationCenter::defaultCenter().addObserver(&m_observer, name,
                                                            [this, name](const pf::Notification &) { ++m_posts[name]; });
    }
    // Gives 0 for a name that was not counted, so a check for 0 means something only after
    // count().
    int posts(const QString &name) const { return m_posts.value(name); }

    static pf::AlertView *shownAlert() { return uitest::shownAlert(); }
    static ::testing::AssertionResult answerAlert(const QString &buttonTitle) { return uitest::answerAlert(buttonTitle); }
    ::testing::AssertionResult toastShows(const QString &text)
    {
        // Waits for exactly this text; on failure the toast then showing is printed.
        if (waitUntil([&] { return toastText() == text; }))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "toast: " << toastText().toStdString();
    }
    static void tap(pf::Button *button)
    {
        // A failed ASSERT leaves only this function, so the calling test goes on after a null
        // button.
        ASSERT_TRUE(button);
        button->sendActionsForControlEvents(pf::Control::TouchUpInside);
        uitest::settle();
    }

    QList<sample::RecordedRequest> requestsTo(const char *path) { return server.requests().to(QString::fromLatin1(path)); }

    // The texts of the model's rows, section by section.
    static QList<QStringList> rowTexts(const JurvanTableViewDataSource &model)
    {
        // A section without rows still adds an empty list, so the indexes match the model's
        // sections.
        QList<QStringList> sections;
        for (const auto &section : model.dataSource()) {
            QStringList texts;
            for (const auto &row : section->rows)
                texts.append(row->text);
            sections.append(texts);
        }
        return sections;
    }

    template <typename Cell>
    static QList<Cell *> visibleCells(pf::TableView *table)
    {
        QList<Cell *> found;
        // Keeps the table's order. qobject_cast also accepts subclasses of Cell, and callers take
        // the first match with value(0), which is null when there is none.
        for (pf::TableViewCell *cell : table->visibleCells())
            if (auto *typed = qobject_cast<Cell *>(cell))
                found.append(typed);
        return found;
    }

    // Guarded, so it turns null when the stack is deleted and does not dangle.
    QPointer<JurvanNavigationController> stack;

private:
    QObject m_observer;
    QHash<QString, int> m_posts;
};

} // namespace orderacts
