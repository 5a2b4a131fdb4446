// The place cascade on bare controls: the entrance-label variants, the lists without the
// "所有…" items, and the condition text of a fully chosen place.
#include <gtest/gtest.h>

#include <map>

#include "forms/PlaceCascade.h"
#include "tests/TestDb.h"

namespace wy::test {
namespace {

// Four bare combo lists stand in for the estate, building, entrance and floor lists. Each handler
// the cascade registers is kept under its control's address, so choose() can run the handler for
// the list that changed.
struct Lists {
    Control estates{ControlKind::Combo, "Cmb_XQMC", nullptr};
    Control buildings{ControlKind::Combo, "Cmb_LDMC", nullptr};
    Control entrances{ControlKind::Combo, "Cmb_DYMC", nullptr};
    Control floors{ControlKind::Combo, "Cmb_LCMC", nullptr};
    std::map<Control*, std::function<void()>> handlers;

    void wire(PlaceCascade& place) {
        // The registrar stores each handler instead of connecting it to a window, which lets the
        // test decide when a change fires.
        place.wire([this](Control& c, std::function<void()> h) { handlers[&c] = std::move(h); },
                   {});
    }
    // What a person choosing an item does.
    void choose(Control& c, const QString& item) {
        c.selectText(item);
        // An index of -1 means the text matched no item. Because ASSERT in a helper returns only
        // from the helper, the test goes on, but it is marked failed with the missing item named
        // and the handler never runs.
        ASSERT_NE(c.itemIndex(), -1) << item.toStdString();
        // at() throws if the cascade registered no handler for this control, which shows a list
        // was never wired.
        handlers.at (&c)();
    }
};

// One estate (key 1) with building key 4. It has two entrances, key 21 (serial 1, labels '1' and
// '单元') and key 22 (serial 2, labels 'A' and '座'), and two floors, keys 31 and 32 with serials 1
// and 2.
void addPlaces(TDm& dm) {
    dm.exec("INSERT INTO Tb_SYS_AREA (BH,XQBH,XQMC,SZDQ) VALUES (1,'1','阳光小区','鼓楼区')");
    dm.exec("INSERT INTO Tb_SYS_XQLD (BH,LDBH,XQBH,LDXH,LDMC) VALUES (4,4,1,4,'4栋')");
    dm.exec(
        "INSERT INTO Tb_SYS_DYTH (BH,DYBH,XQBH,LDBH,DYXH,DYBZ,DYBZ1) VALUES "
        "(21,21,1,4,1,'1','单元'),(22,22,1,4,2,'A','座')");
    dm.exec("INSERT INTO Tb_SYS_LCSX (BH,LCBH,XQBH,LDBH,LCXH) VALUES (31,31,1,4,1),(32,32,1,4,2)");
}

TEST(PlaceCascade, EntranceLabelsAndAllItemsFollowTheOptions) {
    using L = PlaceCascade::EntranceLabel;
    struct Case {
        L label;
        bool allItems;
        const char* buildings;
        const char* entrances;
        const char* floors;
    };
    // Entrance 22 shows as "2单元" when labelled by serial and as "A座" from its own labels. With
    // allItems false, the closing "所有…" item of each list is left out.
    const Case cases[] = {
        {L::Serial, true, "4栋|所有楼栋", "1单元|2单元|所有单元", "1层|2层|所有楼层"},
        {L::NumberOrBlock, true, "4栋|所有楼栋", "1单元|A座|所有单元", "1层|2层|所有楼层"},
        {L::NumberAndWord, false, "4栋", "1单元|A座", "1层|2层"},
    };
    TestDb db;
    addPlaces(db.dm());
    for (const Case& c : cases) {
        // New lists and a new cascade each pass, so no handler from an earlier case, bound to a
        // destroyed cascade, stays in the map.
        Lists lists;
        PlaceCascade place(db.dm(), lists.estates, &lists.buildings, &lists.entrances,
                           &lists.floors, {c.label, c.allItems});
        lists.wire(place);
        place.fillEstates();
        lists.choose(lists.estates, "阳光小区");
        EXPECT_EQ(lists.buildings.items().join('|').toStdString(), c.buildings);
        lists.choose(lists.buildings, "4栋");
        EXPECT_EQ(lists.entrances.items().join('|').toStdString(), c.entrances);
        EXPECT_EQ(lists.floors.items().join('|').toStdString(), c.floors);
    }
}

TEST(PlaceCascade, AFullyChosenPlaceGivesEveryLevelItsKey) {
    TestDb db;
    addPlaces(db.dm());
    Lists lists;
    PlaceCascade place(db.dm(), lists.estates, &lists.buildings, &lists.entrances, &lists.floors);
    lists.wire(place);
    place.fillEstates();
    // With nothing chosen yet, no level adds a clause.
    EXPECT_EQ(place.condition(), "");
    lists.choose(lists.estates, "阳光小区");
    lists.choose(lists.buildings, "4栋");
    lists.choose(lists.entrances, "2单元");
    lists.choose(lists.floors, "2层");
    // The condition holds keys, not serials: "2单元" gives DYBH=22, while entranceSerial() below
    // gives its serial 2.
    EXPECT_EQ(place.condition(), "(XQBH=1) And (LDBH=4) And (DYBH=22) And (LCBH=32)");
    EXPECT_EQ(place.houseCondition(),
              "(FYH In (Select BH From Uvw_FYXX Where (XQBH=1) And (LDBH=4) And (DYBH=22) And "
              "(LCBH=32)))");
    EXPECT_EQ(place.buildingSerial(), 4);
    EXPECT_EQ(place.entranceSerial(), 2);
    EXPECT_EQ(place.floorSerial(), 2);
    EXPECT_EQ(place.estateDistrict(), "鼓楼区");
    // Choosing the "所有楼层" item drops only the floor clause; the higher levels keep their keys.
    lists.choose(lists.floors, "所有楼层");
    EXPECT_EQ(place.condition(), "(XQBH=1) And (LDBH=4) And (DYBH=22)");
}

}  // namespace
}  // namespace wy::test
