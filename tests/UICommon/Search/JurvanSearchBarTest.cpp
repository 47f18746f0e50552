#include "UICommon/Search/JurvanSearchBar.h"

#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/OverlayDialog.h"
#include "Platform/UI/Controls/TextField.h"
#include "UICommon/Search/JurvanSearchBarStyle.h"

#include <gtest/gtest.h>

#include <QLineEdit>

namespace {

TEST(JurvanSearchBarTest, ShownButtonsNarrowTheField)
{
    struct Case
    {
        bool cancel;
        bool search;
        QRectF bar;
    };
    const Case cases[] = {
        {false, false, {0, -0.5, 320, 43}},
        {true, false, {50, -0.5, 270, 43}},
        {false, true, {0, -0.5, 270, 43}},
        {true, true, {50, -0.5, 220, 43}},
    };
    for (const Case &c : cases) {
        JurvanSearchBar bar(QRectF(0, 0, 320, 42));
        bar.setShowsCancelButton(c.cancel);
        bar.setShowsSearchButton(c.search);
        bar.layoutIfNeeded();
        EXPECT_EQ(bar.searchBar()->frame(), c.bar) << c.cancel << c.search;
        EXPECT_EQ(bar.cancelButton()->frame(), QRectF(0, -1, 50, 43));
        EXPECT_EQ(bar.searchButton()->frame(), QRectF(270, -1, 50, 43));
        EXPECT_EQ(bar.cancelButton()->alpha(), c.cancel ? 1 : 0);
    }
}

TEST(JurvanSearchBarTest, StylesColourTheBar)
{
    EXPECT_EQ(JurvanSearchBarStyle::colorForStyle(0), QColor(201, 201, 206));
    EXPECT_EQ(JurvanSearchBarStyle::colorForStyle(1), JurvanSDSkinManager::sharedInstance().getSkinColor("g"));
    EXPECT_EQ(JurvanSearchBarStyle::colorForStyle(2), QColor(237, 235, 236));
    EXPECT_FALSE(JurvanSearchBarStyle::colorForStyle(3).isValid());
    JurvanSearchBar bar(QRectF(0, 0, 320, 44));
    EXPECT_EQ(bar.searchBarStyle(), 0u);
    EXPECT_EQ(bar.backgroundColor(), QColor(201, 201, 206));
    bar.setSearchBarStyle(2);
    EXPECT_EQ(bar.backgroundColor(), QColor(237, 235, 236));
    EXPECT_TRUE(bar.searchBar()->image().isResizable());
}

class Listener : public JurvanSearchBarDelegate
{
public:
    void searchBarCancelButtonClicked(JurvanSearchBar *) override { ++cancels; }
    void searchBarTextDidChange(JurvanSearchBar *, const QString &text) override { texts.append(text); }
    std::optional<bool> searchBarShouldBeginEditing(JurvanSearchBar *) override { return begins; }
    std::optional<bool> searchBarShouldReturn(JurvanSearchBar *) override { return returns; }
    std::optional<bool> searchBarShouldChangeText(JurvanSearchBar *, const pf::TextChange &change) override
    {
        changes.append(change.replacement);
        return true;
    }

    int cancels = 0;
    QStringList texts;
    QStringList changes;
    std::optional<bool> begins;
    std::optional<bool> returns;
};

// What the field reports after a paste.
void paste(JurvanSearchBar &bar, const QString &text)
{
    bar.searchField()->setText(text);
    bar.searchField()->sendActionsForControlEvents(pf::Control::EditingChanged);
}

TEST(JurvanSearchBarTest, ALongTextIsCutAtACharacterBoundaryBeforeTheDelegateHearsIt)
{
    JurvanSearchBar bar(QRectF(0, 0, 320, 44));
    Listener listener;
    bar.setDelegate(&listener);
    paste(bar, QString(120, u'搜'));
    EXPECT_EQ(bar.text().size(), 100);
    ASSERT_EQ(listener.texts.size(), 1);
    EXPECT_EQ(listener.texts.first(), bar.text());

    const QString emoji = QStringLiteral("😀");
    paste(bar, QString(99, u'a') + emoji + emoji);
    EXPECT_EQ(bar.text(), QString(99, u'a')); // never half an emoji
    EXPECT_EQ(listener.texts.last(), bar.text());
    pf::OverlayDialog::dismissAllAsCancelled();
}

TEST(JurvanSearchBarTest, EditingAndReturnFollowTheDelegate)
{
    JurvanSearchBar bar(QRectF(0, 0, 320, 44));
    EXPECT_FALSE(bar.searchField()->becomeFirstResponder()); // no delegate: no editing
    Listener listener;
    bar.setDelegate(&listener);
    EXPECT_FALSE(bar.searchField()->becomeFirstResponder()); // unanswered: no editing
    listener.begins = true;
    EXPECT_TRUE(bar.searchField()->becomeFirstResponder());

    listener.returns = true;
    bar.searchField()->editor()->returnPressed();
    EXPECT_FALSE(bar.isFirstResponder());
    EXPECT_TRUE(listener.changes.isEmpty());
    listener.returns = false;
    bar.searchField()->becomeFirstResponder();
    bar.searchField()->editor()->returnPressed();
    EXPECT_EQ(listener.changes, QStringList({"\n"}));

    bar.cancelButtonTapped();
    EXPECT_EQ(listener.cancels, 1);
    bar.resignFirstResponder();
}

} // namespace
