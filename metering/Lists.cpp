// The lists of meters and readings that the list window TFrm_JCXX shows.
#include "forms/TFrm_JCXX_Lists.h"

namespace wy {

namespace {

// Builds three list configurations with selectors 31, 32 and 34.
std::vector<ListConfig> lists() {
    std::vector<ListConfig> out;
    {
        ListConfig c;
        c.selector = 31;
        c.caption = QStringLiteral("仪表类型");
        c.select = QStringLiteral(
            "Select BH As 编号,FBMC As 费表名称,JLDW As 计量单位,SFFX As 收费费项,MRDJ As "
            "几个月抄一次 From Tb_SYS_FBLB");
        // The headers follow the select's columns in order. keyPos counts those columns from 1, so
        // here it points at BH.
        c.headers = QStringList{"编号", "仪表名称", "计量单位", "对应收费费项", "几个月抄一次"};
        c.keyPos = 1;
        c.keyShown = true;
        c.deleteSql = deleteByKey("Tb_SYS_FBLB");
        // Adding and modifying both open the same editor.
        c.addEditor = c.modifyEditor = "TFrm_3_FBLB";
        c.modifyKeyLength = 12;
        out.push_back(c);
    }
    {
        ListConfig c;
        c.selector = 32;
        c.caption = QStringLiteral("编辑总表/公共表资料");
        c.select = QStringLiteral(
            "Select XQMC As 小区名称,LDMC As 楼栋名称,DYXH As 单元号,FBBH As 费表编号,FBMC As "
            "费表名称,FBLB As 类别,FBXZ As 费表属性,SFFX As 收费费项,BH As 编号 From Tb_2_FBXX");
        // Leaves out rows whose FBXZ is '户表', so only the other meters are listed.
        c.where = QStringLiteral("WHERE FBXZ<>'户表'");
        c.order = "Order by FBBH";
        // The ninth header is empty because it sits over the BH column. keyPos 9 selects that last
        // column as the key.
        c.headers = QStringList{"小区", "楼栋",     "单元",     "编号", "费表名称",
                                "类别", "费表属性", "收费费项", ""};
        c.keyPos = 9;
        c.sortBy = {{"DYXH", "DYBH"}};
        c.deleteSql = deleteByKey("Tb_2_FBXX");
        c.modifyEditor = "TFrm_3_GGFB";
        c.modifyKeyLength = 12;
        out.push_back(c);
    }
    {
        ListConfig c;
        c.selector = 34;
        c.caption = QStringLiteral("编辑抄表任务");
        c.select = QStringLiteral(
            "Select BH As 编号,RWBH As 抄表编号,RWMC As 任务名称,CBQJ As 抄表期间,JHQSRQ As "
            "计划开始日期,JHJZRQ As 计划完成日期,SJJZRQ As 实际完成日期,RWZT As 任务状态,RWJD As "
            "完成进度,RWRQ As 任务制订日期,DJR As 任务制订人 From Tb_2_CBRW");
        // The list is ordered descending, and the leading empty header hides BH, which keyPos 1
        // uses as the key.
        c.direction = "DESC";
        c.headers = QStringList{"",
                                "抄表编号",
                                "任务名称",
                                "抄表期间",
                                "计划开始日期",
                                "计划完成日期",
                                "实际完成日期",
                                "任务状态",
                                "完成进度",
                                "任务制订日期",
                                "制订人"};
        c.keyPos = 1;
        c.deleteSql = deleteByKey("Tb_2_CBRW");
        c.modifyEditor = "TFrm_3_CBRW";
        out.push_back(c);
    }
    return out;
}

}  // namespace

// Registers the builder so the list window can find these configurations.
WY_REGISTER_LISTS(lists);

}  // namespace wy
