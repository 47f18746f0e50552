#pragma once

#include "sample/ActionRunner.h"
#include "sample/Reply.h"

#include <QJsonArray>
#include <QJsonObject>

#include <optional>

namespace sample {

struct RecordedRequest;
struct ServerState;
class TemplateRenderer;

// Answers a request from its route file: checks method and sign-in, runs the route's action,
// counts the request on its path ($nth), picks the first variant whose conditions hold, then runs its steps (find, remove, update,
// append, page, take) and renders its reply template, or its redirect target. The format is described in docs/SAMPLE_SERVER.md.
class RouteEngine {
public:
    explicit RouteEngine(ServerState &state);

    Reply run(const QJsonObject &route, const RecordedRequest &request, const PartSpools &spools = {}) const;

private:
    static std::optional<QJsonObject> chooseVariant(const QJsonObject &route, const RecordedRequest &request,
                                                    const TemplateRenderer &renderer, const QString &outcome);
    int requestNumber(const QJsonObject &route, const RecordedRequest &request, const TemplateRenderer &renderer) const;
    static bool nthFits(const QJsonValue &nth, const TemplateRenderer &renderer);
    static bool conditionsHold(const QJsonObject &when, const RecordedRequest &request,
                               const TemplateRenderer &renderer);
    Reply runVariant(const QJsonObject &variant, const RecordedRequest &request, TemplateRenderer &renderer) const;
    std::optional<Reply> runFinds(const QJsonValue &steps, TemplateRenderer &renderer) const;
    std::optional<Reply> runRemove(const QJsonValue &step, TemplateRenderer &renderer) const;
    void runUpdate(const QJsonValue &steps, TemplateRenderer &renderer) const;
    void runUpdateStep(const QJsonValue &step, TemplateRenderer &renderer) const;
    void runAppend(const QJsonValue &step, TemplateRenderer &renderer) const;
    void runPage(const QJsonValue &step, const RecordedRequest &request, TemplateRenderer &renderer) const;
    static QJsonArray sortedRecords(const QJsonArray &records, const QJsonArray &keys, const RecordedRequest &request,
                                    const TemplateRenderer &renderer);
    void runTakes(const QJsonValue &steps, TemplateRenderer &renderer) const;
    QJsonArray select(const QJsonObject &step, const TemplateRenderer &renderer) const;
    static qsizetype pageStart(const QJsonObject &step, const QJsonArray &records, qsizetype size,
                               const TemplateRenderer &renderer);
    static QJsonArray renderEach(const QJsonArray &records, const QJsonValue &itemTemplate, TemplateRenderer &renderer);
    void bindUser(TemplateRenderer &renderer, std::optional<qint64> userId) const;

    ServerState &state_;
    ActionRunner actions_;
};

} // namespace sample
