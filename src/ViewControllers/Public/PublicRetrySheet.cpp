/*
 * Splits asking from acting for a failed message. show only reports the picked button as a Choice
 * through the callback; apply then turns that choice into one call on ConversationSending.
 */
#include "ViewControllers/Public/PublicRetrySheet.h"

#include "Core/API/Uploads/ConversationSending.h"
#include "Core/Model/JurvanPublic.h"
#include "Platform/UI/Controls/ActionSheet.h"

#include <QList>

pf::ActionSheet *PublicRetrySheet::show(pf::View *view, std::function<void(Choice)> chosen)
{
    auto *sheet = new pf::ActionSheet(QString(), nullptr, CancelTitle, QString(), {RetryTitle, DeleteTitle});
    // The list follows the order of the titles passed above: 0 is Retry, 1 is Delete. An index
    // outside it, such as -1 or 2, counts as Cancel.
    sheet->setDismissHandler([chosen = std::move(chosen)](int index) {
        static const QList<Choice> byIndex{Choice::Retry, Choice::Delete};
        if (chosen)
            chosen(index >= 0 && index < byIndex.size() ? byIndex[index] : Choice::Cancel);
    });
    sheet->showInView(view);
    return sheet;
}

void PublicRetrySheet::apply(Choice choice, ConversationSending &sending, const std::shared_ptr<JurvanPublic> &message)
{
    if (!message)
        return;
    switch (choice) {
    case Choice::Retry:
        sending.retry(message->publicId);
        return;
    case Choice::Delete:
        sending.remove(message);
        return;
    case Choice::Cancel:
        sending.keepFailed(message->publicId);
        return;
    }
}
