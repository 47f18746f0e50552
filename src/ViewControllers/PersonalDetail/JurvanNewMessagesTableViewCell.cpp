/*
 * Shows one message as a table row and works out row heights without needing a cell. Both ways run
 * the same steps: JurvanNMRowFilling writes the message into a header and a body view, which are
 * then measured with sizeThatFits at the column width. heightForMessage does this on hidden
 * template views and keeps the result in JurvanCellHelper, while setMessage fills the cell's own
 * views and layoutSubviews places them. The arithmetic in heightWithHeaderView and in
 * layoutSubviews has to stay in step, or rows get too high or too low for their content.
 */
#include "ViewControllers/PersonalDetail/JurvanNewMessagesTableViewCell.h"

#include "Core/Model/JurvanNewMessage.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Utilities/ImageURLs.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Images/ImageCatalog.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UICommon/CellCache/JurvanCellHelper.h"
#include "UICommon/Comments/JurvanCommentBriefsView.h"
#include "ViewControllers/PersonalDetail/JurvanNMRowFilling.h"
#include "ViewControllers/PersonalDetail/JurvanNMTVCHeaderView.h"

#include <algorithm>
#include <array>

namespace {

// Grows only when heightForMessage really measures; a height found kept leaves it alone.
quint64 measuredMessages = 0;

const QString &kindClassName(JurvanNewMessageKind kind)
{
    // Indexed by the enum's value, so the order must follow JurvanNewMessageKind, from System at 0
    // to Activity at 4. A new kind needs a name here and a place in the templates array below;
    // at() throws for an index outside.
    static const std::array<QString, 5> names{
        QStringLiteral("JurvanNMSystemTableViewCell"), QStringLiteral("JurvanNMOrderTableViewCell"),
        QStringLiteral("JurvanNMLikeTableViewCell"), QStringLiteral("JurvanNMCommentTableViewCell"),
        QStringLiteral("JurvanNMActivityTableViewCell")};
    return names.at(std::size_t(kind));
}

// Views used only for measuring. Between calls they still hold the last message measured.
struct MeasuringTemplate
{
    JurvanNMTVCHeaderView *header = nullptr;
    JurvanCommentBriefsView *briefs = nullptr;
};

// One pair per kind, made on first use and kept for the process, set up as the kind's cells are.
const MeasuringTemplate &measuringTemplate(JurvanNewMessageKind kind)
{
    static std::array<MeasuringTemplate, 5> templates;
    MeasuringTemplate &pair = templates.at(std::size_t(kind));
    // Both views are made together, so testing the header is enough for the pair.
    if (!pair.header) {
        pair.header = new JurvanNMTVCHeaderView;
        pair.briefs = new JurvanCommentBriefsView;
        JurvanNMRowFilling::setUp(kind, pair.header, pair.briefs);
    }
    return pair;
}

QStringList heightKeyPaths()
{
    // Names the entries of heightKey's map; a new entry there belongs here too.
    return {QStringLiteral("messageId"), QStringLiteral("width"), QStringLiteral("inset")};
}

QVariantMap heightKey(const JurvanNewMessage &message, qreal width, const QMarginsF &inset)
{
    // The message's content is not part of the key, so a kept height stands for the id, whatever
    // the text. QString::number keeps six significant digits: 375.5 stays "375.5", but 1234.561
    // and 1234.562 both become "1234.56".
    return {{QStringLiteral("messageId"), message.messageId},
            {QStringLiteral("width"), QString::number(width)},
            {QStringLiteral("inset"),
             QStringLiteral("%1,%2,%3,%4").arg(inset.top()).arg(inset.left()).arg(inset.bottom()).arg(inset.right())}};
}

} // namespace

JurvanNewMessagesTableViewCell::JurvanNewMessagesTableViewCell(JurvanNewMessageKind kind,
                                                               const QString &reuseIdentifier, QWidget *parent)
    : pf::TableViewCell(reuseIdentifier, parent),
      m_kind(kind),
      m_avatarImageView(new pf::ImageView(contentView())),
      m_headerView(new JurvanNMTVCHeaderView(QRectF(), contentView())),
      m_briefsView(new JurvanCommentBriefsView(QRectF(), contentView()))
{
    setSelectionStyle(SelectionStyle::None);
    m_avatarImageView->setContentMode(pf::ImageView::ContentMode::ScaleAspectFill);
    // Half the side, 17.5, makes the square a circle; the clipping below cuts the picture to it.
    m_avatarImageView->setCornerRadius(kAvatarSide / 2);
    m_avatarImageView->setClipsToBounds(true);
    m_avatarImageView->setBorderWidth(0.5);
    m_avatarImageView->setBorderColor(skinColor(SkinPalette::k));
    m_avatarImageView->setUserInteractionEnabled(true);
    auto *tap = new pf::TapGestureRecognizer(m_avatarImageView);
    tap->addAction([this](pf::GestureRecognizer *) {
        // The delegate is looked up at the time of the tap, so it may be set or cleared after the
        // cell is built.
        if (JurvanNewMessagesTableViewCellDelegate *cellDelegate = m_delegate.get())
            cellDelegate->messagesCommentTableViewCellDidClickImageView(this);
    });
    m_avatarImageView->addGestureRecognizer(tap);
    JurvanNMRowFilling::setUp(kind, m_headerView, m_briefsView);
}

qreal JurvanNewMessagesTableViewCell::heightWithHeaderView(const JurvanNMTVCHeaderView *headerView,
                                                           const JurvanCommentBriefsView *briefsView, bool imageHidden,
                                                           qreal width, const QMarginsF &contentInset)
{
    // At width 375 with the default insets the column is 375 - 10 - 10 - 45 = 310 points, or 330
    // with the image hidden.
    const qreal column =
        width - contentInset.left() - contentInset.right() - (imageHidden ? 0 : kAvatarSide + kAvatarGap);
    const qreal header = headerView->sizeThatFits(QSizeF(column, 0)).height();
    const qreal briefs = briefsView->sizeThatFits(QSizeF(column, 0)).height();
    // The gap counts only between two parts that both have a height, as in layoutSubviews.
    const qreal content = header + briefs + (header > 0 && briefs > 0 ? kHeaderGap : 0);
    // The avatar's side is the least content height, even with the image hidden: a header of 18,
    // the gap of 4 and a body of 10 make 32, which rises to 35, and the insets bring the row to
    // 55.
    return contentInset.top() + contentInset.bottom() + std::max(content, kAvatarSide);
}

qreal JurvanNewMessagesTableViewCell::heightForMessage(JurvanNewMessageKind kind,
                                                       const std::shared_ptr<JurvanNewMessage> &message, qreal width,
                                                       const QMarginsF &contentInset)
{
    const JurvanNewMessage empty;
    const JurvanNewMessage &measured = message ? *message : empty;
    // An empty id names no message: such rows are measured each time rather than share a height.
    const bool keeps = !measured.messageId.isEmpty();
    const QVariantMap key = heightKey(measured, width, contentInset);
    if (keeps) {
        const QVariant kept = JurvanCellHelper::objectForCellClass(kindClassName(kind), key, heightKeyPaths());
        if (kept.isValid())
            return kept.toDouble();
    }
    const MeasuringTemplate &pair = measuringTemplate(kind);
    // The pair is shared by all messages of the kind, so filling has to replace whatever the
    // previous message left in it.
    JurvanNMRowFilling::fill(kind, measured, pair.header, pair.briefs);
    // The avatar's room is counted here whether or not a picture is there; layoutSubviews gives it
    // back to the column when the image is null.
    const qreal height = heightWithHeaderView(pair.header, pair.briefs, false, width, contentInset);
    ++measuredMessages;
    if (keeps)
        JurvanCellHelper::setObject(height, kindClassName(kind), key, heightKeyPaths());
    return height;
}

quint64 JurvanNewMessagesTableViewCell::measuredCount()
{
    return measuredMessages;
}

void JurvanNewMessagesTableViewCell::setMessage(const std::shared_ptr<JurvanNewMessage> &message)
{
    // Compares objects, not contents: a shown message changed in place is not filled in again by
    // setting it once more. Null passes through, so a null message still empties the row.
    if (message == m_message && message)
        return;
    m_message = message;
    const JurvanNewMessage empty;
    const JurvanNewMessage &shown = message ? *message : empty;
    // Without a sender a request still goes out, with an empty id, rather than leaving the last
    // row's avatar alone.
    loadAvatar(shown.user ? shown.user->userAvatar : QString());
    JurvanNMRowFilling::fill(m_kind, shown, m_headerView, m_briefsView);
    setNeedsLayout();
}

void JurvanNewMessagesTableViewCell::loadAvatar(const QString &avatarId)
{
    // Made on first use and shared by all cells.
    static const pf::Image placeholder =
        pf::ImageCatalog::shared().named(QStringLiteral("image_placeholder")).resizableWithCapInsets(QMarginsF());
    pf::RemoteImageSlot::Request request;
    request.url = ImageURLs::imageURLWithUserAvatar(avatarId);
    request.placeholder = placeholder;
    request.displaySize = QSizeF(kAvatarSide, kAvatarSide);
    request.options = pf::ImageLoader::Option::RetryFailed;
    m_avatarImageView->loadImage(request);
}

void JurvanNewMessagesTableViewCell::setContentInset(const QMarginsF &inset)
{
    if (inset == m_contentInset)
        return;
    m_contentInset = inset;
    setNeedsLayout();
}

void JurvanNewMessagesTableViewCell::setBackgroundColor(const QColor &color)
{
    pf::TableViewCell::setBackgroundColor(color);
    m_headerView->setBackgroundColor(color);
    m_briefsView->setBackgroundColor(color);
}

void JurvanNewMessagesTableViewCell::layoutSubviews()
{
    // The base class goes first, since the content view's bounds are read right after.
    pf::TableViewCell::layoutSubviews();
    const QRectF content = contentView()->bounds().marginsRemoved(m_contentInset);
    QRectF column = content;
    QRectF avatar;
    if (!m_avatarImageView->image().isNull()) {
        avatar = QRectF(content.topLeft(), QSizeF(kAvatarSide, kAvatarSide));
        // setLeft moves only the left edge and so narrows the column: at width 375 it runs from 55
        // to 365, the 310 points that heightWithHeaderView measures with.
        column.setLeft(content.left() + kAvatarSide + kAvatarGap);
    }
    if (m_avatarImageView->frame() != avatar)
        m_avatarImageView->setFrame(avatar);

    const QSizeF header = m_headerView->sizeThatFits(QSizeF(column.width(), 0));
    // A part without height gets an empty frame, which also clears the place it had for an earlier
    // message.
    const QRectF headerFrame = header.height() > 0 ? QRectF(column.topLeft(), header) : QRectF();
    if (m_headerView->frame() != headerFrame)
        m_headerView->setFrame(headerFrame);

    const QSizeF briefs = m_briefsView->sizeThatFits(QSizeF(column.width(), 0));
    // Without a header the body moves up to the column's top, and no gap is left.
    const qreal briefsTop = header.height() > 0 ? column.top() + header.height() + kHeaderGap : column.top();
    const QRectF briefsFrame = briefs.height() > 0 ? QRectF(QPointF(column.left(), briefsTop), briefs) : QRectF();
    if (m_briefsView->frame() != briefsFrame)
        m_briefsView->setFrame(briefsFrame);
}
