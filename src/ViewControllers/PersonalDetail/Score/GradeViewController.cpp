/*
 * Shows a user's level, today's experience and the way to the next level above two rows that open
 * further pages. The header is built whole from m_user and userScore() and replaced at each
 * change: loadContent() makes the first, and reloadDataSource() makes a new one together with the
 * rows, both when the view loads and when userScoreDidChange() is called. setUserRecord() rebuilds
 * nothing, so the record has to be set before the view loads to be seen at once.
 */
#include "ViewControllers/PersonalDetail/Score/GradeViewController.h"

#include "Core/Model/JurvanScoreRule.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/JurvanUserScore.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/TableView.h"
#include "UICategories/UIImageViewExtensions.h"
#include "UICommon/Labels/JurvanTagLabel.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UICommon/Tables/JurvanRow.h"
#include "UICommon/Tables/JurvanSection.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/PersonalDetail/Score/ExperienceProgress.h"
#include "ViewControllers/PersonalDetail/Score/GradeExplainViewController.h"
#include "ViewControllers/PersonalDetail/Score/ScorePalette.h"
#include "ViewControllers/PersonalDetail/Score/UpgradeIntroduceViewController.h"

JV_REGISTER_VIEW_CONTROLLER(GradeViewController)

namespace {

constexpr qreal kGradeAvatarSide = 50;
constexpr qreal kGradeTextLeft = 80;
// As wide as the bar fillWidth() assumes by default; with another width here the fill would no
// longer match its box.
constexpr QRectF kGradeBarBox{15, 67, ExperienceProgress::kBarWidth, 25};

} // namespace

GradeViewController::GradeViewController(QObject *parent) : ScorePageViewController(TitleText, parent)
{
    // m_rows gets its section through this object's dataSourceDidBeginReload(), so the delegate is
    // set before any reload.
    m_rows.setDelegate(this);
}

GradeViewController::~GradeViewController()
{
    // The table can outlive this screen in the view tree, but m_rows cannot, so the table has to
    // let go of it here.
    if (m_tableView) {
        m_tableView->setDataSource(nullptr);
        m_tableView->setDelegate(nullptr);
    }
}

pf::CodingPtr GradeViewController::userRecord() const
{
    return m_user;
}

void GradeViewController::setUserRecord(const pf::CodingPtr &record)
{
    // A null record, or one of another type, leaves m_user null; the header then has an empty name
    // and no avatar address.
    m_user = std::dynamic_pointer_cast<JurvanUser>(record);
}

void GradeViewController::loadContent(pf::View *root)
{
    const qreal top = barBottom();
    m_tableView = makeTable(QRectF(0, top, root->bounds().width(), root->bounds().height() - top));
    m_tableView->setDataSource(&m_rows);
    m_tableView->setDelegate(&m_rows);
    root->addSubview(m_tableView);
    // The header copies the table's background colour, so the table has to exist by now.
    loadTableHeaderView();
}

void GradeViewController::viewDidLoad()
{
    ScorePageViewController::viewDidLoad();
    reloadDataSource();
    m_tableView->reloadData();
    scrollOnlyWhenNeeded(m_tableView);
    // Asked for last, when the rows and the header are in place for userScoreDidChange() to
    // replace.
    getUserScrore();
}

void GradeViewController::userScoreDidChange()
{
    reloadDataSource();
    m_tableView->reloadData();
}

void GradeViewController::reloadDataSource()
{
    m_rows.reloadDataSource();
    // The score's numbers are written into the header's views as text and widths, so a new score
    // needs a new header.
    loadTableHeaderView();
}

void GradeViewController::dataSourceDidBeginReload(JurvanTableViewDataSource *dataSource)
{
    auto section = std::make_shared<JurvanSection>();
    section->headerHeight = 1;
    section->footerHeight = 1;
    const auto row = [](const QString &text, std::function<void()> action) {
        auto made = std::make_shared<JurvanRow>();
        made->text = text;
        made->setCellClass(QStringLiteral("GradeViewCell"));
        made->setIdentifier(JurvanRow::DefaultIdentifier);
        // The index path is dropped, since each row's action already knows which page it opens.
        made->callback = [action = std::move(action)](const pf::IndexPath &) { action(); };
        return made;
    };
    // The callbacks are kept in the rows and may be held longer than this screen. The QPointer
    // turns null when the screen is destroyed, and a tap then does nothing.
    QPointer<GradeViewController> self(this);
    section->rows = {row(UpgradeRowText, [self] { if (self) self->sectionCallbackUpgradeWithUserInfo(); }),
                     row(PrivilegeRowText, [self] { if (self) self->sectionCallbackPrivilegeWithUserInfo(); })};
    dataSource->addSectionDataSource(section);
}

void GradeViewController::loadTableHeaderView()
{
    if (!m_tableView)
        return;
    const qreal width = navigationBar()->frame().width();
    auto *header = new pf::View(QRectF(0, 0, width, kHeaderHeight));
    header->setBackgroundColor(m_tableView->backgroundColor());
    header->addSubview(userCard(width));
    header->addSubview(progressArea(width));
    // The old header is fetched before the new one takes its place, as the table would no longer
    // give it afterwards. By now the label members point into the new header. deleteLater() waits
    // for the event loop, so code still running on an old view can finish.
    pf::View *old = m_tableView->tableHeaderView();
    m_tableView->setTableHeaderView(header);
    if (old)
        old->deleteLater();
}

pf::View *GradeViewController::userCard(qreal width)
{
    // Stands in while there is no score, so the card can be built before the server has answered.
    // It lives for this call, so nothing may keep a reference to it.
    const JurvanUserScore none;
    const JurvanUserScore &score = userScore() ? *userScore() : none;
    auto *card = new pf::View(QRectF(0, 0, width, kCardHeight));
    card->setBackgroundColor(Qt::white);
    card->setBorderWidth(1);
    card->setBorderColor(skinColor(SkinPalette::k));

    auto *avatar = new pf::ImageView(QRectF(15, 15, kGradeAvatarSide, kGradeAvatarSide));
    // Half the side, 25 of 50, turns the square into a circle; the clipping below cuts the picture
    // to it.
    avatar->setCornerRadius(kGradeAvatarSide / 2);
    avatar->setClipsToBounds(true);
    avatar->setBackgroundColor(Qt::gray);
    UIImageViewExtensions::setImage(avatar, m_user ? m_user->userAvatar : QString(), 0, 0);
    card->addSubview(avatar);

    auto *name = new pf::Label(QRectF(kGradeTextLeft, 15, width - kGradeTextLeft, 15));
    name->setFont(pf::Font::boldSystem(15));
    name->setTextColor(skinColor(SkinPalette::a));
    name->setText(m_user ? m_user->userName : QString());
    card->addSubview(name);

    const QColor secondary = skinColor(SkinPalette::b);
    pf::Label *levelCaption =
        fittedLabel(QStringLiteral("您当前等级为"), pf::Font::system(12), secondary, QPointF(kGradeTextLeft, 33));
    card->addSubview(levelCaption);
    // Placed by the caption's measured width: a caption 72 wide starts at 80 and ends at 152, so
    // the tag starts at 162.
    m_levelTag = new JurvanTagLabel(QRectF(levelCaption->frame().right() + 10, 33, 35, 15));
    m_levelTag->setText(QStringLiteral("Lv.%1").arg(score.level));
    card->addSubview(m_levelTag);

    pf::Label *todayCaption = fittedLabel(QStringLiteral("今日已获取经验值"), pf::Font::system(12), secondary,
                                           QPointF(kGradeTextLeft, levelCaption->frame().bottom() + 3));
    card->addSubview(todayCaption);
    // There may be no rule for the daily limit; the text then shows a limit of 0.
    const auto limit = dayMaxRule();
    m_todayLabel = fittedLabel(QStringLiteral("%1点(每日上限%2点)").arg(score.exprToday).arg(limit ? limit->expr : 0),
                                pf::Font::system(12), ScorePalette::accent,
                                QPointF(todayCaption->frame().right() + 10, todayCaption->frame().y()));
    card->addSubview(m_todayLabel);
    return card;
}

pf::View *GradeViewController::progressArea(qreal width)
{
    const JurvanUserScore none;
    const JurvanUserScore &score = userScore() ? *userScore() : none;
    // Takes the height the card leaves in the header. The frames below count from this area's own
    // top, not from the header's.
    auto *area = new pf::View(QRectF(0, kCardHeight, width, kHeaderHeight - kCardHeight));
    area->setBackgroundColor(m_tableView->backgroundColor());

    m_experienceLabel = new pf::Label(QRectF(0, 35, width, 17));
    m_experienceLabel->setFont(pf::Font::boldSystem(14));
    m_experienceLabel->setTextColor(skinColor(SkinPalette::b));
    m_experienceLabel->setTextAlignment(pf::TextAlignment::Center);
    m_experienceLabel->setText(ExperienceProgress::experienceText(score.expr, score.gap));
    area->addSubview(m_experienceLabel);

    auto *box = new pf::View(kGradeBarBox);
    box->setBackgroundColor(Qt::white);
    box->setCornerRadius(5);
    // Cuts the picture and the fill to the rounded corners of the box.
    box->setClipsToBounds(true);
    auto *bar = new pf::ImageView(QRectF(QPointF(), kGradeBarBox.size()));
    bar->setImage(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("experience_ progress_bar")));
    box->addSubview(bar);
    // Added after the picture, so it lies over it. The width comes from the default bar width,
    // which is the box's own, so a full bar covers the box exactly.
    m_fillView = new pf::View(QRectF(0, 0, ExperienceProgress::fillWidth(score.expr, score.gap), kGradeBarBox.height()));
    m_fillView->setBackgroundColor(ScorePalette::barFill);
    box->addSubview(m_fillView);
    area->addSubview(box);

    const QString missing = ExperienceProgress::missingText(score.gap);
    const QFont font = pf::Font::boldSystem(15);
    AttributedText text(missing, {{AttributedText::FontAttribute, font},
                                  {AttributedText::ForegroundColorAttribute, skinColor(SkinPalette::b)}});
    // Colours just the number, over the colour set for the whole line. The prefix has 6
    // characters, so a gap of 120 colours positions 6 to 8, counted from 0; a minus sign would
    // count as one more.
    text.addAttribute(AttributedText::ForegroundColorAttribute, ScorePalette::accent,
                      ExperienceProgress::MissingPrefix.size(), ExperienceProgress::numberLength(score.gap));
    m_missingLabel = new RLBAttributedLabel(QRectF(0, 105, width, 18));
    m_missingLabel->setFont(font);
    m_missingLabel->setTextAlignment(pf::TextAlignment::Center);
    m_missingLabel->setText(text);
    area->addSubview(m_missingLabel);
    return area;
}

void GradeViewController::sectionCallbackUpgradeWithUserInfo()
{
    // The page is made inside the check, so without a navigation stack none is created and left
    // without an owner.
    if (pf::NavigationController *stack = navigationController())
        stack->pushViewController(new UpgradeIntroduceViewController, true);
}

void GradeViewController::sectionCallbackPrivilegeWithUserInfo()
{
    if (pf::NavigationController *stack = navigationController())
        stack->pushViewController(new GradeExplainViewController, true);
}
