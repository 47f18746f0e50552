/*
 * Checks the arithmetic behind a grid of form pictures: how many tiles there are, which one offers
 * to add a picture, what happens at the limit and how large the grid is. Each test feeds numbered
 * pictures into a FormPictureRules built with a limit and reads the results directly, with no view
 * involved.
 */
#include "Core/Model/JurvanImage.h"
#include "ViewControllers/Shared/FormPictures/FormPictureRules.h"

#include <gtest/gtest.h>

namespace {

QList<pf::CodingPtr> serverPictures(int count)
{
    QList<pf::CodingPtr> pictures;
    for (int i = 0; i < count; ++i) {
        auto image = std::make_shared<JurvanImage>();
        // The index ends the id, so the pictures of one list can be told apart.
        image->imageId = QStringLiteral("form.60.60.0.%1").arg(i);
        pictures.append(image);
    }
    return pictures;
}

} // namespace

TEST(FormPictureRules, TheAddTileFollowsThePicturesWhileThereIsRoom)
{
    using Tap = FormPictureRules::Tap;
    struct Case
    {
        int limit;
        int pictures;
        // Pictures plus one add tile, capped at the limit: 3 of 8 gives 4 tiles, 8 of 8 gives 8.
        int items;
        int addTile; // -1: none
    };
    // Eight: the coupon, product and review forms; one: the shop's picture; nine: the post editor.
    for (const Case c : {Case {8, 0, 1, 0}, Case {8, 3, 4, 3}, Case {8, 7, 8, 7}, Case {8, 8, 8, -1},
                         Case {8, 10, 8, -1}, Case {1, 0, 1, 0}, Case {1, 1, 1, -1}, Case {9, 8, 9, 8},
                         Case {9, 9, 9, -1}}) {
        FormPictureRules rules(c.limit);
        rules.setPictures(serverPictures(c.pictures));
        // With 10 pictures and a limit of 8, all 10 stay in the list though only 8 tiles are
        // shown.
        EXPECT_EQ(rules.pictures().size(), c.pictures) << "a given list is kept whole";
        EXPECT_EQ(rules.itemCount(), c.items) << c.limit << "/" << c.pictures;
        EXPECT_EQ(rules.hasRoom(), c.addTile >= 0) << c.limit << "/" << c.pictures;
        for (int index = 0; index < c.items; ++index)
            EXPECT_EQ(rules.tapAt(index), index == c.addTile ? Tap::OfferSources : Tap::Browse)
                << c.limit << "/" << c.pictures << " tile " << index;
    }
}

TEST(FormPictureRules, PickedPicturesKeepTheirOrderAndStopAtTheLimit)
{
    FormPictureRules rules(3);
    // Built once and reused, so the comparisons below are between the same picture objects.
    const QList<pf::CodingPtr> picked = serverPictures(5);
    for (const pf::CodingPtr &picture : picked.mid(0, 3))
        EXPECT_TRUE(rules.append(picture));
    EXPECT_FALSE(rules.append(picked.at(3))) << "full";
    EXPECT_EQ(rules.pictures(), picked.mid(0, 3));

    rules.takeChoice(picked);
    EXPECT_EQ(rules.pictures(), picked.mid(0, 3)) << "the album's choice is cut to the limit";
    rules.takeChoice({picked.at(4), picked.at(1)});
    EXPECT_EQ(rules.pictures(), (QList<pf::CodingPtr> {picked.at(4), picked.at(1)})) << "and replaces the list";
    // The replacement holds two pictures, which leaves one place free under the limit of 3.
    EXPECT_TRUE(rules.append(picked.at(0)));
    EXPECT_EQ(rules.pictures().last(), picked.at(0));
}

TEST(FormPictureRules, TheTilesStandInRowsOfFour)
{
    struct Case
    {
        int pictures;
        int items;
        qreal height;
    };
    for (const Case c : {Case {0, 1, 60}, Case {3, 4, 60}, Case {4, 5, 135}, Case {8, 9, 210}, Case {9, 9, 210},
                         Case {12, 9, 210}}) {
        FormPictureRules rules(9);
        rules.setPictures(serverPictures(c.pictures));
        EXPECT_EQ(rules.itemCount(), c.items) << c.pictures;
        // Tiles are 60 wide with gaps of 15, so four make 4 * 60 + 3 * 15 = 285, even when only
        // one is shown. Five tiles need two rows, 2 * 60 + 15 = 135, and nine need three, 210.
        EXPECT_EQ(rules.gridSize(), QSizeF(285, c.height)) << c.pictures;
    }
    EXPECT_EQ(FormPictureRules::centerOfItem(0), QPointF(30, 30));
    // Item 5 is in the second column of the second row: 60 + 15 + 30 = 105 both ways.
    EXPECT_EQ(FormPictureRules::centerOfItem(5), QPointF(105, 105));
}
