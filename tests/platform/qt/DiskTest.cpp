/*
 * Tests the local store and the user's files against a real folder on disk. The store tests open,
 * write and drop stores one after another, and a store holds its lock until it is closed or
 * destroyed, so the lifetime of each variable decides what the next open finds. Waiting for a lock
 * runs on a manual clock, while file creation waits in the real event loop.
 */
#include "platform/qt/QtFiles.h"
#include "platform/qt/QtLocalStore.h"
#include "support/Checks.h"
#include "support/FakeDevices.h"
#include "support/Workshop.h"

namespace platform {
using namespace support;
using Outcome = LocalStore::Outcome;

struct StoreFile : testing::Test {
    std::unique_ptr<QtLocalStore> open(Outcome expected) {
        auto store = std::make_unique<QtLocalStore>(folder.path(), time);
        EXPECT_EQ(store->open("test"), expected);
        return store;
    }

    Workshop folder;
    ManualTime time;
};

TEST_F(StoreFile, IsPlainJsonAndGivesRealsBackBitForBit) {
    // Holds the smallest and the largest positive double and a whole number above 2^53, where a
    // detour through shorter text or a narrower type would show.
    Value::Array reals{0.1 + 0.2, 5e-324, 1.7976931348623157e308, 9007199254740994.0};
    for (SeededRandom random(7); reals.size() < 1000;) reals.emplace_back(random.next() * 10000);
    {
        const auto store = open(Outcome::Written);
        store->data() = {{"visit", 3}, {"slot", Value::Array{Value(), "é\"", Value::Array{true, 0.5}}}};
        store->write();
        store->close();
        EXPECT_EQ(folder.read("test.json").toStdString(), R"({"slot":[null,"é\"",[true,0.5]],"visit":3})");
    }
    {
        // This store is never closed explicitly. Its destructor has to let go of the file for the
        // open below to succeed.
        const auto store = open(Outcome::Written);
        store->data()["reals"] = reals;
        store->write();
    }
    EXPECT_EQ(open(Outcome::Written)->data().at("reals"), reals);
}

TEST_F(StoreFile, ThatIsNoJsonObjectIsSetAsideAndNeverOverwritten) {
    // A text cut off in the middle, valid JSON that is no object, and an empty file. Each gives
    // one report and an empty store.
    const QList<QByteArray> damaged{R"({"visit":3,"slo)", "[1]", ""};
    for (const QByteArray& content : damaged) {
        folder.write("test.json", content);
        EXPECT_THAT(reportsOf([&] { EXPECT_THAT(open(Outcome::Written)->data(), IsEmpty()); }), SizeIs(1));
    }
    EXPECT_EQ(folder.files().size(), 4);
    // The numbers count up from 1, so a later damaged file does not replace an earlier one.
    for (int i = 0; i < damaged.size(); ++i)
        EXPECT_EQ(folder.read(QString("test.json.damaged-%1").arg(i + 1)), damaged[i]);
}

TEST_F(StoreFile, HeldByAnotherCopyIsReadOnceThatLetsGoOrFailsAfterTwoSeconds) {
    auto first = open(Outcome::Written);
    std::vector<bool> outcomes;

    const auto impatient = open(Outcome::Pending);
    const Subscription refusal = impatient->opened.listen([&](bool opened) { outcomes.push_back(opened); });
    // One millisecond short of the limit nothing may be reported yet.
    time.advance(milliseconds(1999));
    EXPECT_THAT(outcomes, IsEmpty());
    time.advance(milliseconds(1));
    EXPECT_THAT(outcomes, ElementsAre(false));

    const auto second = open(Outcome::Pending);
    const Subscription success = second->opened.listen([&](bool opened) { outcomes.push_back(opened); });
    // Written while the second store is already waiting, so that store must read the file after it
    // gets the lock, not when it was asked to open.
    first->data()["last word"] = 1;
    first->write();
    first.reset();
    time.advance(milliseconds(3000));
    EXPECT_THAT(outcomes, ElementsAre(false, true));
    EXPECT_TRUE(second->data().contains("last word"));
}

TEST_F(StoreFile, AnOldLockIsClearedOnlyIfNobodyHoldsIt) {
    auto running = open(Outcome::Written);
    // Age alone is no proof that a lock is abandoned: the running store still holds this one.
    folder.run("touch -d yesterday test.json.lock");
    open(Outcome::Pending);

    running.reset();
    // Touch creates the file if it is not there, so an old lock exists here that nobody holds.
    folder.run("touch -d yesterday test.json.lock");
    open(Outcome::Written);
}

TEST(UserFiles, AreCreatedWholeAndNeverReplaced) {
    const Workshop folder;
    QtFiles files;
    const auto create = [&](const QString& name, const char* content) {
        std::optional<bool> created;
        // Kept until the wait is over, since the result arrives through the event loop. The
        // callback writes to a local variable, so it must not outlive this call.
        const Subscription report =
            files.create(folder.path(name).toStdString(), std::make_shared<ByteBuffer>(bufferOf(content)),
                         [&](bool done) { created = done; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return created.has_value(); }, 60000));
        return created;
    };

    EXPECT_EQ(create("täke.wav", "first"), true);
    EXPECT_TRUE(files.exists(folder.path("täke.wav").toStdString()));
    EXPECT_EQ(create("täke.wav", "second"), false);
    EXPECT_EQ(create("no such folder/take.wav", "third"), false);
    EXPECT_EQ(folder.read("täke.wav"), "first");
    // Neither refused attempt may leave a partial file behind.
    EXPECT_EQ(folder.files().size(), 1);
}

}  // namespace platform
