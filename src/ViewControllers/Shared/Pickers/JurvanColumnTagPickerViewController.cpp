/*
 * Offers one column's sub-columns through the same list as the column picker, with the tags as its
 * rows. The list calls back into this controller for the count, names and current mark, and taps
 * and cancellation go on to the delegate. The tags and the selected id are read at each call, not
 * copied into the list.
 */
#include "ViewControllers/Shared/Pickers/JurvanColumnTagPickerViewController.h"

#include "Core/Model/JurvanClipTag.h"
#include "Core/Model/Support/JVSDUtilities.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"

JV_REGISTER_VIEW_CONTROLLER(JurvanColumnTagPickerViewController)

JurvanColumnTagPickerViewController::JurvanColumnTagPickerViewController(const QList<std::shared_ptr<JurvanClipTag>> &tags,
                                                                         QObject *parent)
    : JVBaseViewController(QString(), parent),
      m_tags(tags),
      m_list({[this] { return int(m_tags.size()); },
              [this](int row) { return m_tags.at(row) ? m_tags.at(row)->name : QString(); },
              [this](int row) { return isCurrent(row); }},
             [this](int row) {
                 // The delegate gets the very entry of the tapped row, which is null if the list
                 // holds a null there.
                 if (m_delegate)
                     m_delegate->columnTagPickerViewControllerDidSelectedTag(this, m_tags.at(row));
             },
             [this] {
                 if (m_delegate)
                     m_delegate->columnTagPickerViewControllerShouldDismiss(this);
             })
{
    setTitle(ColumnPickerList::Title);
}

JurvanColumnTagPickerViewController::~JurvanColumnTagPickerViewController() = default;

void JurvanColumnTagPickerViewController::loadView()
{
    setView(m_list.makeRootView());
}

bool JurvanColumnTagPickerViewController::isCurrent(int row) const
{
    // The null check comes first, so an empty entry is neither read nor marked, even when no
    // sub-column is selected.
    return m_tags.at(row) && JVSDUtilities::isString(m_tags.at(row)->tagId, m_selectedTagId);
}
