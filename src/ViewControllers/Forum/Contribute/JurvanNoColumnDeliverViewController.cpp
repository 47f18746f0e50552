/*
 * Adapts the post editor to a destination chosen by the caller, showing it as a heading line
 * rather than a picker. updateColumnTitle derives the heading text, and the selected tag where
 * there is one, from the current clip and m_tagId; both header methods call it before touching the
 * label. The draft overrides let the parent class do its work first, then add the column name or
 * bring the tag and heading into line with the draft.
 */
#include "ViewControllers/Forum/Contribute/JurvanNoColumnDeliverViewController.h"

#include "Core/Config/JurvanAppStatus.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanClipTag.h"
#include "Core/Model/JurvanDraft.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Model/Support/JVSDUtilities.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/ScrollView.h"
#include "UICategories/UIFontItalicFont.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"

#include <QFontMetricsF>

#include <cmath>

JV_REGISTER_VIEW_CONTROLLER(JurvanNoColumnDeliverViewController)

namespace {
constexpr qreal kHeadingInset = 15;
constexpr qreal kHeadingTop = 5;
} // namespace

JurvanNoColumnDeliverViewController::JurvanNoColumnDeliverViewController(const QString &nibName, QObject *parent)
    : JurvanDeliverPostViewController(nibName, parent)
{
}

// No column row to fill and no sub-column to pick: the sub-column is the caller's tagId.
void JurvanNoColumnDeliverViewController::viewDidLoad()
{
    // Calls JurvanDeliverViewController directly, bypassing the immediate parent's viewDidLoad.
    // The opening work is read once that setup is done.
    JurvanDeliverViewController::viewDidLoad();
    readOpeningWork();
}

void JurvanNoColumnDeliverViewController::updateColumnTitle()
{
    const auto &clip = postClip();
    if (!clip)
        return;
    const auto tags = clip->tags.value_or(QList<std::shared_ptr<JurvanClipTag>>());
    // An unset tag list is treated like an empty one: the heading is then the column name alone.
    if (tags.isEmpty()) {
        m_columnTitle = clip->name;
        return;
    }
    // Emptiness was tested on all tags, but the match is sought among the valid ones. If none has
    // m_tagId, the previous title and selection stay as they were.
    for (const auto &tag : clip->validTags().value_or(QList<std::shared_ptr<JurvanClipTag>>())) {
        if (tag && JVSDUtilities::isString(tag->tagId, m_tagId)) {
            setSelectedTag(tag);
            // The two-argument arg() substitutes both names in one pass, so a "%2" inside the
            // column name is not replaced. Column "A" with tag "B" gives "A/B".
            m_columnTitle = QStringLiteral("%1/%2").arg(clip->name, tag->name);
            return;
        }
    }
}

void JurvanNoColumnDeliverViewController::loadHeaderViewWithTitle()
{
    updateColumnTitle();
    // The label may not have been built yet; the title is stored regardless, and loadHeaderView
    // uses it later.
    if (m_postfixLabel)
        m_postfixLabel->setText(m_columnTitle);
}

void JurvanNoColumnDeliverViewController::loadHeaderView()
{
    updateColumnTitle();
    const QFont font = pf::Font::boldSystem(14);
    const qreal lineHeight = std::ceil(pf::Font::lineHeight(font));
    const qreal width = scrollView()->frame().width();
    auto *heading = new pf::View(QRectF(0, 0, width, lineHeight + kHeadingTop));
    heading->setBackgroundColor(scrollView()->backgroundColor());
    m_contentFrame = QRectF(kHeadingInset, kHeadingTop, width - 2 * kHeadingInset, lineHeight);
    const QFont italic = UIFontItalicFont::italic(font);
    // Measured with the same italic font the label uses and rounded up, so the prefix is not cut
    // off by a fraction.
    m_prefixFrame = QRectF(kHeadingInset, kHeadingTop, std::ceil(QFontMetricsF(italic).horizontalAdvance(DestinationPrefix)),
                           lineHeight);
    auto &skins = JurvanSDSkinManager::sharedInstance();
    m_prefixLabel = new pf::Label(m_prefixFrame);
    m_prefixLabel->setText(DestinationPrefix);
    m_prefixLabel->setTextColor(skins.getSkinColor(SkinPalette::c));
    m_prefixLabel->setFont(italic);
    m_prefixLabel->setBackgroundColor(heading->backgroundColor());
    // The name runs from the prefix to the right edge, without a right inset. With width 320 and a
    // prefix 70 wide, it starts at 85 and gets 235.
    m_postfixWidth = std::ceil(width - m_prefixFrame.right());
    m_postfixLabel = new pf::Label(QRectF(m_prefixFrame.right(), kHeadingTop, m_postfixWidth, lineHeight));
    m_postfixLabel->setText(m_columnTitle);
    m_postfixLabel->setTextColor(skins.getSkinColor(SkinPalette::b));
    m_postfixLabel->setFont(font);
    m_postfixLabel->setBackgroundColor(heading->backgroundColor());
    heading->addSubview(m_prefixLabel);
    heading->addSubview(m_postfixLabel);
    addCustomScrollSubview(heading);
}

JurvanNoColumnDeliverViewController::ClipList JurvanNoColumnDeliverViewController::columnList() const
{
    ClipList columns = JurvanDeliverPostViewController::columnList();
    // The user's columns follow the inherited ones. contains() compares shared pointers, so a
    // column is skipped when the very same object is already listed, not when just its fields
    // match.
    for (const auto &clip : JurvanAppStatus::sharedInstance().userColumns)
        if (clip && !columns.contains(clip))
            columns.append(clip);
    return columns;
}

JurvanNoColumnDeliverViewController::DraftPtr JurvanNoColumnDeliverViewController::constructDraft()
{
    DraftPtr made = JurvanDeliverPostViewController::constructDraft();
    if (postType() == ForumPost && postClip())
        made->clipName = postClip()->name;
    return made;
}

void JurvanNoColumnDeliverViewController::readFromDraft(const DraftPtr &draft)
{
    JurvanDeliverPostViewController::readFromDraft(draft);
    // Stops when the parent did not take on this draft, when no column is set, or for a forum
    // post, leaving tag and heading alone.
    if (!draft || readDraft() != draft || clipId().isEmpty() || postType() == ForumPost)
        return;
    // m_tagId must be updated before the heading is refreshed, since updateColumnTitle looks the
    // tag up by it and would otherwise select the former one again.
    if (selectedTag() && selectedTag()->tagId == draft->clipTagId)
        m_tagId = selectedTag()->tagId;
    loadHeaderViewWithTitle();
}

void JurvanNoColumnDeliverViewController::willKeepDraft(const DraftPtr &draft)
{
    // The draft is wrapped as a pf::CodingPtr, so observers have to unwrap it from the QVariant as
    // that type.
    pf::NotificationCenter::defaultCenter().post(JurvanDeliverViewControllerDidSaveDratfNotification,
                                                 QVariant::fromValue(pf::CodingPtr(draft)));
}
