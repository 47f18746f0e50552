/*
 * Drives the messages screen for tests: open() builds it through the registry, pushes it and waits
 * for its first list to arrive. A message is then found by its id, either as a cell of the table
 * or as a position in the screen's sections. send() posts a text and waits on a counter that the
 * constructor's observers raise. Both waits compare against a count read before the action, so
 * that reading has to stay ahead of the push or the tap.
 */
#pragma once

#include "ViewControllers/PostDetail/PostDetailTestSupport.h"

#include "Core/API/Uploads/ProductCommentUploadTask.h"
#include "Core/Model/Context/ViewControllerRegistry.h"
#include "Core/Model/ProductComment.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/AlertAnswers.h"
#include "Platform/UI/Controls/AlertView.h"
#include "Platform/UI/TableView.h"
#include "UICommon/Input/JurvanReplyTextView.h"
#include "ViewControllers/Commerce/BuyerProductCommentsTableViewCell.h"
#include "ViewControllers/Commerce/BuyerProductCommentsViewController.h"

namespace productcommentstest {

// The messages of the sample products, the screen pushed over a first screen. Product 8001 has
// 45 messages (ids 8960 down to 8916, ten of them most useful; pages of 20, 20 and 5), 8002 has
// three (8996 most useful by 老街茶客 (2003), 8995 by 溪畔阿明 (2001) liked twice and by the
// reader, 8994 by 绿萝妈妈), 8004 none; 8012 answers with an error envelope.
class ProductCommentsTest : public posttest::DetailPageTest
{
protected:
    using Screen = BuyerProductCommentsViewController;

    // Success and failure raise the same counter, so send() stops waiting whichever way the upload
    // ends.
    ProductCommentsTest()
    {
        auto &center = pf::NotificationCenter::defaultCenter();
        for (const QString &name : {ProductCommentUploadTask::SucceedNotification, ProductCommentUploadTask::FailedNotification})
            center.addObserver(&observer, name, [this](const pf::Notification &) { ++uploadsEnded; });
    }

    // The registry hands over a base pointer, so the cast also checks that the class name leads to
    // this screen. An empty product id skips the wait for a list request; the screen is only left
    // to settle.
    Screen *open(const QString &productId)
    {
        ScreenRequest request;
        request.className = Screen::ClassName;
        request.initializer = ScreenRequest::Initializer::WithProductId;
        request.argument = productId;
        auto *screen = qobject_cast<Screen *>(ViewControllerRegistry::make({request}).release());
        EXPECT_TRUE(screen);
        // Read before the push: requests of a screen opened earlier in the same test must not end
        // the wait.
        const qsizetype asked = listRequests();
        push(screen);
        if (!productId.isEmpty())
            EXPECT_TRUE(waitUntil([&] { return listRequests() > asked && !screen->isRefreshing(); }));
        uitest::settle();
        return screen;
    }

    qsizetype listRequests() { return server.requests().to(QStringLiteral("/api/article/cmt")).size(); }

    static QStringList ids(const ProductCommentList::Comments &comments)
    {
        QStringList found;
        for (const auto &comment : comments)
            found.append(comment->commentId);
        return found;
    }

    static QStringList sectionTitles(Screen *screen)
    {
        QStringList titles;
        for (const auto &section : screen->comments().sections())
            titles.append(section.title);
        return titles;
    }

    // Walks the table row by row and scrolls each one to the middle before asking for its cell, so
    // a message far down is found too. The table is left scrolled to the row found, or to the last
    // one tried.
    BuyerProductCommentsTableViewCell *cellOf(Screen *screen, const QString &commentId)
    {
        pf::TableView *table = screen->tableView();
        for (int section = 0; section < table->numberOfSections(); ++section) {
            for (int row = 0; row < table->numberOfRowsInSection(section); ++row) {
                const pf::IndexPath path(section, row);
                table->scrollToRowAtIndexPath(path, pf::TableView::ScrollPosition::Middle, false);
                uitest::settle();
                auto *cell = qobject_cast<BuyerProductCommentsTableViewCell *>(table->cellForRowAtIndexPath(path));
                if (cell && cell->productComment() && cell->productComment()->commentId == commentId)
                    return cell;
            }
        }
        ADD_FAILURE() << "no row of " << commentId.toStdString();
        return nullptr;
    }

    // Looks in the screen's data, so nothing scrolls. An unknown id gives (-1, -1) without failing
    // the test; the caller has to check.
    pf::IndexPath pathOf(Screen *screen, const QString &commentId)
    {
        const auto sections = screen->comments().sections();
        for (int section = 0; section < sections.size(); ++section)
            for (int row = 0; row < sections.at(section).comments.size(); ++row)
                if (sections.at(section).comments.at(row)->commentId == commentId)
                    return pf::IndexPath(section, row);
        return pf::IndexPath(-1, -1);
    }

    // Types the text and taps the bar's send button, then waits for the task's answer.
    void send(Screen *screen, const QString &text, bool answered = true)
    {
        // Taken before the tap, so an answer that comes at once still counts. With answered false
        // only the settling is waited for.
        const int before = uploadsEnded;
        screen->textView()->setText(text);
        screen->textView()->sendButtonTapped();
        if (answered)
            EXPECT_TRUE(waitUntil([&] { return uploadsEnded > before; }));
        uitest::settle();
    }

    static pf::AlertView *shownAlert() { return uitest::shownAlert(); }

    QObject observer;
    int uploadsEnded = 0;
};

} // namespace productcommentstest
