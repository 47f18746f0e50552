#pragma once

#include "ViewControllers/Shared/Pickers/ColumnPickerViewControllerDelegate.h"
#include "ViewControllers/Shared/Pickers/JurvanColumnTagPickerViewControllerDelegate.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class JurvanClip;
class JurvanClipTag;
class JurvanShop;

namespace pf {
class ViewController;
} // namespace pf

// The shop editor's column and second-level column: the column the shop goes to, the tag shown
// on the second row and the column whose tags feed it (the opener's column in flow 32, else
// the chosen one); the two pickers, presented by the form and closed by it. The form hears of
// every change and shows the names again.
class ShopEditColumnChoice : public QObject,
                             public ColumnPickerViewControllerDelegate,
                             public JurvanColumnTagPickerViewControllerDelegate
{
    Q_OBJECT

public:
    using ClipPtr = std::shared_ptr<JurvanClip>;
    using TagPtr = std::shared_ptr<JurvanClipTag>;

    static inline const QString ChooseColumnText = QStringLiteral("请选择一个栏目");

    ShopEditColumnChoice(pf::ViewController *form, std::function<void()> changed);

    void configure(const ClipPtr &postClip, int flowType);
    const ClipPtr &selectedClip() const { return m_selectedClip; }
    void setSelectedClip(const ClipPtr &clip) { m_selectedClip = clip; }
    const TagPtr &selectedTag() const { return m_selectedTag; }
    void setSelectedTag(const TagPtr &tag) { m_selectedTag = tag; }
    // Whose tags the second row offers.
    ClipPtr tagClip() const;
    // The second row's placeholder: a choice to make, or none to make.
    QString tagPlaceholder() const;

    // A column with tags and no tag chosen shows "栏目首页".
    void reloadColumnTagTextViewTexts();
    // Editing: the shop's first tag, else "栏目首页" when its column is one of the user's and has
    // tags.
    void reloadColumnTagTextViewTextsWithForm(const JurvanShop &shop);

    void selectColumn();
    void selectColumnTag();

    void columnPickerViewControllerDidSelectedClip(ColumnPickerViewController *picker, const ClipPtr &clip) override;
    void columnPickerViewControllerShouldDismiss(ColumnPickerViewController *picker) override;
    void columnTagPickerViewControllerDidSelectedTag(JurvanColumnTagPickerViewController *picker,
                                                     const TagPtr &tag) override;
    void columnTagPickerViewControllerShouldDismiss(JurvanColumnTagPickerViewController *picker) override;

private:
    QPointer<pf::ViewController> m_form;
    std::function<void()> m_changed;
    ClipPtr m_postClip;
    int m_flowType = 0;
    ClipPtr m_selectedClip;
    TagPtr m_selectedTag;
};
