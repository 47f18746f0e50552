#pragma once

#include "Core/API/Transport/WelmRequestOperation.h"
#include "Platform/Foundation/Notification.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/ScrollViewDelegate.h"
#include "Platform/UI/ViewController.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/KeyboardFollower.h"
#include "ViewControllers/Shared/FormCells/JurvanFormFieldsEditView.h"
#include "ViewControllers/Shared/FormCells/JurvanFormFieldsEditViewDelegate.h"

#include <QPointer>
#include <QString>

#include <memory>

class JurvanUserContact;

namespace pf {
class Button;
class View;
} // namespace pf

// Posted with the stored card after a save (or a save with nothing changed).
inline const QString JurvanInsertContactEditViewDidSaveContact = QStringLiteral("kJurvanInsertContactEditViewDidSaveContact");
// Posted with the opening card after the user confirmed the deletion; the server is not told.
inline const QString JurvanInsertContactEditViewDidDeleteContact = QStringLiteral("kJurvanInsertContactEditViewDidDeleteContact");

// The contact card a post carries ("添加联系电话"): name, address and phone, checked, stored on the
// server through "user/saveContact" and handed back by notification; or taken off the post.
// Closes itself after a save or a deletion; a failed save leaves it open as typed.
class JurvanInsertContactEditViewController : public pf::ViewController,
                                              public pf::ScrollViewDelegate,
                                              public JurvanFormFieldsEditViewDelegate
{
    Q_OBJECT

public:
    static inline const QString Title = QStringLiteral("添加联系电话");
    static constexpr qreal kDeleteAreaHeight = 65;

    // With a card: it fills the fields and the delete area may show.
    explicit JurvanInsertContactEditViewController(const std::shared_ptr<JurvanUserContact> &contact = nullptr,
                                                   QObject *parent = nullptr);
    ~JurvanInsertContactEditViewController() override;

    bool showDeleteButton() const { return m_showDeleteButton; }
    void setShowDeleteButton(bool show) { m_showDeleteButton = show; }
    int leftNaviButtonType() const { return m_leftNaviButtonType; }
    void setLeftNaviButtonType(int type) { m_leftNaviButtonType = type; }
    JVNavigationBar *navigationBar() const { return m_navigationBar; }
    pf::ScrollView *scrollView() const { return m_scrollView; }
    JurvanFormFieldsEditView *userInfoView() const { return m_userInfoView; }
    pf::Button *saveButton() const { return m_saveButton; }
    pf::Button *deleteButton() const { return m_deleteButton; }

    // The first failed check's message; empty when the card may be saved.
    static QString errorOfUserContact(const JurvanUserContact &contact);

    void navigationLeftButtonTapped();
    void navigationRightButtonTapped();
    void deleteButtonTapped();
    void deleteUserContact();

    bool fieldsEditViewShouldBeginEditing(JurvanFormFieldsEditView *view) override;
    bool fieldsEditViewShouldChangeFrame(JurvanFormFieldsEditView *view) override;
    void fieldsEditViewWillChangeFrame(JurvanFormFieldsEditView *view, const QRectF &frame) override;
    void fieldsEditViewDidChangeFrame(JurvanFormFieldsEditView *view, const QRectF &frame) override;
    void scrollViewWillBeginDragging(pf::ScrollView *scrollView) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void reloadScrollSubviews();
    void rearrangeScrollView();
    void addDeleteArea();
    void saveUserContact(const std::shared_ptr<JurvanUserContact> &contact);
    void saveAnswered(const std::shared_ptr<JurvanUserContact> &saved);
    void postAndClose(const QString &name, const std::shared_ptr<JurvanUserContact> &contact);
    void endEditing();

    std::shared_ptr<JurvanUserContact> m_userContact;
    std::weak_ptr<WelmRequestOperation> m_activeOperation;
    bool m_showDeleteButton = false;
    int m_leftNaviButtonType = 3;
    QPointer<JVNavigationBar> m_navigationBar;
    QPointer<pf::ScrollView> m_scrollView;
    QPointer<JurvanFormFieldsEditView> m_userInfoView;
    KeyboardFollower m_keyboard;
    QPointer<pf::Button> m_saveButton;
    QPointer<pf::Button> m_deleteButton;
    QPointer<pf::View> m_deleteArea;
};
