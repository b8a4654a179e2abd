/*
 * Runs a SynthCookie against an in-memory store and checks both what the cookie answers and what
 * lands in the record that stands for the disk. A test that needs a certain disk, date or open
 * outcome sets it before open(), which starts the cookie. After that, calls on the cookie change
 * its working data, and the disk follows only when a write succeeds.
 */
#include "state/SynthCookie.h"
#include "support/Checks.h"
#include "support/EngineRig.h"

namespace vorla {
using namespace support;
using platform::Value;
using Outcome = platform::LocalStore::Outcome;

// The EngineRig base is built first, so the fakes and the run exist before the cookie does. The
// subscription is declared last and so destroyed first, while the cookie and the list its handler
// fills still exist.
struct StoreObject : testing::Test, EngineRig {
    void open() {
        // Listening has to come before init, because a store that opens at once resolves inside
        // that call. Only a pending store resolves later.
        resolution = cookie.addEventListener(CustomEvent::COOKIES_RESOLVED, [this](const CustomEvent& event) {
            resolved.push_back(event.params().at("cookiesAllowed"));
        });
        cookie.init("kelvarosynth");
    }

    static Value::Array slot(const Value& name, const std::string& type) {
        return with(Value::Array(19), {{17, name}, {18, type}});
    }

    // Index and name are joined, so "2" means an unnamed slot at index 2.
    std::vector<std::string> listed(const std::string& type) const {
        std::vector<std::string> rows;
        for (const SlotInfo& info : cookie.getSlotsInfo(type)) rows.push_back(std::to_string(info.index) + info.name);
        return rows;
    }

    Value::Record& disk = fakes.store.disk;
    SynthCookie cookie;
    Value::Array resolved;
    Subscription resolution;
};

TEST_F(StoreObject, AFirstRunSetsUpTheKeys) {
    open();
    EXPECT_THAT(resolved, ElementsAre(true));
    EXPECT_EQ(disk, (Value::Record{{"visit", 3}, {"colour", 0}, {"slot", Value::Array()}}));
}

TEST_F(StoreObject, AnEarlierVersionsStoreKeepsItsKeys) {
    disk = {{"visit", 2}, {"colour", 7}};
    open();
    EXPECT_EQ(disk, (Value::Record{{"visit", 3}, {"colour", 7}}));
}

TEST_F(StoreObject, SlotsAreAppendedDatedAtResolvingAndDeletedWithTheNextWrite) {
    fakes.time.date = {2025, 2, 3, 9, 5, 0};
    open();
    // The hour changes between resolving and saving, so the 09:05 expected below can only come
    // from the moment of resolving.
    fakes.time.date.hour = 23;
    for (const auto& settings : {slot("a", "seq"), slot("temp", "seqtemp"), slot("", "seq")})
        cookie.saveData("settings", settings);
    // The "seqtemp" slot takes index 1 but is not listed under "seq", which leaves 0 and 2.
    EXPECT_THAT(listed("seq"), ElementsAre("0a", "2"));
    EXPECT_EQ(disk["slot"].element(2).field("date"), "09:05, 03 Feb 2025");

    // The nearest indexes outside the valid 0 to 2: deleting them changes nothing, and loading
    // them gives an empty record.
    for (const int outside : {-1, 3}) {
        cookie.deleteSlot(outside);
        EXPECT_EQ(cookie.loadData(false, outside), Value::Record());
    }
    cookie.deleteSlot(0);
    cookie.setSlot(1);
    EXPECT_EQ(cookie.loadData(true, 0).field("settings"), slot("", "seq"));
    // The deletion alone leaves three entries on the disk. The write made by saveParams brings
    // them down to two.
    EXPECT_THAT(*disk["slot"].as<Value::Array>(), SizeIs(3));
    cookie.saveParams("colour", 1);
    EXPECT_THAT(*disk["slot"].as<Value::Array>(), SizeIs(2));
}

TEST_F(StoreObject, KeepsWhatItDoesNotUnderstandEvenWithoutAVisitMarker) {
    // A bare number, settings that are text, a name that is a number, and one good slot. Only the
    // last is listed, and its index 3 counts the entries skipped before it.
    Value::Array records{7, Value::Record{{"settings", "text"}}, Value::Record{{"settings", slot(5, "seq")}},
                         Value::Record{{"settings", slot("good", "seq")}}};
    disk = {{"slot", records}, {"other", true}};
    open();
    EXPECT_THAT(listed("seq"), ElementsAre("3good"));
    EXPECT_EQ(disk["slot"], records);
    EXPECT_EQ(disk["other"], true);
}

TEST_F(StoreObject, ASlotListOfTheWrongTypeBecomesTheFirstEntryOfANewOne) {
    disk = {{"visit", 3}, {"slot", "junk"}};
    open();
    EXPECT_THAT(listed("seq"), IsEmpty());
    cookie.saveData("settings", slot("a", "seq"));
    // "junk" holds index 0 of the new list, so the saved slot gets index 1.
    EXPECT_THAT(listed("seq"), ElementsAre("1a"));
    EXPECT_EQ(disk["slot"].element(0), "junk");
}

TEST_F(StoreObject, ARefusedStoreIsLeftAloneWhileTheRunGoesOnInMemory) {
    const Value::Record before = disk = {{"visit", 3}, {"colour", 4}};
    fakes.store.openOutcome = Outcome::Pending;
    open();
    EXPECT_THAT(resolved, IsEmpty());
    fakes.store.opened.send(false);
    // A second answer must not resolve again: the list still holds the single false.
    fakes.store.opened.send(true);
    EXPECT_THAT(resolved, ElementsAre(false));

    // The disk has colour 4, but a refused run does not see it.
    EXPECT_TRUE(cookie.loadParams("colour").isNull());
    cookie.saveData("settings", slot("a", "dro"));
    EXPECT_THAT(listed("dro"), ElementsAre("0a"));
    EXPECT_EQ(disk, before);
}

TEST_F(StoreObject, ALaterWriteThatFailsIsReportedAndMadeGoodByTheNext) {
    open();
    fakes.store.full = true;
    EXPECT_THAT(reportsOf([&] { cookie.saveParams("colour", 5); }), SizeIs(1));
    EXPECT_EQ(fakes.host.titleRemark, "not saving");
    fakes.store.full = false;
    // This write concerns another key, yet colour 5 lands too, because a write stores the whole
    // working record.
    cookie.saveParams("currentscreen", 0);
    EXPECT_EQ(disk["colour"], 5);
    EXPECT_EQ(fakes.host.titleRemark, "");
}

}  // namespace vorla
