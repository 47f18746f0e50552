/*
 * Sorts a mixed product list into sections by running one pass over all products for each row of a
 * fixed table, so the table's order sets the section order and each pass keeps the order of the
 * input.
 */
#include "ViewControllers/Commerce/CommercialGroupSections.h"

#include "Core/Model/GroupProduct.h"

namespace {

struct GroupSectionKind {
    QList<qint32> phases;
    const char *header;
    qreal headerHeight;
};

const GroupSectionKind kGroupSectionKinds[] = {
    {{2}, nullptr, 1},
    {{0, 1}, "即将开团的商品", 30},
    {{3}, "已结束的团购", 30},
};

constexpr qreal kGroupSectionFooterHeight = 1;

} // namespace

QList<CommercialGroupSections::Section> CommercialGroupSections::sectionsOf(
    const QList<std::shared_ptr<JurvanProduct>> &products)
{
    QList<Section> sections;
    for (const GroupSectionKind &kind : kGroupSectionKinds) {
        Section section{kind.header ? QString::fromUtf8(kind.header) : QString(), kind.headerHeight,
                        kGroupSectionFooterHeight, {}};
        for (const auto &product : products) {
            // A product that is not a group buy casts to null and is skipped. Phase 1 matches the
            // second row, while phase 4 would match none.
            auto group = std::dynamic_pointer_cast<GroupProduct>(product);
            if (group && kind.phases.contains(group->renderGroupStatus()))
                section.products.append(std::move(group));
        }
        if (!section.products.isEmpty())
            sections.append(std::move(section));
    }
    return sections;
}
