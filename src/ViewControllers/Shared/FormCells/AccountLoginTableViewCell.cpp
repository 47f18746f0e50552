/*
 * Shows one JurvanRow as an icon and an editable field, and passes the field's editing events to
 * the form. Data goes one way: setRow copies the row into the controls, and nothing here writes
 * typed text back, so the form has to read it from the cell it is handed. Focus also comes in from
 * outside, through two notifications watched from construction to destruction.
 */
#include "ViewControllers/Shared/FormCells/AccountLoginTableViewCell.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/TextField.h"
#include "UICategories/JurvanSeparator.h"
#include "UICategories/UIImageViewExtensions.h"
#include "UIUtils/Drawing/PointRounding.h"
#include "UICommon/Tables/JurvanRow.h"
#include "UICommon/Tables/TableCellClassRegistry.h"

#include <type_traits>
#include <variant>
#include "UICommon/Tables/JurvanTableViewDataSourceDelegate.h"

JURVAN_REGISTER_CELL_CLASS(AccountLoginTableViewCell)

AccountLoginTableViewCell::AccountLoginTableViewCell(qint64, const QString &reuseIdentifier)
    : JurvanSeparatorTableViewCell(reuseIdentifier), m_textField(new pf::TextField(contentView())),
      m_iconView(new pf::ImageView(contentView()))
{
    m_textField->setTextColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::a));
    m_textField->setFont(pf::Font::system(17));
    m_textField->setClearButtonMode(pf::TextField::ViewMode::WhileEditing);
    m_textField->setDelegate(this);
    auto &center = pf::NotificationCenter::defaultCenter();
    center.addObserver(this, RequestResignFirstResponderNotification,
                       [this](const pf::Notification &) { m_textField->resignFirstResponder(); });
    center.addObserver(this, RequestBecomeFirstResponderNotification,
                       [this](const pf::Notification &n) { becomeFirstResponderRequested(n); });
}

// The observer lambdas capture this, so they must be removed before the cell is gone.
AccountLoginTableViewCell::~AccountLoginTableViewCell()
{
    pf::NotificationCenter::defaultCenter().removeObserver(this);
}

void AccountLoginTableViewCell::becomeFirstResponderRequested(const pf::Notification &notification)
{
    // Both conditions are needed for the early return: a row that is named but whose field lacks
    // the keyboard still goes on to take it.
    if (m_textField->isFirstResponder() && notification.object().value<QObject *>() == this)
        return;
    m_textField->becomeFirstResponder();
}

void AccountLoginTableViewCell::setRow(const std::shared_ptr<JurvanRow> &row)
{
    // The test compares pointers, so changing the current row's fields and setting it again shows
    // nothing new. A null row is remembered, but the controls keep their contents.
    if (row == m_row)
        return;
    m_row = row;
    if (!row)
        return;
    m_textField->setText(row->text);
    m_textField->setPlaceholder(row->detailText);
    m_textField->setSecureTextEntry(row->secureTextEntry);
    m_textField->setReturnKeyType(row->returnKeyType);
    std::visit(
        [this](const auto &source) {
            using Source = std::decay_t<decltype(source)>;
            // The lambda is instantiated for each alternative of the variant, so monostate, which
            // holds no picture, is dropped at compile time.
            if constexpr (!std::is_same_v<Source, std::monostate>)
                UIImageViewExtensions::setImage(m_iconView, source, kIconSide, kIconSide);
        },
        row->image);
    separator()->setHidden(row->separatorHidden);
    setNeedsLayout();
}

void AccountLoginTableViewCell::setDelegate(JurvanTableViewDataSourceDelegate *screen)
{
    // A screen that does not implement the cell's delegate casts to null, and the field then
    // refuses to begin editing.
    m_delegate = dynamic_cast<AccountLoginTableViewCellDelegate *>(screen);
}

void AccountLoginTableViewCell::layoutSubviews()
{
    JurvanSeparatorTableViewCell::layoutSubviews();
    const QRectF content = contentView()->bounds();
    const QRectF strip(content.x(), content.y(), kIconStrip, content.height());
    // Centres the icon in its strip: (50 - 22) / 2 puts it 14 points from the left.
    m_iconView->setFrame(QRectF(strip.x() + PointRounding::nearest((strip.width() - kIconSide) / 2),
                                strip.y() + PointRounding::nearest((strip.height() - kIconSide) / 2), kIconSide,
                                kIconSide));
    const QRectF field(strip.right(), content.y(), content.width() - kIconStrip, content.height());
    m_textField->setFrame(field);
    // The separator is placed in the cell's coordinates, so the field's frame is converted first.
    // With the content at x 0 in a 320-point cell, the line starts at 50 and is 270 wide, up to
    // the cell's right edge.
    const QRectF fieldInCell = contentView()->convertRectTo(field, this);
    separator()->setFrame(QRectF(fieldInCell.x(), bounds().height() - kSeparatorHeight,
                                 bounds().width() - fieldInCell.x(), kSeparatorHeight));
}

bool AccountLoginTableViewCell::textFieldShouldBeginEditing(pf::TextField *)
{
    auto *form = m_delegate.get();
    return form && form->cellShouldBeginEditing(this);
}

void AccountLoginTableViewCell::textFieldDidEndEditing(pf::TextField *)
{
    if (auto *form = m_delegate.get())
        form->cellDidEndEditing(this);
}

bool AccountLoginTableViewCell::textFieldShouldReturn(pf::TextField *)
{
    auto *form = m_delegate.get();
    return form && form->cellShouldReturn(this);
}
