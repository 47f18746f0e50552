/*
 * Connects a list of columns to the shared picker list and passes its taps and cancellation to the
 * delegate. The list's functions read the columns and the selected id at the time of the call, so
 * values set after construction still count.
 */
#include "ViewControllers/Shared/Pickers/ColumnPickerViewController.h"

#include "Core/Model/JurvanClip.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"

JV_REGISTER_VIEW_CONTROLLER(ColumnPickerViewController)

ColumnPickerViewController::ColumnPickerViewController(QObject *parent)
    : pf::ViewController(parent),
      m_list({[this] { return int(m_columns.size()); },
              [this](int row) { return m_columns.at(row) ? m_columns.at(row)->name : QString(); },
              [this](int row) { return isCurrent(row); }},
             [this](int row) {
                 // Without a delegate the tap only moves the mark. A null column has an empty
                 // name, yet a tap on it still hands null to the delegate.
                 if (m_delegate)
                     m_delegate->columnPickerViewControllerDidSelectedClip(this, m_columns.at(row));
             },
             [this] {
                 if (m_delegate)
                     m_delegate->columnPickerViewControllerShouldDismiss(this);
             })
{
    setTitle(ColumnPickerList::Title);
}

ColumnPickerViewController::~ColumnPickerViewController() = default;

void ColumnPickerViewController::loadView()
{
    setView(m_list.makeRootView());
}

// A missing id on either side never marks a row.
bool ColumnPickerViewController::isCurrent(int row) const
{
    // The row must lie within the columns, as it does while the table's count comes from the same
    // list.
    const auto &clip = m_columns.at(row);
    return clip && !m_selectedClipId.isEmpty() && !clip->clipId.isEmpty() && clip->clipId == m_selectedClipId;
}
