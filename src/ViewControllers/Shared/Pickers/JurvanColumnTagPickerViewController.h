#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "ViewControllers/BaseViewController/JVBaseViewController.h"
#include "ViewControllers/Shared/Pickers/ColumnPickerList.h"
#include "ViewControllers/Shared/Pickers/JurvanColumnTagPickerViewControllerDelegate.h"

#include <QList>
#include <QString>

#include <memory>

class JurvanClipTag;

// The modal list of one column's sub-columns ("选择栏目"), as the column picker: the current
// sub-column's row is marked (two missing ids count as equal), a tap hands the sub-column to
// the delegate, "取消" only tells it. Never closes itself.
class JurvanColumnTagPickerViewController : public JVBaseViewController
{
    Q_OBJECT

public:
    explicit JurvanColumnTagPickerViewController(const QList<std::shared_ptr<JurvanClipTag>> &tags = {},
                                                 QObject *parent = nullptr);
    ~JurvanColumnTagPickerViewController() override;

    const QList<std::shared_ptr<JurvanClipTag>> &tags() const { return m_tags; }
    void setTags(const QList<std::shared_ptr<JurvanClipTag>> &tags) { m_tags = tags; }
    const QString &selectedTagId() const { return m_selectedTagId; }
    void setSelectedTagId(const QString &tagId) { m_selectedTagId = tagId; }
    JurvanColumnTagPickerViewControllerDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(JurvanColumnTagPickerViewControllerDelegate *delegate) { m_delegate = delegate; }
    ColumnPickerList &list() { return m_list; }

protected:
    void loadView() override;

private:
    bool isCurrent(int row) const;

    QList<std::shared_ptr<JurvanClipTag>> m_tags;
    QString m_selectedTagId;
    pf::DelegatePointer<JurvanColumnTagPickerViewControllerDelegate> m_delegate;
    ColumnPickerList m_list;
};
