#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/ViewController.h"
#include "ViewControllers/Shared/Pickers/ColumnPickerList.h"
#include "ViewControllers/Shared/Pickers/ColumnPickerViewControllerDelegate.h"

#include <QList>
#include <QString>

#include <memory>

class JurvanClip;

// The modal list of columns an editor offers ("选择栏目"): the opener passes the columns and the
// current column's id, which marks its row; a tap marks the row and hands the column to the
// delegate; "取消" only tells the delegate. Portrait only; never closes itself.
class ColumnPickerViewController : public pf::ViewController
{
    Q_OBJECT

public:
    explicit ColumnPickerViewController(QObject *parent = nullptr);
    ~ColumnPickerViewController() override;

    const QList<std::shared_ptr<JurvanClip>> &columns() const { return m_columns; }
    void setColumns(const QList<std::shared_ptr<JurvanClip>> &columns) { m_columns = columns; }
    const QString &selectedClipId() const { return m_selectedClipId; }
    void setSelectedClipId(const QString &clipId) { m_selectedClipId = clipId; }
    ColumnPickerViewControllerDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(ColumnPickerViewControllerDelegate *delegate) { m_delegate = delegate; }
    ColumnPickerList &list() { return m_list; }

protected:
    void loadView() override;

private:
    bool isCurrent(int row) const;

    QList<std::shared_ptr<JurvanClip>> m_columns;
    QString m_selectedClipId;
    pf::DelegatePointer<ColumnPickerViewControllerDelegate> m_delegate;
    ColumnPickerList m_list;
};
