/*
 * Builds both sheets through one helper, which turns the index of the pressed button into a
 * position in a list of actions. The actions must therefore be given in the order of the buttons,
 * the destructive one first.
 */
#include "ViewControllers/Shared/ImagePicker/DeliverSheets.h"

#include "Platform/UI/Controls/ActionSheet.h"

#include <QPointer>

namespace {

// The destructive button, when titled, comes first, then the others in order.
void show(pf::View *inView, const QObject *owner, const QString &destructive, const QStringList &others,
          QList<DeliverSheets::Action> actions, int tag = 0)
{
    auto *sheet = new pf::ActionSheet(QString(), nullptr, QStringLiteral("取消"), destructive, others);
    if (tag)
        sheet->setTag(tag);
    // Counting starts at the destructive button if there is one, so that button runs action 0 and
    // the next one action 1.
    const int first = destructive.isEmpty() ? sheet->firstOtherButtonIndex() : sheet->destructiveButtonIndex();
    // Becomes null when the owner is destroyed, which keeps the handler from running actions that
    // may refer to it.
    QPointer<const QObject> guard(owner);
    sheet->setDismissHandler([guard, first, actions = std::move(actions)](int index) {
        const int action = index - first;
        if (guard && action >= 0 && action < actions.size())
            actions.at(action)();
    });
    sheet->showInView(inView);
}

} // namespace

void DeliverSheets::showLeave(pf::View *inView, const QObject *owner, Action discard, Action save)
{
    show(inView, owner, DeleteDraftTitle, {SaveDraftTitle}, {std::move(discard), std::move(save)}, kLeaveSheetTag);
}

void DeliverSheets::showImageSource(pf::View *inView, const QObject *owner, Action camera, Action album)
{
    show(inView, owner, QString(), {CameraTitle, AlbumTitle}, {std::move(camera), std::move(album)});
}
