#include "Platform/UI/Controls/Pasteboard.h"

#include <gtest/gtest.h>

using pf::Pasteboard;

TEST(Pasteboard, HoldsTextImageAndUrl)
{
    Pasteboard &board = Pasteboard::general();
    board.setString(QStringLiteral("优惠码 A1B2"));
    EXPECT_EQ(board.string(), QStringLiteral("优惠码 A1B2"));
    EXPECT_TRUE(board.url().isEmpty());

    board.setUrl(QUrl("http://example.org/a"));
    EXPECT_EQ(board.url(), QUrl("http://example.org/a"));

    QImage bitmap(4, 3, QImage::Format_ARGB32);
    bitmap.fill(Qt::green);
    board.setImage(bitmap);
    EXPECT_EQ(board.image().size(), QSizeF(4, 3));
}
