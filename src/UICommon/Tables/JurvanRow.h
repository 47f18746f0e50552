#pragma once

#include "Platform/Foundation/Coding.h"
#include "Platform/UI/Controls/TextInputTraits.h"
#include "Platform/UI/Controls/TextLayout.h"
#include "Platform/UI/IndexPath.h"
#include "UICommon/Cells/JurvanImageSource.h"
#include "UIUtils/Text/AttributedText.h"

#include <QColor>
#include <QString>

#include <functional>
#include <optional>

// One row of a declarative table: what its cell shows, how tall it is, which cell class shows
// it and what the screen does when it is tapped. Screens derive rows that carry typed values.
class JurvanRow
{
public:
    using Callback = std::function<void(const pf::IndexPath &indexPath)>;
    using DetailTextTappedBlock = std::function<void()>;

    // The platform's plain table cell, made for rows that name no class of their own.
    static inline const QString PlainCellClass = QStringLiteral("pf::TableViewCell");
    static inline const QString DefaultIdentifier = QStringLiteral("CellIdentifier");
    static constexpr double kDefaultHeight = 44.0;

    virtual ~JurvanRow() = default;

    QString text;
    QColor textColor; // invalid: the cell's own
    pf::TextAlignment textAlignment = pf::TextAlignment::Left;
    // Preferred over text when set.
    std::optional<AttributedText> attributedText;
    QString detailText;
    QColor detailTextColor;
    pf::TextAlignment detailTextAlignment = pf::TextAlignment::Left;
    std::optional<AttributedText> attributedDetailText;
    double height = kDefaultHeight;
    // The platform's accessory values; cell views answer some values of their own above 100.
    qint64 accessoryType = 0;
    // Run with the tapped row's index path; a row without one does nothing when tapped.
    Callback callback;
    pf::CodingPtr attachment;
    JurvanImageSource image;
    qint64 style = 0;
    bool separatorHidden = false;
    // A short value beside the text, such as the points earned.
    QString score;
    DetailTextTappedBlock detailTextTappedBlock;
    // Read by the text-field cells of the account forms; NO and the default key when never set.
    bool secureTextEntry = false;
    pf::ReturnKeyType returnKeyType = pf::ReturnKeyType::Default;

    QString cellClass() const { return m_cellClass; }
    // The identifier follows the class, so rows of different cell classes never share a reuse
    // queue; a later setIdentifier wins.
    void setCellClass(const QString &className);
    QString identifier() const { return m_identifier; }
    void setIdentifier(const QString &identifier) { m_identifier = identifier; }

private:
    QString m_cellClass = PlainCellClass;
    QString m_identifier = DefaultIdentifier;
};
