#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/PageControl.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/Window.h"
#include "UICommon/Emoticons/EmoticonItem.h"
#include "UICommon/Emoticons/JurvanEmoticonBundle.h"
#include "UICommon/Emoticons/JurvanEmoticonManager.h"
#include "UICommon/Emoticons/JurvanEmoticonSelector.h"
#include "UICommon/Emoticons/TypeItemView.h"
#include "UICommon/Scrolling/JurvanSimpleScrollView.h"
#include "UICommon/Scrolling/PagingGridView.h"

#include "UICommon/Emoticons/EmoticonFixtures.h"
#include "UICommon/UICommonTestSupport.h"

using pf::IndexPath;

namespace {

QStringList names(int count)
{
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts << QStringLiteral("e%1").arg(i);
    return texts;
}

QVariantMap filesFor(const QStringList &texts)
{
    QVariantMap files;
    for (const QString &text : texts)
        files.insert(text, "f_" + text);
    return files;
}

class Recorder : public JurvanEmoticonSelectorDelegate
{
public:
    QStringList texts;
    QStringList stickers;
    int backSpaces = 0;

    void emoticonSelectorDidSelectEmoticonText(JurvanEmoticonSelector *, const QString &text) override { texts << text; }
    void emoticonSelectorDidSelectSticker(JurvanEmoticonSelector *, const QString &sticker, const QString &bundlerId,
                                          const QString &stickerDesc) override
    {
        stickers << sticker + " " + bundlerId + " " + stickerDesc;
    }
    void emoticonSelectorDidSelectBackSpace(JurvanEmoticonSelector *) override { ++backSpaces; }
};

class JurvanEmoticonSelectorTest : public ShippedResourcesTest
{
protected:
    // Registers a set written to the fixtures' folder under its name as id.
    std::shared_ptr<JurvanEmoticonBundle> addSet(const QString &name, const QString &type, int texts, int columns,
                                                 int rows, int size = 30)
    {
        const QStringList all = names(texts);
        fixtures.writeBundle(name, EmoticonFixtures::setList(type, all, filesFor(all), all.value(0), columns, rows, size),
                             {"f_e0", "f_e1"});
        auto bundle = std::make_shared<JurvanEmoticonBundle>(name, QDir(fixtures.resources()).filePath(name + ".bundle"));
        bundle->setBundleID(name);
        manager.addEmoticonBundle(bundle);
        return bundle;
    }

    JurvanEmoticonSelector *makeSelector(const QStringList &ids)
    {
        auto *selector = new JurvanEmoticonSelector(QRectF(0, 100, 100, 100), &window);
        selector->setEmoticonManager(&manager);
        selector->setDelegate(&recorder);
        selector->setEmoticonBundleIds(ids);
        pf::LayoutScheduler::flush();
        return selector;
    }

    EmoticonFixtures fixtures;
    JurvanEmoticonManager manager;
    Recorder recorder;
    pf::Window window;
};

} // namespace

TEST_F(JurvanEmoticonSelectorTest, PagesOfASetLeaveRoomForTheDeleteKeyOfStillSets)
{
    const struct {
        const char *type;
        int texts, columns, rows, pages;
    } cases[] = {
        {"png", 40, 7, 3, 2}, {"png", 41, 7, 3, 3}, {"png", 0, 7, 3, 0},
        {"gif", 9, 4, 2, 2},  {"gif", 8, 4, 2, 1},  {"png", 5, 1, 1, 0}, // one cell is only the delete key
        {"gif", 5, 0, 2, 0},
    };
    int n = 0;
    for (const auto &c : cases) {
        const auto set = addSet(QStringLiteral("set%1").arg(n++), c.type, c.texts, c.columns, c.rows);
        EXPECT_EQ(JurvanEmoticonSelector::numberOfPagesInEmoticonBundle(set.get()), c.pages)
            << c.type << " " << c.texts << " in " << c.columns << " × " << c.rows;
    }
    EXPECT_EQ(JurvanEmoticonSelector::numberOfPagesInEmoticonBundle(nullptr), 0);
}

TEST_F(JurvanEmoticonSelectorTest, CellsOfAStillSetPage)
{
    const auto set = addSet("faces", "png", 41, 7, 3);
    // The third page: one emoticon, nineteen empty cells, the delete key.
    EXPECT_EQ(JurvanEmoticonSelector::emoticonTextOfEmoticonBundle(set.get(), IndexPath(2, 0)), "e40");
    EXPECT_TRUE(JurvanEmoticonSelector::emoticonTextOfEmoticonBundle(set.get(), IndexPath(2, 1)).isNull());
    EXPECT_EQ(JurvanEmoticonSelector::emoticonTextOfEmoticonBundle(set.get(), IndexPath(1, 0)), "e20");
    EXPECT_TRUE(JurvanEmoticonSelector::isDeleteKey(set.get(), IndexPath(2, 20)));
    EXPECT_FALSE(JurvanEmoticonSelector::isDeleteKey(set.get(), IndexPath(2, 19)));

    JurvanEmoticonSelector *selector = makeSelector({"faces"});
    EXPECT_EQ(selector->pagingGridViewNumberOfItems(selector->pagingGridView(), 2), 21);
    // Row 1, column 1: 13 + 44 + 15 across, 16 + 46 + 15 down.
    EXPECT_EQ(selector->pagingGridViewCenterInPageOfItemAtIndexPath(selector->pagingGridView(), IndexPath(0, 8)),
              QPointF(72, 77));
    auto *first = static_cast<EmoticonItem *>(selector->pagingGridView()->itemAtIndexPath(IndexPath(0, 0)));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->frame().size(), QSizeF(30, 30));
    EXPECT_FALSE(first->imageView()->image().isNull());
    auto *key = static_cast<EmoticonItem *>(selector->pagingGridView()->itemAtIndexPath(IndexPath(0, 20)));
    EXPECT_FALSE(key->imageView()->image().isNull()) << "the delete key's picture";
    auto *missing = static_cast<EmoticonItem *>(selector->pagingGridView()->itemAtIndexPath(IndexPath(0, 5)));
    EXPECT_TRUE(missing->imageView()->image().isNull()) << "a set without that picture shows nothing";
}

TEST_F(JurvanEmoticonSelectorTest, TapsReportTextsStickersAndTheDeleteKey)
{
    addSet("faces", "png", 41, 7, 3);
    addSet("stickers", "gif", 9, 4, 2, 60);
    JurvanEmoticonSelector *selector = makeSelector({"faces", "stickers"});
    PagingGridView *grid = selector->pagingGridView();
    selector->pagingGridViewDidSelectItemAtIndexPath(grid, IndexPath(1, 3));
    selector->pagingGridViewDidSelectItemAtIndexPath(grid, IndexPath(1, 20));
    selector->pagingGridViewDidSelectItemAtIndexPath(grid, IndexPath(2, 5)); // empty
    EXPECT_EQ(recorder.texts, QStringList({"e23"}));
    EXPECT_EQ(recorder.backSpaces, 1);

    selector->selectTypeAtIndexPath(IndexPath(0, 1));
    selector->pagingGridViewDidSelectItemAtIndexPath(grid, IndexPath(1, 0));
    selector->pagingGridViewDidSelectItemAtIndexPath(grid, IndexPath(1, 7)); // no ninth-plus text
    EXPECT_EQ(recorder.stickers, QStringList({"e8 stickers [e8]"}));
    EXPECT_EQ(recorder.backSpaces, 1) << "sticker pages have no delete key";

    // And by touch: the first face.
    recorder.texts.clear();
    selector->selectTypeAtIndexPath(IndexPath(0, 0));
    uitest::show(window);
    uitest::Finger(window).tap(QPointF(28, 100 + 31));
    EXPECT_EQ(recorder.texts, QStringList({"e0"}));
}

TEST_F(JurvanEmoticonSelectorTest, SwitchingSetsStartsAtTheFirstPage)
{
    addSet("faces", "png", 41, 7, 3);
    addSet("stickers", "gif", 9, 4, 2, 60);
    JurvanEmoticonSelector *selector = makeSelector({"faces", "stickers"});
    EXPECT_EQ(selector->frame(), QRectF(0, 100, 320, 216));
    EXPECT_EQ(selector->pageControl()->numberOfPages(), 3);
    selector->pagingGridView()->setCurrentPageIndex(2);
    EXPECT_EQ(selector->pageControl()->currentPage(), 2);

    selector->selectTypeAtIndexPath(IndexPath(0, 0));
    EXPECT_EQ(selector->pagingGridView()->currentPageIndex(), 2) << "the selected set again: nothing";
    selector->setEmoticonBundleIds({"faces", "stickers"});
    EXPECT_EQ(selector->pagingGridView()->currentPageIndex(), 2) << "an equal list: nothing";

    auto tab = [selector](int row) {
        return qobject_cast<TypeItemView *>(selector->scrollView()->itemForIndexPath(IndexPath(0, row)));
    };
    ASSERT_TRUE(tab(0) && tab(1));
    EXPECT_TRUE(tab(0)->isSelected());
    EXPECT_EQ(tab(0)->backgroundColor(), QColor(250, 250, 250)) << "joined to the pages above";
    selector->selectTypeAtIndexPath(IndexPath(0, 1));
    EXPECT_TRUE(tab(1)->isSelected());
    EXPECT_FALSE(tab(0)->isSelected());
    EXPECT_EQ(selector->pagingGridView()->currentPageIndex(), 0);
    EXPECT_EQ(selector->pageControl()->numberOfPages(), 2);
    EXPECT_EQ(selector->pageControl()->currentPage(), 0);
    EXPECT_EQ(selector->scrollView()->rectForItemAtIndexPath(IndexPath(0, 1)).width(), 60);
}

TEST_F(JurvanEmoticonSelectorTest, AnUnknownSetHasNoIconAndNoPages)
{
    addSet("faces", "png", 20, 7, 3);
    JurvanEmoticonSelector *selector = makeSelector({"nobody", "faces"});
    EXPECT_EQ(selector->pagingGridViewNumberOfPages(selector->pagingGridView()), 0);
    auto *tab = qobject_cast<TypeItemView *>(selector->scrollView()->itemForIndexPath(IndexPath(0, 0)));
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(tab->imageView()->image().isNull());
    EXPECT_FALSE(selector->bundleDefaultImageAtIndexPath(IndexPath(0, 1)).isNull());
}

TEST_F(JurvanEmoticonSelectorTest, SlidesInFromBelowAndBackOut)
{
    pf::View host(QRectF(0, 0, 320, 568));
    auto *selector = new JurvanEmoticonSelector;
    selector->setEmoticonManager(&manager);
    host.addSubview(selector);
    int shown = 0, dismissed = 0;
    selector->showInView(&host, [&] { ++shown; });
    EXPECT_EQ(selector->frame(), QRectF(0, 568 - 216, 320, 216));
    uitest::settle();
    EXPECT_EQ(shown, 1) << "once the slide has finished";
    selector->dismissWithCompletion([&] { ++dismissed; });
    uitest::settle();
    EXPECT_EQ(selector->frame().top(), 568);
    EXPECT_EQ(selector->superview(), &host);
    EXPECT_EQ(dismissed, 1);
}
