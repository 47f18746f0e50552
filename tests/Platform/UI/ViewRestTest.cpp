#include "Platform/UI/View.h"
#include "Platform/UI/ViewRest.h"

#include <gtest/gtest.h>

// A view loading a picture of its own keeps its whole tree busy until it says it is done, and
// says what it waits for.
TEST(ViewRestTest, AViewLoadingItsOwnPictureKeepsItsRootBusyUntilDone)
{
    pf::View root;
    auto *holder = new pf::View(&root);
    auto *bubble = new pf::View(holder);
    ASSERT_TRUE(pf::ViewRest::isAtRest(&root));

    pf::ViewRest::setLoading(bubble, QStringLiteral("sticker 7 [笑]"));
    EXPECT_FALSE(pf::ViewRest::isAtRest(&root));
    ASSERT_EQ(pf::ViewRest::busy(&root).size(), 1);
    EXPECT_TRUE(pf::ViewRest::busy(&root).first().startsWith(QStringLiteral("sticker 7 [笑] loading in")));

    pf::ViewRest::setLoading(bubble, {});
    EXPECT_TRUE(pf::ViewRest::isAtRest(&root));
    EXPECT_TRUE(pf::ViewRest::loading(bubble).isEmpty());
}
