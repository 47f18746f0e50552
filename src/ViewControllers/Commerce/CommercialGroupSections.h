#pragma once

#include <QList>
#include <QString>

#include <memory>

class GroupProduct;
class JurvanProduct;

// The sections of a column's group buys: running ones first without a header, then those about
// to start ("即将开团的商品"; phases 0 and 1 both mean not started), then the ended ones
// ("已结束的团购"), each in reply order and only when it has a product. Other kinds of product
// and other phases are left out.
class CommercialGroupSections
{
public:
    struct Section {
        QString header; // null: no header
        qreal headerHeight;
        qreal footerHeight;
        QList<std::shared_ptr<GroupProduct>> products;
    };

    static QList<Section> sectionsOf(const QList<std::shared_ptr<JurvanProduct>> &products);
};
