/*
 * Keeps house meters in Tb_2_FBXX, marked by FBXZ kHouseMeter and linked by FYBH and LBBH,
 * together with their install rows in Tb_2_AZDX. Category data from Tb_SYS_FBLB is copied into the
 * meter rows.
 */
#include "metering/Meters.h"

#include "db/TDm.h"

namespace wy {

// An unknown key returns a default-built MeterCategory.
MeterCategory meterCategory(TDm& dm, qint64 key) {
    const Row r = dm.first("Select BH,FBMC,SFFX From Tb_SYS_FBLB Where BH=?", {key});
    if (r.isNull(0)) return {};
    return {r.integer(0), r.text(1), r.text(2)};
}

// The callers below treat a result of 0 as no meter.
qint64 houseMeter(TDm& dm, qint64 house, qint64 category) {
    return dm.integer("Select BH From Tb_2_FBXX Where FBXZ=? And FYBH=? And LBBH=?",
                      {kHouseMeter, house, category});
}

// Does nothing when the house already has a meter of this category. A new meter's FBBH is its own
// key as text (key 57 gives "57"), and its estate and building columns are zeroed.
void installHouseMeter(TDm& dm, qint64 house, const MeterCategory& category) {
    if (houseMeter(dm, house, category.key) != 0) return;
    const qint64 meter = dm.nextKey("Tb_2_FBXX");
    dm.exec(
        "Insert Into Tb_2_FBXX (BH,FBBH,FBMC,XQBH,XQMC,LDBH,LDMC,LCBH,DYBH,FYBH,LDXH,LCXH,DYXH,"
        "FBLB,FBXZ,AZBZ,ZBLB,SFFX,FBBZ1,LBBH) "
        "Values(?,?,?,0,'',0,'',0,0,?,0,0,0,?,?,?,?,?,1,?)",
        {meter, QString::number(meter), category.name, house, category.name, kHouseMeter,
         QStringLiteral("已经安装"), category.name, category.feeItem, category.key});
    dm.exec("Insert Into Tb_2_AZDX (FBBH,FYH) Values(?,?)", {meter, house});
}

// The install link is deleted before the meter row itself.
void removeHouseMeter(TDm& dm, qint64 house, qint64 category) {
    const qint64 meter = houseMeter(dm, house, category);
    if (meter == 0) return;
    dm.exec("Delete From Tb_2_AZDX Where (FBBH=?) And (FYH=?)", {meter, house});
    dm.exec("Delete From Tb_2_FBXX Where (BH=?)", {meter});
}

// House meters are matched by LBBH and take the name and fee item. Other meters are matched only
// by their old name, and only when that name is non-empty and has actually changed.
void carryCategoryToMeters(TDm& dm, const MeterCategory& category, const QString& oldName) {
    dm.exec(
        "Update Tb_2_FBXX Set FBMC=?,FBLB=?,ZBLB=?,SFFX=? Where FBXZ=? And LBBH=?",
        {category.name, category.name, category.name, category.feeItem, kHouseMeter, category.key});
    if (!oldName.isEmpty() && oldName != category.name)
        dm.exec("Update Tb_2_FBXX Set FBLB=?,ZBLB=? Where FBXZ<>? And FBLB=?",
                {category.name, category.name, kHouseMeter, oldName});
}

QString categoryInUseText() {
    return QStringLiteral("此仪表类型已经装表到户(或有总表/公用表),不能删除！请先取消安装。");
}

}  // namespace wy
