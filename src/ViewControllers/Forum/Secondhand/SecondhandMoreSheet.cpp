/*
 * Decides which choices the more sheet offers and reports the one taken. readerOf reduces the post
 * and the user to a role and an ownership flag, itemsFor turns these into items, and show builds
 * the sheet from them.
 */
#include "ViewControllers/Forum/Secondhand/SecondhandMoreSheet.h"

#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanUser.h"
#include "Platform/UI/Controls/ActionSheet.h"

#include <QStringList>

namespace {

// An empty id or name belongs to nobody, so it never makes a post the reader's own.
bool sameNonEmpty(const QString &a, const QString &b)
{
    return !a.isEmpty() && a == b;
}

} // namespace

std::optional<QList<SecondhandMoreSheet::Item>> SecondhandMoreSheet::itemsFor(const Reader &reader)
{
    const Item remove{DeleteTitle, Action::Delete};
    // Role 1 gets Delete alone, on any post. Role 0 gets Report, after Delete on an own post.
    // Other roles get no list, so show() returns null.
    if (reader.role == 1)
        return QList<Item>{remove};
    if (reader.role != 0)
        return std::nullopt;
    QList<Item> items;
    if (reader.ownsPost)
        items.append(remove);
    items.append({ReportTitle, Action::Report});
    return items;
}

SecondhandMoreSheet::Reader SecondhandMoreSheet::readerOf(const JurvanArticle &article, const JurvanUser *user)
{
    Reader reader;
    if (!user)
        return reader;
    reader.role = user->role;
    const JurvanUser *author = article.creator.get();
    // Id and name must both match; an equal id under another name is not enough.
    reader.ownsPost = author && sameNonEmpty(author->userId, user->userId) && sameNonEmpty(author->userName, user->userName);
    return reader;
}

pf::ActionSheet *SecondhandMoreSheet::show(pf::View *view, const Reader &reader, std::function<void(Action)> chosen)
{
    const auto items = itemsFor(reader);
    if (!items)
        return nullptr;
    // Keeps the order of itemsFor, Delete first, because the handler looks up the tapped index
    // here; an index outside the list chooses nothing.
    QList<Action> actions;
    QString destructive;
    QStringList others;
    for (const Item &item : *items) {
        actions.append(item.action);
        if (item.action == Action::Delete)
            destructive = item.title;
        else
            others.append(item.title);
    }
    auto *sheet = new pf::ActionSheet(QString(), nullptr, CancelTitle, destructive, others);
    sheet->setDismissHandler([actions, chosen = std::move(chosen)](int index) {
        if (index >= 0 && index < actions.size() && chosen)
            chosen(actions[index]);
    });
    sheet->showInView(view);
    return sheet;
}
