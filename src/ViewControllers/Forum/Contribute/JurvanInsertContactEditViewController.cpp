/*
 * Edits a single contact card in a scrolling form and reports the outcome through
 * NotificationCenter instead of a direct callback. loadView builds the bar and the empty scroll
 * view, then viewDidLoad puts the fields, and possibly a delete area, into it. A save ends
 * editing, validates the typed card, and either closes at once because nothing changed or waits
 * for the server's answer in saveAnswered. Saving and deleting both finish in postAndClose, which
 * posts first and then leaves through the same path as the left bar button. m_userContact keeps
 * pointing at the opening card, so it is what typed values are compared with.
 */
#include "ViewControllers/Forum/Contribute/JurvanInsertContactEditViewController.h"

#include "Core/API/Commerce/JurvanSDLibraryOrders.h"
#include "Core/API/FacadeBase/ReplyReading.h"
#include "Core/Model/JurvanUserContact.h"
#include "Core/Model/Support/JVSDUtilities.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/PanGestureRecognizer.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UIUtils/BlockAlert.h"
#include "UIUtils/JVSDUtilitiesAlerts.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/FrameMetrics.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"

JV_REGISTER_VIEW_CONTROLLER(JurvanInsertContactEditViewController)

namespace {

// Stem of both toasts: "%1中…" gives "信息保存中…" while the request runs, and "%1失败" gives "信息保存失败"
// when it fails.
const QString savingWork = QStringLiteral("信息保存");

// Without an opening card the result is false, so a newly typed card goes to the server. The
// comparison is exact, so one added space counts as a change.
bool sameCard(const JurvanUserContact &typed, const std::shared_ptr<JurvanUserContact> &opening)
{
    return opening && typed.name == opening->name && typed.address == opening->address && typed.phone == opening->phone;
}

} // namespace

// The delete flag starts true when a card is passed in. A caller can still change it, but it is
// read while the subviews are built, so it must be set before the view loads.
JurvanInsertContactEditViewController::JurvanInsertContactEditViewController(const std::shared_ptr<JurvanUserContact> &contact,
                                                                             QObject *parent)
    : pf::ViewController(parent), m_userContact(contact), m_showDeleteButton(contact != nullptr)
{
    setTitle(Title);
    // No view exists yet at this point, so the scroll view is looked up when the follower asks for
    // it rather than captured now.
    m_keyboard.setInsetView([this] { return m_scrollView.data(); });
    // The focus rectangle is converted to scroll view coordinates, matching the view handed over
    // above. With no field being edited there is no rectangle to report.
    m_keyboard.setEditedRect(
        [this]() -> std::optional<QRectF> {
            if (!m_userInfoView || !m_userInfoView->isFirstResponder())
                return std::nullopt;
            return m_userInfoView->convertRectTo(m_userInfoView->touchedFocusRect(), m_scrollView);
        },
        KeyboardFollower::Landing::Middle);
}

JurvanInsertContactEditViewController::~JurvanInsertContactEditViewController()
{
    pf::NotificationCenter::defaultCenter().removeObserver(this);
}

// Checks run in the order name, address, phone, and the first failure decides the message.
QString JurvanInsertContactEditViewController::errorOfUserContact(const JurvanUserContact &contact)
{
    if (contact.name.isEmpty())
        return QStringLiteral("请输入有效的联系信息");
    // Fifteen is the longest accepted name and 16 is refused. QString::size() counts UTF-16 units,
    // so a character outside the basic plane, such as many emoji, uses two.
    if (contact.name.size() >= 16)
        return QStringLiteral("联系人名字过长");
    // Up to 40 units pass. There is no emptiness check here, so the address is optional, unlike
    // the name.
    if (contact.address.size() >= 41)
        return QStringLiteral("联系人地址过长");
    if (!JVSDUtilities::isValidPhoneNumber(contact.phone))
        return QStringLiteral("电话号码只允许输入阿拉伯数字、“-”号和空格，请输入有效电话号码");
    return QString();
}

void JurvanInsertContactEditViewController::loadView()
{
    auto *root = new pf::View(pf::Screen::main().bounds());
    root->setBackgroundColor(skinColor(SkinPalette::l));
    setView(root);
    const QRectF area = root->bounds();

    m_navigationBar = new JVNavigationBar(QRectF(0, 0, area.width(), FrameMetrics::kNavigationBarHeight));
    // The button type is read once here, so setLeftNaviButtonType has to be called before the view
    // loads.
    pf::Button *close = JVNavigationBar::navigationLeftButtonWithType(m_leftNaviButtonType);
    close->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { navigationLeftButtonTapped(); });
    m_navigationBar->setLeftButton(close);
    m_saveButton = new pf::Button;
    m_saveButton->setFrame(QRectF(255, 6, 55, 31));
    m_saveButton->setTitle(QStringLiteral("保存"));
    m_saveButton->setTitleColor(skinColor(SkinPalette::i));
    m_saveButton->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { navigationRightButtonTapped(); });
    m_navigationBar->setRightButton(m_saveButton);
    auto *barTap = new pf::TapGestureRecognizer(m_navigationBar);
    barTap->addAction([this](pf::GestureRecognizer *) { endEditing(); });
    m_navigationBar->addGestureRecognizer(barTap);

    // The scroll view starts at the bar's lower edge and takes the remaining height, so the two do
    // not overlap.
    const qreal top = m_navigationBar->frame().bottom();
    m_scrollView = new pf::ScrollView(QRectF(0, top, area.width(), area.height() - top));
    m_scrollView->setBackgroundColor(root->backgroundColor());
    m_scrollView->setAutoresizingMask(pf::View::FlexibleHeight);
    m_scrollView->setDelegate(this);
    auto *scrollTap = new pf::TapGestureRecognizer(m_scrollView);
    scrollTap->addAction([this](pf::GestureRecognizer *) { endEditing(); });
    m_scrollView->addGestureRecognizer(scrollTap);
    // Panning waits for the tap to fail: a plain tap just ends editing, while a real drag goes on
    // to scrollViewWillBeginDragging.
    m_scrollView->panGestureRecognizer()->requireGestureRecognizerToFail(scrollTap);
    root->addSubview(m_scrollView);
    root->addSubview(m_navigationBar);
}

void JurvanInsertContactEditViewController::viewDidLoad()
{
    pf::ViewController::viewDidLoad();
    m_navigationBar->setTitle(title());
    reloadScrollSubviews();
}

void JurvanInsertContactEditViewController::reloadScrollSubviews()
{
    // deleteLater defers destruction to the event loop, so the old views still exist while their
    // replacements are built. The guarded pointers become null once their views are gone.
    for (pf::View *placed : {static_cast<pf::View *>(m_userInfoView), m_deleteArea.data()}) {
        if (placed)
            placed->deleteLater();
    }
    const qreal width = m_scrollView->bounds().width();
    m_userInfoView = new JurvanFormFieldsEditView(m_userContact);
    m_userInfoView->setBackgroundColor(m_scrollView->backgroundColor());
    m_userInfoView->setDelegate(this);
    // The height of 1e9 is effectively no limit, so the form reports the height its content needs
    // at this width.
    m_userInfoView->setFrame(QRectF(QPointF(0, 0), m_userInfoView->sizeThatFits(QSizeF(width, 1e9))));
    m_scrollView->addSubview(m_userInfoView);
    qreal height = m_userInfoView->frame().height();
    // The delete area needs a card, a non-empty name in it and the flag. With a form 200 high, the
    // content becomes 200 + 65 = 265.
    if (m_userContact && !m_userContact->name.isEmpty() && m_showDeleteButton) {
        addDeleteArea();
        height += kDeleteAreaHeight;
    }
    m_scrollView->setContentSize(QSizeF(width, height));
}

void JurvanInsertContactEditViewController::addDeleteArea()
{
    const qreal width = m_scrollView->bounds().width();
    auto *area = new pf::View(QRectF(0, m_userInfoView->frame().bottom(), width, kDeleteAreaHeight));
    m_deleteArea = area;
    area->setBackgroundColor(m_scrollView->backgroundColor());
    // The 20 gap above plus the band's 45 fill kDeleteAreaHeight exactly; changing one of them
    // means changing the constant too.
    auto *band = new pf::View(QRectF(0, 20, width, 45));
    band->setBackgroundColor(skinColor(SkinPalette::k));
    m_deleteButton = new pf::Button;
    // The button is 44 high inside a 45 band and starts at 0.5, which leaves a 0.5 line of the
    // band's colour above and below it.
    m_deleteButton->setFrame(QRectF(0, 0.5, width, 44));
    m_deleteButton->setBackgroundColor(Qt::white);
    m_deleteButton->setTitle(QStringLiteral("删除"));
    m_deleteButton->setTitleColor(skinColor(SkinPalette::e));
    m_deleteButton->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { deleteButtonTapped(); });
    band->addSubview(m_deleteButton);
    area->addSubview(band);
    m_scrollView->addSubview(area);
}

// Stacks the views from the top, keeping each one's height. If the form grows from 200 to 220, the
// delete area moves to 220 and the content height becomes 285. A missing delete area is skipped.
void JurvanInsertContactEditViewController::rearrangeScrollView()
{
    qreal y = 0;
    for (pf::View *view : {static_cast<pf::View *>(m_userInfoView), m_deleteArea.data()}) {
        if (!view)
            continue;
        QRectF frame = view->frame();
        frame.moveTop(y);
        view->setFrame(frame);
        y = frame.bottom();
    }
    m_scrollView->setContentSize(QSizeF(m_scrollView->bounds().width(), y));
}

void JurvanInsertContactEditViewController::viewWillAppear(bool animated)
{
    pf::ViewController::viewWillAppear(animated);
    // Paired with stop() in viewWillDisappear, so the keyboard is followed just while this screen
    // is showing.
    m_keyboard.start();
}

void JurvanInsertContactEditViewController::viewWillDisappear(bool animated)
{
    pf::ViewController::viewWillDisappear(animated);
    m_keyboard.stop();
}

bool JurvanInsertContactEditViewController::fieldsEditViewShouldBeginEditing(JurvanFormFieldsEditView *)
{
    return true;
}

bool JurvanInsertContactEditViewController::fieldsEditViewShouldChangeFrame(JurvanFormFieldsEditView *)
{
    return true;
}

// The caret keeps its place on the screen while a field grows.
void JurvanInsertContactEditViewController::fieldsEditViewWillChangeFrame(JurvanFormFieldsEditView *view, const QRectF &frame)
{
    // The view still has its old frame here and the parameter is the new one, so the difference is
    // the growth. Going from 120 to 140 moves an offset of 60 to 80; shrinking moves it back.
    // After the change this difference would be zero.
    const QPointF offset = m_scrollView->contentOffset();
    m_scrollView->setContentOffset(QPointF(offset.x(), offset.y() + frame.height() - view->frame().height()), false);
}

void JurvanInsertContactEditViewController::fieldsEditViewDidChangeFrame(JurvanFormFieldsEditView *, const QRectF &)
{
    rearrangeScrollView();
}

void JurvanInsertContactEditViewController::scrollViewWillBeginDragging(pf::ScrollView *)
{
    endEditing();
}

void JurvanInsertContactEditViewController::endEditing()
{
    // The tap recognisers are installed in loadView, before the fields view is created, hence the
    // check.
    if (m_userInfoView)
        m_userInfoView->resignFirstResponder();
}

void JurvanInsertContactEditViewController::navigationRightButtonTapped()
{
    // Focus is given up before the card is read and before an alert or the closing can follow.
    endEditing();
    const std::shared_ptr<JurvanUserContact> typed = m_userInfoView->userContact();
    const QString error = errorOfUserContact(*typed);
    if (!error.isEmpty()) {
        JVSDUtilitiesAlerts::alertErrorMessage(error);
        return;
    }
    // Validation has already run, so even an untouched opening card is refused if it breaks a
    // rule. A match implies m_userContact is not null, and no request is sent.
    if (sameCard(*typed, m_userContact)) {
        postAndClose(JurvanInsertContactEditViewDidSaveContact, m_userContact);
        return;
    }
    saveUserContact(typed);
}

void JurvanInsertContactEditViewController::saveUserContact(const std::shared_ptr<JurvanUserContact> &contact)
{
    // Stays disabled until saveAnswered, so a second tap can't start another request and overwrite
    // m_activeOperation.
    m_saveButton->setUserInteractionEnabled(false);
    JVSDUtilitiesToast::showToastInView(view(), QStringLiteral("%1中…").arg(savingWork), JVSDUtilitiesToast::kGravityCenter);
    // The answer may arrive after this controller is destroyed; the guarded pointer then reads
    // null and the answer is dropped.
    const QPointer<JurvanInsertContactEditViewController> self(this);
    m_activeOperation = JurvanSDLibraryOrders::saveContactWithName(
        contact->name, contact->address, contact->phone,
        ReplyReading::handing(&ReplyReading::record<JurvanUserContact>,
                              [self](const std::shared_ptr<JurvanUserContact> &saved) {
                                  if (self)
                                      self->saveAnswered(saved);
                              }));
}

// Only a card the server gave back with its fields counts as saved: an empty card would
// replace the user's stored one and be sent with every later post.
void JurvanInsertContactEditViewController::saveAnswered(const std::shared_ptr<JurvanUserContact> &saved)
{
    // Restored before the outcome is examined, so the user can try again after a failure.
    m_saveButton->setUserInteractionEnabled(true);
    JVSDUtilitiesToast::removeToastFromParentView();
    // A missing address is accepted, in line with errorOfUserContact, which allows it to be empty.
    if (!saved || saved->name.isEmpty() || saved->phone.isEmpty()) {
        JVSDUtilitiesToast::showToastInView(view(), QStringLiteral("%1失败").arg(savingWork), 2, JVSDUtilitiesToast::kGravityCenter);
        return;
    }
    postAndClose(JurvanInsertContactEditViewDidSaveContact, saved);
}

void JurvanInsertContactEditViewController::deleteButtonTapped()
{
    // The alert can outlast the controller, so its action checks a guarded pointer. The cancel
    // choice carries no action.
    const QPointer<JurvanInsertContactEditViewController> self(this);
    BlockAlert::show(QStringLiteral("是否删除联系信息"),
                     QStringLiteral("“%1”").arg(m_userContact ? m_userContact->name : QString()), {QStringLiteral("取消"), {}},
                     {{QStringLiteral("删除"), [self] {
                           if (self)
                               self->deleteUserContact();
                       }}});
}

void JurvanInsertContactEditViewController::deleteUserContact()
{
    postAndClose(JurvanInsertContactEditViewDidDeleteContact, m_userContact);
}

void JurvanInsertContactEditViewController::postAndClose(const QString &name, const std::shared_ptr<JurvanUserContact> &contact)
{
    // The card travels as a pf::CodingPtr inside the QVariant, so observers must unwrap that type
    // and not JurvanUserContact.
    pf::NotificationCenter::defaultCenter().post(name, QVariant::fromValue(pf::CodingPtr(contact)));
    navigationLeftButtonTapped();
}

void JurvanInsertContactEditViewController::navigationLeftButtonTapped()
{
    // Leaving during a save cancels the request. The weak pointer does not keep the operation
    // alive, so lock() yields null once it has been released.
    if (const auto operation = m_activeOperation.lock())
        operation->cancel();
    // Pops just when this controller is on top, so another screen is not removed by mistake.
    // Otherwise it dismisses if it was presented, and if neither applies nothing closes.
    if (pf::NavigationController *stack = navigationController(); stack && stack->topViewController() == this)
        stack->popViewController(true);
    else if (presentingViewController())
        presentingViewController()->dismissViewController(true);
}
