#include "ViewControllers/LeftNavigationView/JVSDColumnView.h"

#include "Core/Config/JurvanAppStatus.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Skins/UIImageThemes.h"
#include "Core/Utilities/ImageURLs.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UIUtils/Images/JVSDUtilitiesAvatars.h"
#include "ViewControllers/BaseViewController/FrameMetrics.h"
#include "ViewControllers/LeftNavigationView/DrawerSkinKeys.h"
#include "ViewControllers/LeftNavigationView/JVSDColumnCell.h"
#include "ViewControllers/LeftNavigationView/JVSDColumnViewDelegate.h"

namespace {

constexpr qreal kMargin = 15;
constexpr qreal kColumnViewDotSide = 9;
constexpr qint32 kColumnViewSectionHeaderType = 7;
constexpr qint32 kSettingsType = 13;
constexpr qint32 kPostingRole = 1;
const QString kCellIdentifiers[] = {QStringLiteral("JVSDColumnCellPlain"), QStringLiteral("JVSDColumnCellDescribed"),
                                    QStringLiteral("JVSDColumnCellHeader")};

// The feed columns, which the centre of the drawer shows itself.
bool staysSelected(const JurvanClip &clip)
{
    const qint32 type = clip.typeValue();
    return type == 0 || type == 2 || type == 3 || type == 11;
}

// The toolbar's "设置" opens the settings; a settings column would list them a second time.
JurvanAppStatus::ClipList listedColumns()
{
    JurvanAppStatus::ClipList listed;
    for (const auto &clip : JurvanAppStatus::sharedInstance().userColumns) {
        if (clip && clip->typeValue() != kSettingsType)
            listed.append(clip);
    }
    return listed;
}

JVSDColumnCell::Style styleFor(const JurvanClip &clip)
{
    if (clip.typeValue() == kColumnViewSectionHeaderType)
        return JVSDColumnCell::SectionHeader;
    return clip.desc.isEmpty() ? JVSDColumnCell::Plain : JVSDColumnCell::WithDescription;
}

pf::Button *toolbarButton(const QString &title)
{
    auto *button = new pf::Button;
    button->setTitle(title);
    button->setTitleColor(skinColor(DrawerSkinKeys::TextColorTitle));
    button->titleLabel()->setFont(pf::Font::system(15));
    return button;
}

} // namespace

JVSDColumnView::JVSDColumnView(const QRectF &frame, QWidget *parent) : pf::View(frame, parent)
{
    setBackgroundColor(skinColor(DrawerSkinKeys::BackgroundTitleView));
    buildTitleView();
    m_tableView = new pf::TableView;
    m_tableView->setBackgroundColor(backgroundColor());
    m_tableView->setSeparatorStyle(pf::TableView::SeparatorStyle::None);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    addSubview(m_tableView);
    buildToolbar();
}

JVSDColumnView::~JVSDColumnView()
{
    m_tableView->setDataSource(nullptr);
    m_tableView->setDelegate(nullptr);
}

void JVSDColumnView::buildTitleView()
{
    m_titleView = new pf::View;
    m_avatar = new pf::ImageView(QRectF(kMargin, 0, kAvatarSide, kAvatarSide));
    m_avatar->setCornerRadius(kAvatarSide / 2);
    m_avatar->setClipsToBounds(true);
    m_avatar->setContentMode(pf::ImageView::ContentMode::ScaleAspectFill);
    m_avatar->setImage(JVSDUtilitiesAvatars::imageForAnonymousUser());
    m_titleView->addSubview(m_avatar);
    m_userBadgeDot = new pf::ImageView(QRectF(0, 0, kColumnViewDotSide, kColumnViewDotSide));
    m_userBadgeDot->setImage(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("icon_prompt_dotSmall.png")));
    m_userBadgeDot->setHidden(true);
    m_titleView->addSubview(m_userBadgeDot);
    m_userName = new pf::Label;
    m_userName->setFont(pf::Font::boldSystem(17));
    m_userName->setTextColor(skinColor(DrawerSkinKeys::TextColorTitle));
    m_userName->setLineBreakMode(pf::LineBreakMode::TruncateTail);
    m_titleView->addSubview(m_userName);
    auto *tap = new pf::TapGestureRecognizer;
    tap->addAction([this](pf::GestureRecognizer *) {
        if (m_delegate)
            m_delegate->personalTitleViewTapped();
    });
    m_titleView->addGestureRecognizer(tap);
    addSubview(m_titleView);
}

void JVSDColumnView::buildToolbar()
{
    m_toolbar = new pf::View;
    QColor line = skinColor(DrawerSkinKeys::TextColorTitle);
    line.setAlphaF(0.15f);
    m_toolbar->setBorderColor(line);
    m_settingsButton = toolbarButton(QStringLiteral("设置"));
    m_settingsButton->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) {
        if (m_delegate)
            m_delegate->settingsButtonTapped();
    });
    m_toolbar->addSubview(m_settingsButton);
    m_postButton = toolbarButton(QStringLiteral("投稿"));
    m_postButton->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) {
        if (m_delegate)
            m_delegate->feedPostArticleButtonTapped();
    });
    m_postButton->setHidden(true);
    m_toolbar->addSubview(m_postButton);
    addSubview(m_toolbar);
}

void JVSDColumnView::layoutSubviews()
{
    const QRectF area = bounds();
    m_titleView->setFrame(QRectF(0, 0, area.width(), kTitleHeight));
    const qreal avatarTop = FrameMetrics::kStatusBarHeight + (kTitleHeight - FrameMetrics::kStatusBarHeight - kAvatarSide) / 2;
    m_avatar->setFrame(QRectF(kMargin, avatarTop, kAvatarSide, kAvatarSide));
    m_userBadgeDot->setFrame(
        QRectF(kMargin + kAvatarSide - kColumnViewDotSide, avatarTop, kColumnViewDotSide, kColumnViewDotSide));
    const qreal nameLeft = kMargin * 2 + kAvatarSide;
    m_userName->setFrame(QRectF(nameLeft, avatarTop, area.width() - nameLeft - kMargin, kAvatarSide));
    m_toolbar->setFrame(QRectF(0, area.height() - kToolbarHeight, area.width(), kToolbarHeight));
    m_settingsButton->setFrame(QRectF(0, 0, area.width() / 2, kToolbarHeight));
    m_postButton->setFrame(QRectF(area.width() / 2, 0, area.width() / 2, kToolbarHeight));
    m_tableView->setFrame(QRectF(0, kTitleHeight, area.width(), area.height() - kTitleHeight - kToolbarHeight));
}

void JVSDColumnView::setUser(const std::shared_ptr<JurvanUser> &user)
{
    m_userName->setText(user && !user->isAnoymous ? user->userName : QStringLiteral("点击登录"));
    m_avatar->setImage(JVSDUtilitiesAvatars::imageForAnonymousUser());
    if (user && !user->userAvatar.isEmpty()) {
        pf::RemoteImageSlot::Request request;
        request.url = ImageURLs::imageURLWithUserAvatar(user->userAvatar);
        request.placeholder = JVSDUtilitiesAvatars::imageForAnonymousUser();
        m_avatar->loadImage(request);
    }
    m_postButton->setHidden(!user || user->role != kPostingRole);
}

std::shared_ptr<JurvanClip> JVSDColumnView::columnAt(int row) const
{
    const auto columns = listedColumns();
    return row >= 0 && row < columns.size() ? columns.at(row) : nullptr;
}

void JVSDColumnView::selectRememberedRow(bool animated)
{
    if (m_selectedRow < m_tableView->numberOfRowsInSection(0))
        m_tableView->selectRowAtIndexPath(pf::IndexPath(0, m_selectedRow), animated, pf::TableView::ScrollPosition::None);
}

void JVSDColumnView::reloadColumns()
{
    m_tableView->reloadData();
    selectRememberedRow(false);
}

void JVSDColumnView::selectAndScrollToTop()
{
    if (listedColumns().isEmpty())
        return;
    m_tableView->reloadData();
    m_selectedRow = 0;
    m_tableView->selectRowAtIndexPath(pf::IndexPath(0, 0), false, pf::TableView::ScrollPosition::Top);
}

int JVSDColumnView::tableViewNumberOfRowsInSection(pf::TableView *tableView, int section)
{
    Q_UNUSED(tableView);
    Q_UNUSED(section);
    return int(listedColumns().size());
}

pf::TableViewCell *JVSDColumnView::tableViewCellForRowAtIndexPath(pf::TableView *tableView,
                                                                  const pf::IndexPath &indexPath)
{
    const auto clip = columnAt(indexPath.row());
    const JVSDColumnCell::Style style = clip ? styleFor(*clip) : JVSDColumnCell::Plain;
    auto *cell = qobject_cast<JVSDColumnCell *>(tableView->dequeueReusableCell(kCellIdentifiers[style]));
    if (!cell) {
        cell = new JVSDColumnCell(style, kCellIdentifiers[style]);
        cell->changeBackgroundColor(backgroundColor());
    }
    cell->setClip(clip);
    cell->setSelectedStyle(0);
    if (clip)
        cell->imageView()->setImage(UIImageThemes::imageWithCurrentThemeNamed(clip->imageForMoreTab()));
    return cell;
}

qreal JVSDColumnView::tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath)
{
    Q_UNUSED(tableView);
    return JVSDColumnCell::heightForClip(columnAt(indexPath.row()));
}

void JVSDColumnView::tableViewDidSelectRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath)
{
    const auto clip = columnAt(indexPath.row());
    if (!clip)
        return;
    if (m_delegate)
        m_delegate->cellDidSelectedWithClip(clip);
    if (staysSelected(*clip)) {
        m_selectedRow = indexPath.row();
        return;
    }
    if (m_selectedRow < tableView->numberOfRowsInSection(0)) {
        selectRememberedRow(true);
        return;
    }
    m_selectedRow = 0;
    tableView->selectRowAtIndexPath(pf::IndexPath(0, 0), true, pf::TableView::ScrollPosition::None);
    tableViewDidSelectRowAtIndexPath(tableView, pf::IndexPath(0, 0));
}
