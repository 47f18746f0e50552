/*
 * Builds a static page once, when the view loads: an icon, a centred version line and a wrapped
 * about text, each placed from the bottom edge of the one above it. The base class's table is
 * hidden, and its data source answers with no rows. Both labels come from makeLabel with their
 * text already set, because their heights are measured from that text before the frames are set.
 */
#include "ViewControllers/Settings/AboutUsViewController.h"

#include "Core/Config/BuildSettings.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Core/Skins/UIImageThemes.h"
#include "Core/Utilities/UtilHelper.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/TableView.h"
#include "ViewControllers/BaseViewController/FrameMetrics.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"

#include <limits>

namespace {
constexpr qreal kIconSide = 100;
constexpr qreal kIconBelowBar = 25;
} // namespace

// A portal id takes precedence over the app id: with portal id "12" the line ends in " - 12"
// whatever the app id is. Both values go into one arg() call, so a "%2" inside the version text
// would not be taken for a placeholder.
QString AboutUsViewController::versionLine()
{
    const QString portalId = BuildSettings::portalId();
    const QString id = portalId.isEmpty() ? WelmAppInfoManager::defaultManager().appId() : portalId;
    return QStringLiteral("v %1 - %2").arg(UtilHelper::versionAndBuildString(), id);
}

void AboutUsViewController::viewDidLoad()
{
    SettingsSuperViewController::viewDidLoad();
    initSubviews();
    setNavigationBarTitle(QStringLiteral("关于") + UtilHelper::currentAppSoftName());
    setNavigationLeftButtonToBackButton();
    tableView()->setHidden(true);
}

pf::Label *AboutUsViewController::makeLabel(const QString &text)
{
    auto *label = new pf::Label(view());
    label->setBackgroundColor(Qt::transparent);
    label->setFont(pf::Font::system(16));
    label->setShadowColor(Qt::white);
    label->setShadowOffset(QSizeF(0, 1));
    label->setTextColor(kTextGrey);
    label->setText(text);
    return label;
}

void AboutUsViewController::initSubviews()
{
    // On a screen 320 wide the icon starts at x = (320 - 100) / 2 = 110.
    const qreal width = pf::Screen::main().applicationFrame().width();
    m_imageView = new pf::ImageView(QRectF((width - kIconSide) / 2, FrameMetrics::kNavigationBarHeight + kIconBelowBar,
                                           kIconSide, kIconSide), view());
    m_imageView->setImage(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("Icon")));

    m_versionLabel = makeLabel(versionLine());
    m_versionLabel->setTextAlignment(pf::TextAlignment::Center);
    const qreal versionHeight = m_versionLabel->sizeThatFits(QSizeF(width, 0)).height();
    m_versionLabel->setFrame(QRectF(0, m_imageView->frame().bottom() + 21, width, versionHeight));

    m_abstractLabel = makeLabel(WelmAppInfoManager::defaultManager().appAbout());
    m_abstractLabel->setNumberOfLines(0);
    m_abstractLabel->setLineBreakMode(pf::LineBreakMode::CharWrap);
    m_abstractLabel->setTextAlignment(pf::TextAlignment::Left);
    // Leaves 25 on each side: a width of 320 gives a text 270 wide, from x = 25 to 295.
    const qreal textWidth = width - 50;
    // An empty text gets height 0 without being measured. Otherwise the height limit is unbounded,
    // so a long text is not cut off.
    const qreal textHeight = m_abstractLabel->text().isEmpty()
        ? 0
        : m_abstractLabel->sizeThatFits(QSizeF(textWidth, std::numeric_limits<qreal>::max())).height();
    m_abstractLabel->setFrame(QRectF(25, m_versionLabel->frame().bottom() + 18, textWidth, textHeight));
}

int AboutUsViewController::tableViewNumberOfRowsInSection(pf::TableView *, int)
{
    return 0;
}

pf::TableViewCell *AboutUsViewController::tableViewCellForRowAtIndexPath(pf::TableView *, const pf::IndexPath &)
{
    return nullptr;
}

JV_REGISTER_VIEW_CONTROLLER(AboutUsViewController)
