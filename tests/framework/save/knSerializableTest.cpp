/*
 * Writes values as JSON with knSerializer and reads them back, pinning the exact text and what a
 * member becomes when the JSON doesn't fit it. Single values travel inside a one-field holder that
 * the two helper templates wrap and unwrap, while a larger record with several kinds of member
 * serves the tests on malformed documents and on copying. Members start with values of their own,
 * so that a test can tell one that was kept from one that was emptied or replaced.
 */
#include "framework/core/knLog.h"
#include "framework/save/knContainerSerializable.h"
#include "framework/save/knEncryptedInt.h"
#include "framework/save/knSerializable2DArray.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

#include <climits>
#include <cmath>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

/// One member under the key "v".
template <class T>
struct Holder : knSerializable {
    T value;

    explicit Holder(T initial = T()) : value(std::move(initial)) { _AddField("v", value); }
};

template <class T>
std::string Written(T value) {
    const std::string text = knSerializer::Serialize(Holder<T>(std::move(value)));
    // Serialized text ends in a newline, which is cut off with the wrapper: {"v":true} gives
    // "true".
    const std::string_view before = "{\"v\":", after = "}\n";
    EXPECT_TRUE(text.starts_with(before) && text.ends_with(after)) << text;
    return text.substr(before.size(), text.size() - before.size() - after.size());
}

// The initial value is what the member holds before the read, so the result shows whether the JSON
// replaced it.
template <class T>
T Read(const std::string& json, T initial = T()) {
    Holder<T> holder(std::move(initial));
    knSerializer::Unserialize("{\"v\": /* a comment */ " + json + "}", holder);
    return holder.value;
}

// Cells are stored by number, here 0, 1 and 2, so a cell filled up with zero reads as Unset.
enum class Cell { Unset, Full, Empty };
using Grid = knSerializable2DArray<Cell>;

struct Record : knSerializable {
    int number = 7;
    std::list<int> list = {1};
    std::map<std::string, float> map = {{"k", 1}};
    Grid grid;
    knEncryptedInt secret;
    knContainerSerializable<std::vector<Holder<std::string>>> records;

    Record() {
        _AddField("number", number);
        _AddField("list", list);
        _AddField("map", map);
        _AddField("grid", grid);
        _AddField("secret", secret);
        _AddField("records", records);
    }
};

TEST(knSerializable, WritesEachKindOfMember) {
    EXPECT_EQ(Written(true), "true");
    // The float is widened to a double, and the digits show the value it really holds.
    EXPECT_EQ(Written(0.1f), "0.10000000149011612");
    EXPECT_EQ(Written<std::string>("é\"\n"), R"("é\"\n")");
    EXPECT_EQ(Written(std::list<int>()), "[]");
    EXPECT_EQ(Written(std::vector{true, false}), "[true,false]");
    EXPECT_EQ(Written(std::map<int, bool>()), "[]");
    // A map is written as an array of pairs in key order, so "a" comes first although "b" was
    // inserted first.
    EXPECT_EQ(Written(std::map<std::string, int>{{"b", 2}, {"a", 1}}),
              R"([{"key":"a","value":1},{"key":"b","value":2}])");
    EXPECT_EQ(Written(Grid()), R"({"data":null,"height":0,"width":0})");
    EXPECT_EQ(Written(knContainerSerializable<std::list<Record>>()), "[]");
    EXPECT_EQ(Written(HUGE_VALF), "null") << "the reader would refuse the whole text";

    struct : knSerializable {
    } nothing;
    EXPECT_EQ(knSerializer::Serialize(nothing), "null\n");
}

TEST(knSerializable, ASingleValueChangesOnlyForTheRightKind) {
    // 3.0 is whole and fits an int; 3.5 is not, and 2147483648 is one above INT_MAX, so the member
    // keeps its -1.
    EXPECT_EQ(Read("3.0", -1), 3);
    for (const char* json : {"3.5", "\"3\"", "true", "2147483648", "null", "[3]", "{}"})
        EXPECT_EQ(Read(json, -1), -1) << json;
    EXPECT_FALSE(Read("1", false));
    EXPECT_EQ(Read("5", 0.0f), 5);
    EXPECT_EQ(Read("true", 2.0), 2);
    EXPECT_EQ(Read<std::string>("5", "kept"), "kept");
}

TEST(knSerializable, ContainersAreEmptiedAndConvertTheirElements) {
    for (const char* json : {"{\"a\":1}", "3", "null"})
        EXPECT_THAT(Read(json, std::list{9}), IsEmpty()) << json;
    // Elements are converted where a single value would be refused: -2.9 is cut to -2, true
    // becomes 1, and what has no int value, such as 1e30, becomes 0.
    EXPECT_THAT(Read(R"([1, -2.9, true, null, "x", [], 1e30])", std::list{9}), ElementsAre(1, -2, 1, 0, 0, 0, 0));
    EXPECT_THAT(Read<std::vector<bool>>("[0, 0.5, null, true]"), ElementsAre(false, true, false, true));
    EXPECT_THAT(Read<std::vector<std::string>>("[null, true, 12]"), ElementsAre("", "true", "12"));
    // The 5 is no pair and is dropped. Key 1.5 is cut to 1 and meets the first pair's key, and the
    // later value wins: true, as 1.0, replaces 2.
    EXPECT_THAT(Read(R"([{"key":1,"value":2}, 5, {"key":1.5,"value":true}])", std::map<int, double>{{9, 9}}),
                ElementsAre(Pair(1, 1.0)));
}

TEST(knSerializable, NoDocumentMakesTheReaderThrow) {
    // Nesting this deep could exhaust the stack of a parser that recurses without a limit.
    const std::string deep(100000, '[');
    for (const std::string& text :
         {std::string(), std::string("rubbish"), std::string("[1]"), std::string("5"), deep}) {
        Record record;
        knSerializer::Unserialize(text, record);
        EXPECT_EQ(record.number, 7);
        EXPECT_THAT(record.list, IsEmpty());
    }

    for (const char* key : {"number", "list", "map", "grid", "secret", "records"}) {
        for (const char* json :
             {"-1e308", "18446744073709551615", "\"x\"", "[[1],{\"key\":[1],\"value\":{\"a\":1}},\"x\"]",
              "{\"width\":2,\"height\":1,\"data\":{\"0\":1}}", deep.c_str()}) {
            Record record;
            EXPECT_NO_THROW(knSerializer::Unserialize(knFormat("{\"%s\":%s}", key, json), record)) << key;
        }
    }
}

TEST(knSerializable, CopiesAndMovedObjectsReachTheirOwnMembers) {
    auto original = std::make_unique<Record>();
    original->grid.Init(1, 1, Cell::Full);
    original->secret.Set(3);
    for (const char* name : {"a", "b", "c"})
        original->records.emplace_back(name);
    const std::string text = knSerializer::Serialize(*original);

    Record copy = *original;
    Record moved = std::move(*original);
    // Reading into the moved-from object shows that its fields still lead to its own members.
    knSerializer::Unserialize(text, *original);
    EXPECT_EQ(knSerializer::Serialize(*original), text) << "after it was moved from";

    Record assigned;
    assigned = *original;
    // The original is destroyed first, so a copy whose fields still led to it would reach freed
    // memory here.
    original.reset();
    for (Record* record : {&copy, &moved, &assigned}) {
        EXPECT_EQ(knSerializer::Serialize(*record), text);
        knSerializer::Unserialize(R"({"number":1,"records":[{"v":"z"},{}]})", *record);
        EXPECT_EQ(record->number, 1);
        ASSERT_EQ(record->records.size(), 2u);
        EXPECT_EQ(record->records.front().value, "z");
    }
}

TEST(knSerializable, AnExternalFieldStaysWhereItIs) {
    struct Owner : knSerializable {
        explicit Owner(knSerializable* outside) { _AddExternalField("out", outside); }
    };
    Holder<int> outside;
    // The vector and its Owner are gone after this statement, yet the copy's field must still lead
    // to the outside object.
    Owner copy = std::vector{Owner(&outside)}.front();
    knSerializer::Unserialize(R"({"out":{"v":4}})", copy);
    EXPECT_EQ(outside.value, 4);

    LogCapture log;
    EXPECT_EQ(knSerializer::Serialize(Owner(nullptr)), "null\n");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("invalid external field"));
}

TEST(knSerializable, AGridFillsUpWithZeroAndRefusesAnAbsurdSize) {
    // Four values for six cells fill row by row: 1, 2, 0, then 2 and two zeros.
    const Grid grid = Read<Grid>(R"({"width":3,"height":2,"data":[1,2,0,2]})");
    EXPECT_THAT(grid[0], ElementsAre(Cell::Full, Cell::Empty, Cell::Unset));
    EXPECT_THAT(grid[1], ElementsAre(Cell::Empty, Cell::Unset, Cell::Unset));

    // A check on the product alone would miss two of these: 0 times 2000000000 is 0, and -3 times
    // -2 is a plausible 6.
    for (const char* json : {R"({"width":2000000000,"height":2000000000})", R"({"width":0,"height":2000000000})",
                             R"({"width":-3,"height":-2})"}) {
        const Grid absurd = Read(json, grid);
        EXPECT_EQ(absurd.GetWidth(), 0) << json;
        EXPECT_EQ(absurd.GetHeight(), 0) << json;
    }
}

TEST(knEncryptedInt, EveryValueSurvivesButIsNotWrittenInTheClear) {
    knEncryptedInt number;
    for (const int value : {0, -1, INT_MIN, INT_MAX, 5}) {
        number.Set(value);
        const std::string json = Written(number);
        EXPECT_NE(json, knFormat("\"%d\"", value));
        EXPECT_EQ(Read<knEncryptedInt>(json).Get(), value);
    }
    // The number still holds 5 from the loop above, so the 0 shows that unfit JSON resets it,
    // where a plain int would keep its value.
    for (const char* json : {"null", "\"\"", "[1]", "{}"})
        EXPECT_EQ(Read(json, number).Get(), 0) << json;
}

} // namespace
