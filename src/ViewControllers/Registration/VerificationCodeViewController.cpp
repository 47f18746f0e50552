/*
 * Lays out a form as a two-section table: the first section holds the code field under a header
 * with the phone number, the second has no rows and carries the button as its header and the
 * resend line as its footer. The button and the return key both end in headerButtonTapped, which
 * checks the code, gives it to the step delegate and moves on. The delegate also supplies the
 * phone number and handles resending, and each use checks that it is there.
 */
#include "ViewControllers/Registration/VerificationCodeViewController.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Model/Support/JVSDUtilities.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/TextField.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/Registration/FormLineHeight.h"

namespace {

QColor skinB()
{
    return JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::b);
}

} // namespace

VerificationCodeViewController::VerificationCodeViewController(QObject *parent)
    : JurvanRegistrationStepSuperViewController(parent)
{
}

// The base class keeps a general step delegate, so it is cast back here; the result is null when
// none is set or when it does not implement the verification interface.
JurvanRegistrationStepVerificationViewDelegate *VerificationCodeViewController::delegate() const
{
    return dynamic_cast<JurvanRegistrationStepVerificationViewDelegate *>(stepDelegate());
}

void VerificationCodeViewController::headerButtonTapped()
{
    pf::TextField *field = textFieldWithTag(kFieldTag);
    // A missing field counts as an empty code and leads to the same toast.
    const QString code = field ? field->text() : QString();
    if (JVSDUtilities::isEmptyString(code)) {
        JVSDUtilitiesToast::showToastInView(view(), EmptyCodeText, 2, JVSDUtilitiesToast::kGravityTop);
        return;
    }
    if (auto *step = delegate()) {
        // The code is stored before goOn, so the delegate already has it when the flow advances.
        // With no delegate, nothing happens and the keyboard stays.
        step->setInputAuthCode(code);
        goOn();
        resignTextFields();
    }
}

void VerificationCodeViewController::linkLabelTapped()
{
    if (auto *step = delegate())
        step->resendSMSViewTapped(m_resendLabel);
}

int VerificationCodeViewController::numberOfSectionsInTableView(pf::TableView *)
{
    return 2;
}

int VerificationCodeViewController::tableViewNumberOfRowsInSection(pf::TableView *, int section)
{
    return section == 0 ? 1 : 0;
}

pf::TableViewCell *VerificationCodeViewController::tableViewCellForRowAtIndexPath(pf::TableView *tableView,
                                                                                 const pf::IndexPath &)
{
    // The cell is obtained first, and its field is then looked up by the same tag.
    pf::TableViewCell *cell = textFieldCell(tableView, kFieldTag);
    pf::TextField *field = textFieldWithTag(kFieldTag);
    field->setKeyboardType(pf::KeyboardType::NumberPad);
    field->setReturnKeyType(pf::ReturnKeyType::Done);
    field->setPlaceholder(QStringLiteral("请输入验证码"));
    return cell;
}

qreal VerificationCodeViewController::tableViewHeightForHeaderInSection(pf::TableView *, int section)
{
    // These heights are repeated as arguments when the header views are built; change both places
    // together.
    return section == 0 ? 78 : 73;
}

qreal VerificationCodeViewController::tableViewHeightForFooterInSection(pf::TableView *, int)
{
    return 30;
}

pf::View *VerificationCodeViewController::tableViewViewForHeaderInSection(pf::TableView *, int section)
{
    if (section != 0)
        return viewForBottomHeader(QStringLiteral("下一步"), 73);
    pf::View *header = viewForTextFieldHeader(QStringLiteral("验证码"), 78);
    const QFont font = pf::Font::system(14);
    // Inset on both sides, so the label is narrower than the header by twice kTextInset.
    auto *phone = new pf::Label(QRectF(kTextInset, 19, header->bounds().width() - 2 * kTextInset,
                                       formLineHeight(font)),
                                header);
    phone->setFont(font);
    phone->setTextColor(skinB());
    phone->setBackgroundColor(header->backgroundColor());
    // Read when the header is built: a number that changes later needs the header to be rebuilt.
    // Without a delegate only the caption is shown.
    phone->setText(QStringLiteral("你的手机号：%1").arg(delegate() ? delegate()->phoneNumber() : QString()));
    return header;
}

pf::View *VerificationCodeViewController::tableViewViewForFooterInSection(pf::TableView *, int section)
{
    return section == 0 ? viewForFooter(30) : resendFooter();
}

pf::View *VerificationCodeViewController::resendFooter()
{
    pf::View *footer = viewForFooter(30);
    auto *label = new pf::Label;
    label->setText(ResendText);
    label->setFont(pf::Font::boldSystem(14));
    label->setTextColor(skinB());
    label->setShadowColor(Qt::white);
    label->setShadowOffset(QSizeF(0, 1));
    label->setNumberOfLines(1);
    label->sizeToFit();
    const QSizeF size = label->frame().size();
    // The container is exactly as large as the label and centred in the footer: a 160-point label
    // in a 320-point footer starts at 80. Only the text itself therefore reacts to taps, not the
    // whole line.
    auto *container = new pf::View(QRectF((footer->bounds().width() - size.width()) / 2, 0, size.width(), size.height()),
                                   footer);
    container->addSubview(label);
    label->setFrame(QRectF(QPointF(), size));
    QColor lineColor = label->textColor();
    lineColor.setAlphaF(0.5);
    // A child of the label, so it moves with the text; it sits 2 points above the label's bottom
    // edge.
    auto *underline = new pf::View(QRectF(0, size.height() - 2, size.width(), 0.5), label);
    underline->setBackgroundColor(lineColor);
    label->setUserInteractionEnabled(true);
    auto *tap = new pf::TapGestureRecognizer;
    tap->addAction([this](pf::GestureRecognizer *) { linkLabelTapped(); });
    label->addGestureRecognizer(tap);
    // Kept because linkLabelTapped passes the label to the delegate. Each new footer replaces it,
    // and the QPointer turns null when the label is destroyed.
    m_resendLabel = label;
    return footer;
}

bool VerificationCodeViewController::textFieldShouldReturn(pf::TextField *)
{
    headerButtonTapped();
    return true;
}
