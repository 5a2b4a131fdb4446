// Several workstations on one office server at once: keys and the counter's numbers are taken
// under locks that hold across connections, so none is handed out twice.
#include <gtest/gtest.h>

#include <latch>
#include <mutex>
#include <set>
#include <thread>

#include "db/TDm.h"
#include "tests/TestDb.h"

namespace wy::test {
namespace {

// Two workstations take keys of one table at the same moment, each key in a transaction of its
// own with its row inserted, every tenth time a range of five for a bulk insert.
TEST(Workstations, KeysTakenAtOnceOnTheServerNeverRepeat) {
    if (serverConnection().isEmpty()) GTEST_SKIP() << "no server given in WY_TEST_PG";
    TestDb db(false, true);
    constexpr int kRounds = 500;
    std::latch start(2);
    std::mutex guard;
    std::vector<qint64> taken;
    QString failure;
    auto workstation = [&] {
        try {
            const std::unique_ptr<TDm> own = db.openAgain();
            std::vector<qint64> mine;
            start.arrive_and_wait();
            for (int i = 0; i < kRounds; ++i) {
                const int count = i % 10 == 9 ? 5 : 1;
                Transaction t(*own);
                const qint64 first = own->reserveKeys("Tb_SYS_AREA", count);
                for (qint64 k = first; k < first + count; ++k) {
                    own->exec("INSERT INTO Tb_SYS_AREA (BH, XQMC) VALUES (?, ?)", {k, "x"});
                    mine.push_back(k);
                }
                t.commit();
            }
            std::lock_guard lock(guard);
            taken.insert(taken.end(), mine.begin(), mine.end());
        } catch (const std::exception& e) {
            std::lock_guard lock(guard);
            failure = e.what();
        }
    };
    std::thread a(workstation), b(workstation);
    a.join();
    b.join();
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    const std::set<qint64> distinct(taken.begin(), taken.end());
    EXPECT_EQ(taken.size(), size_t(2 * (kRounds + kRounds / 10 * 4)));
    EXPECT_EQ(distinct.size(), taken.size());
    EXPECT_EQ(db.dm().integer("SELECT COUNT(*) FROM Tb_SYS_AREA"), qint64(taken.size()));
}

}  // namespace
}  // namespace wy::test
