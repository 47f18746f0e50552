/*
 * Base for tests of pages that live on a navigation stack. The constructor shows the stack, after
 * which a test fetches a post by its id, pushes the page under test and reads the titles of an
 * action sheet. Pushes are unanimated and followed by uitest::settle, so a test can inspect the
 * page as soon as push returns.
 */
#pragma once

#include "ViewControllers/ArticleDetail/ArticleTestSupport.h"

#include "Core/Model/Support/CodingList.h"
#include "Core/API/Feeds/JurvanSDLibraryPosts.h"
#include "Core/Model/JurvanPost.h"
#include "Platform/UI/AlertAnswers.h"
#include "Platform/UI/Controls/ActionSheet.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/Window.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"

#include <QPointer>

namespace posttest {

// The detail pages against the sample portal, pushed on a stack over a first screen.
class DetailPageTest : public articletest::ArticleScreenTest
{
protected:
    DetailPageTest()
    {
        m_stack = new JurvanNavigationController(new pf::ViewController);
        showRoot(m_stack);
        uitest::settle();
    }

    // Returns the pointer in its own type, which spares the caller a cast.
    template <class Page> Page *push(Page *page)
    {
        m_stack->pushViewController(page, false);
        uitest::settle();
        return page;
    }
    pf::NavigationController *stack() const { return m_stack; }
    // Lets a test name the top screen without including its header; an empty stack gives an empty
    // string.
    QString topClassName() const
    {
        pf::ViewController *top = m_stack->topViewController();
        return top ? QString::fromUtf8(top->metaObject()->className()) : QString();
    }

    // A post of the sample forum's first page, its author's name filled in.
    std::shared_ptr<JurvanPost> forumPost(const QString &postId)
    {
        // Filled by the callback through a reference, hence the wait before it is read. If no
        // answer comes, the list below is empty and the function ends in a recorded failure and a
        // null pointer, which callers should check.
        QVariantMap result;
        JurvanSDLibraryPosts::getContribListWithOffset(QString(), QString(), QString(), QString(),
                                                        [&](const QVariantMap &answer) { result = answer; });
        EXPECT_TRUE(waitUntil([&] { return !result.isEmpty(); }));
        for (const auto &post : CodingList::fromVariant<JurvanPost>(result.value(QStringLiteral("data"))).value_or(
                 QList<std::shared_ptr<JurvanPost>>())) {
            if (post->postId == postId)
                return post;
        }
        ADD_FAILURE() << "no post " << postId.toStdString();
        return nullptr;
    }

    // Takes the last sheet found when the window holds several, and null when it holds none.
    static pf::ActionSheet *shownSheet()
    {
        const auto sheets = pf::Window::keyWindow()->findChildren<pf::ActionSheet *>();
        return sheets.isEmpty() ? nullptr : sheets.last();
    }
    // A null sheet yields an empty list, so "no menu" can be compared like any other set of
    // titles.
    static QStringList titlesOf(const pf::ActionSheet *sheet)
    {
        QStringList titles;
        for (int i = 0; sheet && i < sheet->numberOfButtons(); ++i)
            titles.append(sheet->buttonTitle(i));
        return titles;
    }

private:
    pf::NavigationController *m_stack = nullptr;
};

} // namespace posttest
