// The lists of security duty that the list window TFrm_JCXX shows.
#include "forms/TFrm_JCXX_Lists.h"

namespace wy {

namespace {

std::vector<ListConfig> lists() {
    std::vector<ListConfig> out;
    {
        ListConfig c;
        c.selector = 101;
        c.caption = QStringLiteral("编辑保安资料");
        c.select = QStringLiteral(
            "Select BH As 编号,XM As 姓名,XB As 性别,JG As 籍贯,ZJHM As 身份证号,JTZZ As "
            "家庭住址,LXFS "
            "As 联系方式,GRJJ As 特长,BABZ1 As 所属班次 From Tb_2_BAXX");
        c.headers = QStringList{"编号",     "姓名",     "性别", "籍贯",    "身份证号",
                                "家庭住址", "联系方式", "特长", "所属班次"};
        c.keyPos = 1;
        c.keyShown = true;
        c.deleteSql = deleteByKey("Tb_2_BAXX");
        c.addEditor = c.modifyEditor = "TFrm_7_BAXX";
        out.push_back(c);
    }
    {
        ListConfig c;
        c.selector = 102;
        c.caption = QStringLiteral("治安值班记录");
        c.select = QStringLiteral(
            "Select BH As 编号,ZBRQ As 值班日期,ZBBC As 值班班次,SJFW As 值班时间,ZBRY As "
            "值班人员,ZBJL As 值班记录,DJR As 记录人 From Tb_2_ZBJL");
        c.headers =
            QStringList{"编号", "值班日期", "班次", "值班时间", "值班人员", "值班记录", "记录人"};
        c.keyPos = 1;
        c.keyShown = true;
        c.deleteSql = deleteByKey("Tb_2_ZBJL");
        c.addEditor = c.modifyEditor = "TFrm_7_ZBJL";
        out.push_back(c);
    }
    {
        ListConfig c;
        c.selector = 103;
        c.caption = QStringLiteral("设定值班班次");
        c.select = QStringLiteral("Select BH As 编号,BCMC As 班次名,BZ As 备注 From Tb_2_BC");
        c.headers = QStringList{"编号", "班次名", "值班时间"};
        c.keyPos = 1;
        c.keyShown = true;
        c.deleteSql = deleteByKey("Tb_2_BC");
        c.addEditor = c.modifyEditor = "TFrm_7_BC";
        out.push_back(c);
    }
    return out;
}

}  // namespace

WY_REGISTER_LISTS(lists);

}  // namespace wy
