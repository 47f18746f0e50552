/*
 * Checks the two steps that decide what the sheet offers. readerOf() reduces an article and a
 * reader to a role and an ownership flag, and itemsFor() turns that pair into a list of items or
 * into no list at all. Both run on plain model objects, without any view.
 */
#include "ViewControllers/Forum/Secondhand/SecondhandMoreSheet.h"

#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanUser.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Sheet = SecondhandMoreSheet;
using Action = Sheet::Action;

const Sheet::Item kDelete{QStringLiteral("删除"), Action::Delete};
const Sheet::Item kReport{QStringLiteral("举报"), Action::Report};

TEST(SecondhandMoreSheet, OffersItemsByRole)
{
    struct Case
    {
        int role;
        bool ownsPost;
        // nullopt means that there is no list for this role, which is different from an empty
        // list.
        std::optional<QList<Sheet::Item>> items;
    };
    // Ownership changes the result only for role 0, where it puts delete in front of report. Role
    // 1 gets delete alone on either kind of post. The order of the items counts, since whole lists
    // are compared.
    const Case cases[] = {
        {0, false, QList<Sheet::Item>{kReport}},
        {0, true, QList<Sheet::Item>{kDelete, kReport}},
        {1, false, QList<Sheet::Item>{kDelete}},
        {1, true, QList<Sheet::Item>{kDelete}},
        {2, true, std::nullopt},
        {-1, false, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Sheet::itemsFor({c.role, c.ownsPost}), c.items) << c.role << " " << c.ownsPost;
}

// A post is the reader's only when both the author's id and name are, and neither is empty.
TEST(SecondhandMoreSheet, APostIsTheReadersOnlyByIdAndName)
{
    JurvanArticle article;
    article.creator = std::make_shared<JurvanUser>();
    JurvanUser reader;
    reader.role = 0;
    struct Case
    {
        const char *authorId, *authorName, *readerId, *readerName;
        bool owns;
    };
    // The second and third rows agree in just one of the two fields. The last agrees in both, but
    // with empty strings, so a bare comparison would wrongly give ownership.
    const Case cases[] = {
        {"2001", "溪畔阿明", "2001", "溪畔阿明", true},
        {"2001", "别人", "2001", "溪畔阿明", false},
        {"2002", "溪畔阿明", "2001", "溪畔阿明", false},
        {"", "", "", "", false},
    };
    for (const Case &c : cases) {
        article.creator->userId = QString::fromUtf8(c.authorId);
        article.creator->userName = QString::fromUtf8(c.authorName);
        reader.userId = QString::fromUtf8(c.readerId);
        reader.userName = QString::fromUtf8(c.readerName);
        EXPECT_EQ(Sheet::readerOf(article, &reader).ownsPost, c.owns) << c.authorId << c.authorName;
    }

    reader.role = 1;
    EXPECT_EQ(Sheet::readerOf(article, &reader).role, 1);
    // A null reader is treated as role 0 without ownership, for which itemsFor() gives report
    // alone.
    const Sheet::Reader nobody = Sheet::readerOf(article, nullptr);
    EXPECT_EQ(nobody.role, 0);
    EXPECT_FALSE(nobody.ownsPost);
    article.creator.reset();
    EXPECT_FALSE(Sheet::readerOf(article, &reader).ownsPost) << "a post without an author is nobody's";
}

} // namespace
