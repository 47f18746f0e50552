/*
 * Shows one draft in a table row: first picture with a picture count, text, column, time and post
 * state. The constructor creates the views and gives the picture and state views their fixed
 * frames. setDraft then stores the draft, places the texts beside the picture and passes status
 * and progress to setState, which can also be called alone to update just the state. Layout passes
 * move only the separator, so the text frames stay as they were when the draft was set.
 */
#include "ViewControllers/Forum/Contribute/DraftCell.h"

#include "Core/API/Drafts/DraftPostStatus.h"
#include "Core/Model/JurvanDraft.h"
#include "Core/Model/JurvanDraftImage.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Utilities/NSStringMySizeWithFont.h"
#include "Core/Utilities/UtilHelper.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Images/ImageCatalog.h"
#include "Platform/UI/Screen.h"
#include "UICategories/UIImageViewJurvanDraftImage.h"

#include <cmath>

namespace {

// How a post status looks. An empty icon means no picture, and an empty colour key leaves the
// label's colour as it was.
struct StateLook
{
    QString icon;
    bool centred = false;
    QString text;
    QString colourKey;
};

StateLook lookOfState(qint32 state, quint64 progress)
{
    // Capped so that a progress of 120 still reads "100%"; the paused and uploading states show
    // this text.
    const QString percent = QStringLiteral("%1%").arg(std::min<quint64>(progress, 100));
    switch (state) {
    case DraftPostStatus::Paused:
        return {QStringLiteral("icon_toPause_draftState.png"), false, percent, SkinPalette::d};
    case DraftPostStatus::Waiting:
        return {QStringLiteral("icon_waiting_draftState.png"), true, QStringLiteral("等待"), SkinPalette::d};
    case DraftPostStatus::Uploading:
        return {QStringLiteral("icon_toStart_draftState.png"), false, percent, SkinPalette::d};
    case DraftPostStatus::Failed:
    case DraftPostStatus::Refused:
        return {QStringLiteral("icon_failure_draftState.png"), true, QStringLiteral("失败"), SkinPalette::e};
    default:
        return {};
    }
}

pf::Label *makeLabel(pf::View *parent, qreal fontSize, const QColor &colour)
{
    auto *label = new pf::Label(parent);
    label->setFont(pf::Font::system(fontSize));
    label->setTextColor(colour);
    label->setBackgroundColor(Qt::transparent);
    return label;
}

} // namespace

DraftCell::DraftCell(const QString &reuseIdentifier, QWidget *parent) : pf::TableViewCell(reuseIdentifier, parent)
{
    setSelectionStyle(SelectionStyle::None);
    pf::View *content = contentView();
    m_draftImageView = new pf::ImageView(content);
    m_draftImageView->setFrame(QRectF(10, 10, 60, 60));
    m_draftImageView->setContentMode(pf::ImageView::ContentMode::ScaleAspectFill);
    m_draftImageView->setClipsToBounds(true);
    m_imageLabel = makeLabel(m_draftImageView, 9, Qt::white);
    // The strip covers the bottom 15 of the picture's 60 points. As a child of the picture view it
    // disappears with it when the draft has no pictures.
    m_imageLabel->setFrame(QRectF(0, 45, 60, 15));
    m_imageLabel->setBackgroundColor(QColor(0, 0, 0, 204));
    m_imageLabel->setTextAlignment(pf::TextAlignment::Center);

    m_separator = new pf::View(content);
    m_separator->setBackgroundColor(QColor(200, 200, 200));

    m_draftTextLabel = makeLabel(content, 16, skinColor(SkinPalette::a));
    m_draftTextLabel->setNumberOfLines(2);

    m_stateView = new pf::View(content);
    // Measured from the screen's width, not the cell's: 20 points wide and starting 30 from the
    // right edge, it leaves a margin of 10.
    m_stateView->setFrame(QRectF(pf::Screen::main().bounds().width() - 30, 15, 20, 33));
    m_stateImageView = new pf::ImageView(m_stateView);
    m_stateImageView->setFrame(QRectF(2, 0, 16, 16));
    m_stateLabel = makeLabel(m_stateView, 9, skinColor(SkinPalette::d));
    m_stateLabel->setFrame(QRectF(0, 21, 20, 12));
    m_stateLabel->setTextAlignment(pf::TextAlignment::Center);

    m_columnTextLabel = makeLabel(content, 12, skinColor(SkinPalette::c));
    m_timeLabel = makeLabel(content, 12, skinColor(SkinPalette::c));
}

quint64 DraftCell::progressNumber(const JurvanDraft &draft)
{
    // Turns a fraction into whole percent, 0.456 into 46. Negative values become 0 before the
    // conversion, since the result is unsigned.
    return quint64(std::max(0.0, std::round(draft.progress * 100)));
}

void DraftCell::setState(qint32 state, quint64 progress)
{
    // The icon's frame is set anew for each state because a reused cell may still have the empty
    // frame of a state without an icon.
    const StateLook look = lookOfState(state, progress);
    if (look.icon.isEmpty())
        m_stateImageView->setFrame(QRectF());
    else if (look.centred)
        m_stateImageView->setFrame(QRectF((m_stateView->bounds().width() - 16) / 2, 0, 16, 16));
    else
        m_stateImageView->setFrame(QRectF(2, 0, 16, 16));
    m_stateImageView->setImage(look.icon.isEmpty() ? pf::Image() : pf::ImageCatalog::shared().named(look.icon));
    if (!look.colourKey.isEmpty())
        m_stateLabel->setTextColor(skinColor(look.colourKey));
    m_stateLabel->setText(look.text);
}

void DraftCell::changeBackgroundColor(const QColor &color)
{
    // The draft text label stands for all the views below, which get their colour together, so a
    // colour it already has ends the call, as an invalid one does.
    if (!color.isValid() || color == m_draftTextLabel->backgroundColor())
        return;
    for (pf::View *view : {static_cast<pf::View *>(m_columnTextLabel), static_cast<pf::View *>(m_draftTextLabel), m_stateView.data(),
                           static_cast<pf::View *>(m_stateLabel)})
        view->setBackgroundColor(color);
}

void DraftCell::setDraft(const std::shared_ptr<JurvanDraft> &draft)
{
    // A null draft leaves the previous one on show, and a draft equal to the one shown causes no
    // new measuring or image loading.
    if (!draft || (m_draft && *m_draft == *draft))
        return;
    // Stored before placeTexts runs, because that method reads the texts from m_draft.
    m_draft = draft;
    // An absent picture list counts as an empty one: the picture is hidden and the texts move
    // left.
    const auto images = draft->images.value_or(QList<std::shared_ptr<JurvanDraftImage>>());
    m_draftImageView->setHidden(images.isEmpty());
    if (!images.isEmpty())
        UIImageViewJurvanDraftImage::setImageWithDraftImage(*m_draftImageView, images.first());
    m_imageLabel->setText(QStringLiteral("%1图").arg(images.size()));
    // With a picture the texts start at 78, its right edge at 70 plus a gap of 8; without one they
    // start at 8.
    placeTexts(images.isEmpty() ? 8 : m_draftImageView->frame().right() + 8);
    setState(draft->postStatus, progressNumber(*draft));
}

void DraftCell::layoutSubviews()
{
    pf::TableViewCell::layoutSubviews();
    const QRectF area = contentView()->bounds();
    // The separator depends on the cell's current size, so it is placed again on each layout,
    // along the bottom point of the content.
    m_separator->setFrame(QRectF(0, area.height() - 1, area.width(), 1));
}

void DraftCell::placeTexts(qreal left)
{
    const qreal width = pf::Screen::main().bounds().width();
    // A forum post is shown by its content, the other draft types by their title.
    m_draftTextLabel->setText(m_draft->draftType == JurvanDraft::Post ? m_draft->content : m_draft->title);
    // On a screen 320 wide with left at 78, the text gets at most 192 points, ending 20 short of
    // the state view. The measured width is rounded up so that a fraction does not cut the last
    // character.
    QSizeF size = NSStringMySizeWithFont::mySizeWithFont(m_draftTextLabel->text(), m_draftTextLabel->font(), QSizeF(width - left - 50, 40));
    m_draftTextLabel->setFrame(QRectF(left, 10, std::ceil(size.width()), size.height()));

    QString column = m_draft->clipName;
    // The slash appears only when both names are there; a tag name without a column name is not
    // shown.
    if (!m_draft->clipName.isEmpty() && !m_draft->clipTagName.isEmpty())
        column = QStringLiteral("%1/%2").arg(m_draft->clipName, m_draft->clipTagName);
    m_columnTextLabel->setText(column);
    size = NSStringMySizeWithFont::mySizeWithFont(column, m_columnTextLabel->font(), QSizeF(width - left - 50, 8));
    // Placed by its height so that its lower edge is at 70, level with the bottom of the picture.
    m_columnTextLabel->setFrame(QRectF(left, 70 - size.height(), std::ceil(size.width()), size.height()));

    m_timeLabel->setText(m_draft->time.isValid() ? UtilHelper::getArticleIntervalString(m_draft->time.toSecsSinceEpoch()) : QString());
    // The column label's frame must be set before this, as its width is taken off the room left
    // for the time.
    size = NSStringMySizeWithFont::mySizeWithFont(m_timeLabel->text(), m_timeLabel->font(),
                                                  QSizeF(width - left - m_columnTextLabel->frame().width(), 10));
    // Aligned right with a margin of 10: on a screen 320 wide, a time measuring 60 starts at 250.
    m_timeLabel->setFrame(QRectF(width - 10 - size.width(), 52, std::ceil(size.width()), std::ceil(size.height())));
}
