/*
 * Supplies and fills the settings cells that show a user or a group. A list calls dequeue, then
 * fillUser or fillGroup; both overwrite the texts and the icon, with empty values for a null
 * model, so a reused cell keeps nothing of its former row.
 */
#include "ViewControllers/Shared/Chat/ChatRowCells.h"

#include "Core/Model/JurvanGroup.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Utilities/ImageURLs.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Images/RemoteImageSlot.h"
#include "Platform/UI/TableView.h"
#include "UICategories/UIImageViewExtensions.h"
#include "ViewControllers/Shared/SettingsRows/JVSDSettingsViewCell.h"

qreal ChatRowCells::rowHeight()
{
    return JVSDSettingsViewCell::heightForCellStyle(JVSDSettingsViewCell::IconSubtitle);
}

JVSDSettingsViewCell *ChatRowCells::dequeue(pf::TableView *table, bool *made)
{
    // A queued cell of another class gives null in the cast and is treated like an empty queue: a
    // new cell is made.
    auto *cell = qobject_cast<JVSDSettingsViewCell *>(table->dequeueReusableCell(CellIdentifier));
    *made = !cell;
    if (!cell) {
        cell = new JVSDSettingsViewCell(JVSDSettingsViewCell::IconSubtitle, CellIdentifier);
        cell->setSelectionStyle(pf::TableViewCell::SelectionStyle::None);
    }
    return cell;
}

void ChatRowCells::fillUser(JVSDSettingsViewCell *cell, const JurvanUser *user)
{
    cell->titleLabel()->setText(user ? user->userName : QString());
    cell->subtitleLabel()->setText(user ? user->desc : QString());
    pf::ImageView *icon = cell->iconView();
    if (!user || user->userAvatar.isEmpty()) {
        // A load started for the cell's former user could otherwise finish later and replace the
        // placeholder.
        icon->cancelImageLoad();
        icon->setImage(UIImageViewExtensions::defaultPlaceholder());
        return;
    }
    pf::RemoteImageSlot::Request request;
    request.url = ImageURLs::imageURLWithUserAvatar(user->userAvatar);
    request.placeholder = UIImageViewExtensions::defaultPlaceholder();
    icon->loadImage(request);
}

void ChatRowCells::fillGroup(JVSDSettingsViewCell *cell, const JurvanGroup *group)
{
    cell->titleLabel()->setText(group ? group->name : QString());
    cell->subtitleLabel()->setText(group ? group->desc : QString());
    // The icon's bounds at this moment decide the size asked for, so the icon needs its size
    // before the group is filled in.
    const QSizeF side = cell->iconView()->bounds().size();
    UIImageViewExtensions::setImage(cell->iconView(), group ? group->imageId : QString(), side.width(), side.height());
}
