#pragma once

#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/TextView.h"
#include "Platform/Foundation/Coding.h"
#include "Platform/UI/Controls/TextViewDelegate.h"
#include "ViewControllers/BaseViewController/JurvanNavigationBarBaseViewController.h"

#include <QPointer>

#include <memory>
#include <optional>

class JurvanShop;
class MemberHairlineBlock;

namespace pf {
class Button;
class Label;
class TextView;
} // namespace pf

// "会员权益介绍": the owner writes the member intro; sending it opens the member function when it
// is off. Only an accepted reply, read as the shop's updated record, is announced by
// FormMemberIntroUpdatedNotification (user info "form"); the editor then closes. The shop it was
// given is never changed here.
class FormMemberIntroEditViewController : public JurvanNavigationBarBaseViewController, public pf::TextViewDelegate
{
    Q_OBJECT
    Q_PROPERTY(pf::CodingPtr form READ formRecord WRITE setFormRecord)

public:
    static inline const QString Title = QStringLiteral("会员权益介绍");
    static inline const QString FormMemberIntroUpdatedNotification = QStringLiteral("FormMemberIntroUpdatedNotification");
    static inline const QString PlaceholderText = QStringLiteral("在此说明你向会员提供的优惠和便利");
    static inline const QString SaveTitle = QStringLiteral("确认添加");
    static inline const QString SucceededText = QStringLiteral("操作成功");
    static inline const QString FailedText = QStringLiteral("操作失败，请重试");
    static constexpr qreal kBoxHeight = 90;
    static constexpr qreal kSaveHeight = 45;

    explicit FormMemberIntroEditViewController(QObject *parent = nullptr);

    const std::shared_ptr<JurvanShop> &form() const { return m_form; }
    void setForm(const std::shared_ptr<JurvanShop> &form) { m_form = form; }
    pf::CodingPtr formRecord() const;
    void setFormRecord(const pf::CodingPtr &record);

    pf::TextView *textView() const { return m_textView; }
    pf::Label *placeHolder() const { return m_placeHolder; }
    pf::Button *saveButton() const { return m_saveButton; }
    bool isSaving() const { return m_saving; }

    void saveButtonTapped();
    void showTextPlaceHolder();
    void hideTextPlaceHolder();

    void textViewDidBeginEditing(pf::TextView *textView) override;
    void textViewDidEndEditing(pf::TextView *textView) override;

protected:
    void viewDidLoad() override;

private:
    void saveArrived(const std::shared_ptr<JurvanShop> &updated);

    std::shared_ptr<JurvanShop> m_form;
    QPointer<pf::TextView> m_textView;
    QPointer<pf::Label> m_placeHolder;
    QPointer<pf::Button> m_saveButton;
    bool m_saving = false;
};
