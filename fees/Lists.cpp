// The lists of fee items, standards and charge tasks that the list window TFrm_JCXX shows.
#include "forms/TFrm_JCXX_Lists.h"

namespace wy {

namespace {

const QString kTiers = QStringLiteral(
    "YL As 一档用量,DJ As 一档单价,YLZ1 As 二档用量,DJZ1 As 二档单价,YLZ2 As 三档用量,"
    "DJZ2 As 三档单价,YLZ3 As 四档用量,DJZ3 As 四档单价,YLZ4 As 五档用量,DJZ4 As 五档单价,"
    "YLZ5 As 六档用量,DJZ5 As 六档单价");

std::vector<ListConfig> lists() {
    std::vector<ListConfig> out;
    {
        ListConfig c;
        c.selector = 44;
        c.caption = QStringLiteral("制定收费单价标准");
        c.select =
            QStringLiteral(
                "Select BH As 序号,BZMC As 收费标准,KXLB As 费项,ZXRQ As 执行日期,JZRQ As "
                "截止日期,SFDJ As 收费单价,JSBL1 As 计算参数,BZDX As 适用对象,BZBZ As 备注,") +
            kTiers + " From Tb_SYS_CYZY";
        c.headers = QStringList{
            "序号",     "收费标准", "费项",     "执行日期", "截止日期", "收费单价", "计算参数",
            "适用对象", "备注",     "一档用量", "一档单价", "二档用量", "二档单价", "三档用量",
            "三档单价", "四档用量", "四档单价", "五档用量", "五档单价", "六档用量", "六档单价"};
        c.keyPos = 1;
        c.keyShown = true;
        // A standard that still has houses in its scope is kept: its scope rows would be left
        // to a standard that no longer exists (and to the next one given its number).
        c.deleteSql = QStringLiteral(
            "Delete From Tb_SYS_CYZY WHERE (not exists(select FYH from Tb_2_AZBZ where BZBH=?)) "
            "and BH=?");
        c.keptText = QStringLiteral("该标准还有执行范围,请先取消其适用的房源再删除！");
        c.addEditor = c.modifyEditor = "TFrm_4_CYZY";
        out.push_back(c);
    }
    {
        ListConfig c;
        c.selector = 41;
        c.caption = QStringLiteral("编辑收费类别资料");
        c.select =
            QStringLiteral("Select BH As 编号,SFLB As 收费类别,LBBZ As 备注 From Tb_SYS_SFLB");
        c.headers = QStringList{"编号", "收费类别", "备注"};
        c.keyPos = 1;
        c.keyShown = true;
        c.deleteSql = deleteByKey("Tb_SYS_SFLB");
        c.modifyEditor = "TFrm_4_SFLB";
        out.push_back(c);
    }
    {
        ListConfig c;
        c.selector = 42;
        c.caption = QStringLiteral("编辑费项资料");
        c.select =
            QStringLiteral("Select BH As 编号,KXMC As 费项,SFLB As 收费类别 From Tb_SYS_KXLB");
        c.where = "WHERE BJ=2";
        c.headers = QStringList{"编号", "费项", "收费类别"};
        c.keyPos = 1;
        c.keyShown = true;
        c.deleteSql = deleteByKey("Tb_SYS_KXLB");
        c.modifyEditor = "TFrm_4_SFFX";
        out.push_back(c);
    }
    {
        ListConfig c;
        c.selector = 46;
        c.caption = QStringLiteral("编辑收费专项");
        c.select = QStringLiteral(
            "Select BH As 编号,RWBH As 专项编号,RWMC As 专项名称,SFQJ As 收费期间,JHQSRQ As "
            "计划开始日期,JHJZRQ As 计划完成日期,SJJZRQ As 实际完成日期,RWZT As 执行状态,RWJD As "
            "完成进度,RWRQ As 制订专项日期,DJR As 制订人 From Tb_2_SFRW");
        c.direction = "DESC";
        c.headers = QStringList{"",
                                "专项编号",
                                "专项名称",
                                "收费期间",
                                "计划开始日期",
                                "计划完成日期",
                                "实际完成日期",
                                "执行状态",
                                "完成进度",
                                "制订专项日期",
                                "制订人"};
        c.keyPos = 1;
        // A summary that receivables carry is kept: they would lose their label and could no
        // longer be withdrawn together.
        c.deleteSql = QStringLiteral(
            "Delete From Tb_2_SFRW WHERE (not exists(select XH from Tb_2_ZKJL where RWBH=?)) and "
            "BH=?");
        c.keptText = QStringLiteral("该应收摘要已有应收费用使用,不能删除！");
        c.addEditor = c.modifyEditor = "TFrm_4_SFRW";
        out.push_back(c);
    }
    return out;
}

}  // namespace

WY_REGISTER_LISTS(lists);

}  // namespace wy
