/*
 * Sorts a shared entity into a kind and lets that kind decide two things: which server call
 * reports the share, and which score rule may show a toast. The entity is a variant holding, among
 * others, a product or a sharable entity, and the helpers below unpack it to a pointer or null. An
 * upload sends the report first and then looks up the toast, without waiting for the server. Both
 * halves classify the entity through kindOf, so a new kind needs a case in each switch.
 */
#include "App/Bridges/Sharing/SharingReport.h"

#include "App/Bridges/BridgeLog.h"
#include "Core/API/Facade/JurvanSDLibrary.h"
#include "Core/API/Uploads/JurvanSharePluginUploadTask.h"
#include "Core/Application/JurvanApp.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanCoupon.h"
#include "Core/Model/JurvanProduct.h"
#include "Core/Model/JurvanScoreRule.h"
#include "Core/Model/JurvanShop.h"
#include "UICommon/Toasts/JurvanToastScoreRules.h"

namespace {

using SharingKind = SharingReport::Kind;

// get_if gives null when the variant holds another alternative, and a held pointer may itself be
// null; callers see the same null for both.
std::shared_ptr<JurvanSharableEntity> sharableOf(const AppDelegateSharedEntity &entity)
{
    const auto *sharable = std::get_if<std::shared_ptr<JurvanSharableEntity>>(&entity);
    return sharable ? *sharable : nullptr;
}

std::shared_ptr<JurvanProduct> productOf(const AppDelegateSharedEntity &entity)
{
    const auto *product = std::get_if<std::shared_ptr<JurvanProduct>>(&entity);
    return product ? *product : nullptr;
}

// A null string stands for both a missing list and an empty one.
QString firstImageId(const JurvanSharableEntity &sharable)
{
    const std::optional<QStringList> ids = sharable.sharableImageIds();
    return ids && !ids->isEmpty() ? ids->first() : QString();
}

} // namespace

// Products are a variant alternative of their own and are tested first. The others are told apart
// by dynamic type, and what matches no class is judged by its upload task. A null product pointer
// falls through both helpers and ends as Unknown.
SharingKind SharingReport::kindOf(const AppDelegateSharedEntity &entity)
{
    if (productOf(entity))
        return SharingKind::Product;
    const auto sharable = sharableOf(entity);
    if (!sharable)
        return SharingKind::Unknown;
    if (std::dynamic_pointer_cast<JurvanArticle>(sharable))
        return SharingKind::Article;
    if (std::dynamic_pointer_cast<JurvanShop>(sharable))
        return SharingKind::Shop;
    if (std::dynamic_pointer_cast<JurvanCoupon>(sharable))
        return SharingKind::Coupon;
    if (std::dynamic_pointer_cast<JurvanApp>(sharable))
        return SharingKind::Application;
    // One upload classifies the entity twice, so shareUploadTask() is also called twice for an
    // entity that reaches this point.
    const auto task = sharable->shareUploadTask();
    if (std::dynamic_pointer_cast<JurvanSharePluginUploadTask>(task))
        return SharingKind::Plugin;
    if (std::dynamic_pointer_cast<JurvanShareWebItemUploadTask>(task))
        return SharingKind::ScriptItem;
    return SharingKind::Unknown;
}

QString SharingReport::scoreRuleTypeFor(const AppDelegateSharedEntity &entity)
{
    switch (kindOf(entity)) {
    case SharingKind::Article:
    case SharingKind::Plugin:
        return JurvanScoreRuleTypeShareArticle;
    case SharingKind::Shop:
        return JurvanScoreRuleTypeShareShop;
    case SharingKind::Coupon:
        return JurvanScoreRuleTypeShareCoupon;
    case SharingKind::Application:
        return JurvanScoreRuleTypeShareApp;
    case SharingKind::ScriptItem:
        // The pointer cannot be null here, since kindOf returns ScriptItem only after finding a
        // sharable entity. The item's own share type picks the rule: type 2 earns the shop rule,
        // while type 7 has none and gives a null string.
        switch (sharableOf(entity)->shareType()) {
        case 0:
        case 1:
            return JurvanScoreRuleTypeShareArticle;
        case 2:
            return JurvanScoreRuleTypeShareShop;
        case 3:
            return JurvanScoreRuleTypeShareCoupon;
        default:
            return QString();
        }
    case SharingKind::Product:
    case SharingKind::Unknown:
        break;
    }
    return QString();
}

void SharingReport::uploadSharingObject(const AppDelegateSharingObject &sharingObject, int vendorType)
{
    // The target travels as text: vendor 16 becomes "16".
    report(sharingObject, QString::number(vendorType));
    showScoreToast(scoreRuleTypeFor(sharingObject.sharedEntity));
}

void SharingReport::report(const AppDelegateSharingObject &object, const QString &target)
{
    const AppDelegateSharedEntity &entity = object.sharedEntity;
    const auto sharable = sharableOf(entity);
    switch (kindOf(entity)) {
    case SharingKind::Article:
        JurvanSDLibrary::shareArticle(sharable->sharableEntityId(), sharable->sharableItemId(), target, object.content,
                                      object.imageId, {});
        return;
    case SharingKind::Shop:
        JurvanSDLibrary::shareShop(sharable->sharableEntityId(), target, object.content, object.imageId, {});
        return;
    case SharingKind::Coupon:
        JurvanSDLibrary::shareCoupon(sharable->sharableEntityId(), QString(), target, object.content,
                                     object.imageId, {});
        return;
    case SharingKind::Application:
        // kindOf has already proved the type with a dynamic cast, so the static cast is enough to
        // reach the application's own weibo text.
        JurvanSDLibrary::shareAppWithText(std::static_pointer_cast<JurvanApp>(sharable)->weibo, target, {});
        return;
    case SharingKind::Plugin:
        JurvanSDLibrary::shareArticle(sharable->sharableEntityId(), sharable->sharableItemId(), target, object.content,
                                      object.imageId, 0, {});
        return;
    case SharingKind::ScriptItem:
        // A script item has its entity id sent in both id places. Its text and picture come from
        // the entity itself, not from the sharing object as for articles.
        JurvanSDLibrary::shareArticle(sharable->sharableEntityId(), sharable->sharableEntityId(), target,
                                      sharable->sharableText(), firstImageId(*sharable), sharable->shareType(), {});
        return;
    case SharingKind::Product: {
        // A product has one id, which fills both id places; ProductShareType marks the report as a
        // product's.
        const QString productId = productOf(entity)->productId;
        JurvanSDLibrary::shareArticle(productId, productId, target, object.content, object.imageId,
                                      ProductShareType, {});
        return;
    }
    case SharingKind::Unknown:
        qCInfo(lcBridges) << "a confirmed share of nothing known was not reported";
        return;
    }
}

void SharingReport::showScoreToast(const QString &ruleType)
{
    // Null is the answer of scoreRuleTypeFor for kinds without a rule, such as products, so no
    // rule is looked up for them.
    if (ruleType.isNull())
        return;
    const auto rule = JurvanScoreRule::scoreRuleWithType(ruleType);
    if (!rule || !rule->shouldShowToast())
        return;
    // The rule is marked as shown before the toast appears, which is what limits it to one toast.
    rule->setHasShownToast();
    JurvanToastScoreRules::showAlertedToastWithTitle(rule->message, rule->score, 2.0);
}
