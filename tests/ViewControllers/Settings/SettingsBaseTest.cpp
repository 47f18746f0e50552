#include "ViewControllers/Share/ShareTestSupport.h"

#include "Core/Config/PerAppSettings.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/Switch.h"
#include "Platform/UI/TableView.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/Settings/SettingsSuperViewController.h"
#include "ViewControllers/Shared/SettingsRows/JVSDFontSizeView.h"
#include "ViewControllers/Shared/SettingsRows/JVSDSettingsViewCell.h"
#include "ViewControllers/Shared/SettingsRows/SettingsViewSectionView.h"

namespace {

class SettingsBaseTest : public sharetest::ShareTest
{
protected:
    QColor skin(const char *key) const { return JurvanSDSkinManager::sharedInstance().getSkinColor(QString::fromLatin1(key)); }
};

// A settings screen with one section of switch rows.
class SwitchesScreen : public SettingsSuperViewController
{
public:
    int tableViewNumberOfRowsInSection(pf::TableView *, int) override { return 2; }
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *, const pf::IndexPath &indexPath) override
    {
        auto *cell = new JVSDSettingsViewCell(indexPath.row() == 0 ? JVSDSettingsViewCell::Default : JVSDSettingsViewCell::Subtitle,
                                              QStringLiteral("row"));
        cell->titleLabel()->setText(indexPath.row() == 0 ? QStringLiteral("声音") : QStringLiteral("震动"));
        if (cell->subtitleLabel())
            cell->subtitleLabel()->setText(QStringLiteral("收到消息时震动"));
        cell->setAccessoryKind(JVSDSettingsViewCell::SwitchAccessory);
        return cell;
    }
    pf::View *tableViewViewForHeaderInSection(pf::TableView *, int) override
    {
        SettingsViewSectionView *header = defaultSectionView();
        header->titleLabel()->setText(QStringLiteral("新消息通知"));
        return header;
    }

protected:
    void viewDidLoad() override
    {
        SettingsSuperViewController::viewDidLoad();
        setNavigationBarTitle(QStringLiteral("通知设置"));
        setNavigationLeftButtonToBackButton();
    }
};

} // namespace

TEST_F(SettingsBaseTest, CellAccessoriesAndHeights)
{
    const struct {
        int kind;
        pf::TableViewCell::AccessoryType type;
        bool hasView;
    } cases[] = {{1, pf::TableViewCell::AccessoryType::DisclosureIndicator, false},
                 {3, pf::TableViewCell::AccessoryType::Checkmark, false},
                 {2, pf::TableViewCell::AccessoryType::None, false},
                 {4, pf::TableViewCell::AccessoryType::None, false},
                 {99, pf::TableViewCell::AccessoryType::None, true},
                 {100, pf::TableViewCell::AccessoryType::None, true},
                 {101, pf::TableViewCell::AccessoryType::None, true},
                 {102, pf::TableViewCell::AccessoryType::None, true}};
    for (const auto &c : cases) {
        JVSDSettingsViewCell cell(JVSDSettingsViewCell::Default, QStringLiteral("r"));
        cell.setAccessoryKind(99);
        cell.setAccessoryKind(c.kind);
        EXPECT_EQ(cell.accessoryType(), c.type) << c.kind;
        EXPECT_EQ(cell.accessoryView() != nullptr, c.hasView) << c.kind;
    }
    for (int style : {0, 1, 2, 7})
        EXPECT_EQ(JVSDSettingsViewCell::heightForCellStyle(style), 45);
    EXPECT_EQ(JVSDSettingsViewCell::heightForCellStyle(3), 65);
    JVSDSettingsViewCell odd(7, QStringLiteral("r"));
    EXPECT_FALSE(odd.subtitleLabel());
    EXPECT_FALSE(odd.iconView());
    JVSDSettingsViewCell icon(JVSDSettingsViewCell::IconSubtitle, QStringLiteral("r"));
    ASSERT_TRUE(icon.iconView());
    EXPECT_TRUE(icon.subtitleLabel());
}

TEST_F(SettingsBaseTest, OnlyTheUsersSwitchChangeIsPosted)
{
    JVSDSettingsViewCell cell(JVSDSettingsViewCell::Default, QStringLiteral("r"));
    cell.setAccessoryKind(JVSDSettingsViewCell::SwitchAccessory);
    QList<QObject *> heard;
    QObject observer;
    pf::NotificationCenter::defaultCenter().addObserver(&observer, JVSDSettingsViewCellDidSwitch, [&](const pf::Notification &note) {
        heard << note.object().value<QObject *>();
    });
    cell.switcher()->setOn(true);
    EXPECT_TRUE(heard.isEmpty());
    cell.switcher()->sendActionsForControlEvents(pf::Control::ValueChanged);
    EXPECT_EQ(heard, QList<QObject *> {&cell});
}

TEST_F(SettingsBaseTest, FontSizeChooserMapsAndStores)
{
    const QList<QPair<qint64, int>> toTag {{14, 0}, {15, 1}, {19, 1}, {20, 2}, {12, 1}, {30, 1}};
    for (const auto &[size, tag] : toTag)
        EXPECT_EQ(JVSDFontSizeView::fontSizeToTag(size), tag) << size;
    EXPECT_EQ(JVSDFontSizeView::tagToFontSize(0), 14);
    EXPECT_EQ(JVSDFontSizeView::tagToFontSize(2), 20);
    EXPECT_EQ(JVSDFontSizeView::tagToFontSize(7), 16);

    JVSDFontSizeView chooser(QRectF(0, 0, 185, 35));
    chooser.setFontSize(14);
    EXPECT_EQ(chooser.buttons().at(0)->titleColor(pf::Control::Normal), skin("a"));
    chooser.fontSizeButtonTapped(chooser.buttons().at(2));
    EXPECT_EQ(PerAppSettings::articleFontSize(), 20);
    EXPECT_EQ(chooser.fontSize(), 14);
    EXPECT_EQ(chooser.buttons().at(2)->titleColor(pf::Control::Normal), skin("a"));
    EXPECT_EQ(chooser.buttons().at(0)->titleColor(pf::Control::Normal), skin("c"));
}

TEST_F(SettingsBaseTest, ScreenBuildsTheBarAndTheGroupedTable)
{
    SwitchesScreen early;
    early.setNavigationBarTitle(QStringLiteral("早"));
    EXPECT_FALSE(early.navigationBar());

    auto *settings = new SwitchesScreen;
    window().rootViewController()->presentViewController(settings, false);
    uitest::settle();
    EXPECT_EQ(settings->navigationBar()->title(), QStringLiteral("通知设置"));
    EXPECT_EQ(settings->tableView()->frame(), QRectF(0, 64, 320, settings->view()->bounds().height() - 64));
    EXPECT_GT(SettingsViewSectionView::heightWithString(QString(60, QChar(u'字')), pf::Font::boldSystem(14)),
              SettingsViewSectionView::heightWithString(QStringLiteral("一行"), pf::Font::boldSystem(14)));
    shoot(QStringLiteral("settings_base_switches.png"));
}
