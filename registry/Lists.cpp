// The lists of the house register that the list window TFrm_JCXX shows.
#include "forms/TFrm_JCXX_Lists.h"

namespace wy {

namespace {

// Builds one ListConfig per list, each found by its selector number: 23 is the estates, 24 the
// buildings and 28 the fee collectors and house managers.
std::vector<ListConfig> lists() {
    std::vector<ListConfig> out;
    {
        ListConfig c;
        c.selector = 23;
        c.caption = QStringLiteral("建立小区名称");
        c.select = QStringLiteral(
            "Select SZDQ As 所在地州,XQDD As 小区地段,XQBH As 小区编号,XQMC As 小区名称,SJMJ As "
            "设计面积,JGRQ As 交工日期,RZRQ As 入住日期,JYHJ As 教育环境,GWHJ As 购物环境,CWSS As "
            "车位设施,KLSS As 康乐设施,JTHJ As 交通环境,QDNR As 物业管理,JDJL As 进度记录,XQTS As "
            "小区特色,XGWJ As 相关文件,BH As 编号 From Tb_SYS_Area");
        c.headers =
            QStringList{"所在地州", "所处地段", "小区编号", "小区名称", "设计面积", "交工日期",
                        "入住日期", "教育环境", "购物环境", "车位设施", "康乐设施", "交通环境",
                        "物业管理", "进度记录", "小区特色", "相关文件", ""};
        // keyPos 17 points at BH, the 17th and last selected column, which is why the last header
        // is empty; the building list's 11 and the staff list's 7 likewise point at their final BH
        // column.
        c.keyPos = 17;
        // An estate that still has houses is kept, and so is one with buildings: they would be left
        // without an estate.
        c.deleteSql = QStringLiteral(
            "Delete From Tb_SYS_AREA WHERE (not exists(select xqbh from tb_fyxx where xqbh=?)) and "
            "(not exists(select BH from Tb_SYS_XQLD where XQBH=?)) and BH=?");
        c.keptText = QStringLiteral("该小区下还有楼栋或房源,不能删除！");
        // This also removes the manager assignments of the estate; with AREAID>0, a key of 0 or
        // less removes nothing.
        c.alsoDelete = {"Delete From Tb_SYS_GLY_Trant WHERE AREAID>0 and AREAID=?"};
        // Adding and changing an estate both open the estate editor.
        c.addEditor = c.modifyEditor = "TFrm_1_AREA";
        out.push_back(c);
    }
    {
        ListConfig c;
        c.selector = 24;
        c.caption = QStringLiteral("建立楼栋号");
        c.select = QStringLiteral(
            "Select XQMC As 小区名称,LDXH As 楼栋号,LDMC As 楼栋名称,LDCS As 层数,LDDYS As "
            "单元数,(Select Count(*) From Tb_FYXX F Where F.LDBH=Uvw_SYS_XQLD.BH) As 总户数,"
            "LDJGRQ As 交工日期,LDRZRQ As 入住日期,FYLB As 类别,LDBZ1 As 生成房源,BH As 楼栋编号 "
            "From Uvw_SYS_XQLD");
        // The stored count is never kept up to date; the houses the building has are counted.
        c.order = "Order by XQBH,BH";
        c.headers = QStringList{"所在小区", "楼栋ID",   "楼栋号",   "层数",     "单元数", "总户数",
                                "交工日期", "入住日期", "房源类别", "生成房源", ""};
        c.keyPos = 11;
        // A building that still has houses is kept; otherwise its rows in the three tables keyed
        // by LDBH go with it through alsoDelete.
        c.deleteSql = QStringLiteral(
            "Delete From Tb_SYS_XQLD WHERE (not exists(select xqbh from tb_fyxx where ldbh=?)) and "
            "BH=?");
        c.keptText = QStringLiteral("该楼栋下还有房源,不能删除！");
        c.alsoDelete = {"Delete From Tb_SYS_LCSX WHERE LDBH=?",
                        "Delete From Tb_SYS_DYTH WHERE LDBH=?",
                        "Delete From Tb_SYS_THXX WHERE LDBH=?"};
        c.addEditor = c.modifyEditor = "TFrm_1_XQLD";
        out.push_back(c);
    }
    {
        ListConfig c;
        c.selector = 28;
        c.caption = QStringLiteral("建立收费员/房管员资料");
        c.select = QStringLiteral(
            "Select SZDW As 单位名称,SZBM As 所在部门,GZGW As 工作岗位,YGBH As 编号,XM As 姓名,XB "
            "As "
            "性别,BH As 编号 From Tb_SYS_DWYG");
        // Only staff rows with BJ=2 are listed.
        c.where = "WHERE BJ=2";
        c.headers = QStringList{"单位名称", "所在部门", "工作岗位", "编号", "姓名", "性别", ""};
        c.keyPos = 7;
        c.deleteSql = deleteByKey("Tb_SYS_DWYG");
        // Deleting a person also removes the Tb_2_AZFG rows that name them in FGBH.
        c.alsoDelete = {"Delete From Tb_2_AZFG WHERE FGBH=?"};
        c.addEditor = c.modifyEditor = "TFrm_2_FGY";
        out.push_back(c);
    }
    return out;
}

}  // namespace

// Registers lists so that the list window can look up these configurations by selector.
WY_REGISTER_LISTS(lists);

}  // namespace wy
