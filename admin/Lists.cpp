// The lists of the administration that the list window TFrm_JCXX shows.
#include "forms/TFrm_JCXX_Lists.h"

namespace wy {

namespace {

// Builds a single list entry, selector 15 for the operators, and returns it. The function itself,
// not its result, is handed to WY_REGISTER_LISTS below.
std::vector<ListConfig> lists() {
    std::vector<ListConfig> out;
    {
        ListConfig c;
        c.selector = 15;
        c.caption = QStringLiteral("操作用户设置");
        c.select = QStringLiteral(
            "Select SZDW As 单位名称,SZBM As 所在部门,YHJS As 工作岗位,YHBH As 用户工号,YHXM As "
            "用户姓名,BH As 编号 From Tb_SYS_GLY");
        c.headers = QStringList{"物业单位", "所属部门", "工作岗位", "用户帐号", "用户名称", ""};
        // BH is the sixth selected column, so keyPos 6 points at it; its header is blank.
        c.keyPos = 6;
        // The condition BH<>3 matches protectedKey, so this statement never removes the row with
        // key 3.
        c.deleteSql = "Delete From Tb_SYS_GLY WHERE (BH<>3) and BH=?";
        c.protectedKey = 3;
        c.protectedText = QStringLiteral("管理员账号SYSTEM不允许删除！");
        c.addEditor = c.modifyEditor = "TFrm_1_GLY";
        c.keyReadOnly = false;
        c.buttonCaptions = QStringList{"增加用户", "修改用户&权限", "删除用户&权限"};
        out.push_back(c);
    }
    return out;
}

}  // namespace

WY_REGISTER_LISTS(lists);

}  // namespace wy
