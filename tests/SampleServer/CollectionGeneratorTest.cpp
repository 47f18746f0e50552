/*
 * Feeds small JSON recipes to the generator and compares the records it returns, with their
 * counters, placeholders and repeated text.
 */
#include "sample/CollectionGenerator.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

// Malformed JSON becomes an empty object without an error, so a typo in a recipe only shows in the
// checks on the records.
QJsonObject recipe(const char *json)
{
    return QJsonDocument::fromJson(json).object();
}

TEST(CollectionGenerator, ListsTheWrittenRecordsBeforeTheGeneratedOnes)
{
    const QJsonArray records = sample::CollectionGenerator::generate(recipe(R"({
        "generate": 3, "counters": {"id": [30, -10]},
        "records": [{"id": 99, "text": "{n} stays"}],
        "kinds": [{"text": "floor {n} of kind {n%2}"}]})"));

    ASSERT_EQ(records.size(), 4);
    EXPECT_EQ(records.at(0).toObject(), (QJsonObject{{"id", 99}, {"text", "{n} stays"}}));
    // The counter holds start and step, giving ids 30, 20, 10, while {n} counts from 1: the third
    // record reads 3%2 = 1.
    EXPECT_EQ(records.at(1).toObject(), (QJsonObject{{"id", 30}, {"text", "floor 1 of kind 1"}}));
    EXPECT_EQ(records.at(3).toObject(), (QJsonObject{{"id", 10}, {"text", "floor 3 of kind 1"}}));
}

TEST(CollectionGenerator, RepeatsATextBetweenItsEnds)
{
    const QJsonArray records = sample::CollectionGenerator::generate(recipe(R"({
        "generate": 2,
        "kinds": [{"body": {"$repeat": 3, "text": "<p>{n}.{i}</p>", "before": "<body n={n}>", "after": "</body>"}},
                  {"body": {"$repeat": -5, "text": "never"}}]})"));

    ASSERT_EQ(records.size(), 2);
    // {i} counts the rounds from 1, and the two kinds take turns.
    EXPECT_EQ(records.at(0)["body"].toString(), "<body n=1><p>1.1</p><p>1.2</p><p>1.3</p></body>");
    EXPECT_EQ(records.at(1)["body"].toString(), "") << "a count below 0 writes nothing";
}

} // namespace
