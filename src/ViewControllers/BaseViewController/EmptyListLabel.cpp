#include "ViewControllers/BaseViewController/EmptyListLabel.h"

#include "Platform/UI/TableView.h"

EmptyListLabel::EmptyListLabel(pf::TableView *table, const QString &text)
    : pf::Label(QRectF(0, 0, table->bounds().width(), kHeight), table)
    , m_table(table)
{
    setText(text);
    setTextAlignment(pf::TextAlignment::Center);
    setTextColor(Qt::lightGray);
    setBackgroundColor(Qt::transparent);
    setAutoresizingMask(FlexibleWidth);
    setHidden(true);
    connect(table, &pf::TableView::geometryRebuilt, this, &EmptyListLabel::followRows);
}

void EmptyListLabel::listAnswered()
{
    m_answered = true;
    followRows();
}

void EmptyListLabel::followRows()
{
    const bool empty = m_answered && rowCount() == 0;
    if (empty) {
        const pf::View *header = m_table->tableHeaderView();
        setFrame(QRectF(0, header ? header->frame().bottom() : 0, m_table->bounds().width(), kHeight));
    }
    setHidden(!empty);
}

int EmptyListLabel::rowCount() const
{
    int rows = 0;
    for (int section = 0; section < m_table->numberOfSections(); ++section)
        rows += m_table->numberOfRowsInSection(section);
    return rows;
}
