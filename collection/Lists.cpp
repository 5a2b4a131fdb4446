// The lists of prepayments, offsets and refunds that the list window TFrm_JCXX shows.
#include "collection/Prepayments.h"
#include "forms/TFrm_JCXX_Lists.h"

namespace wy {

namespace {

std::vector<ListConfig> lists() {
    std::vector<ListConfig> out;
    {
        ListConfig c;
        c.selector = 45;
        c.caption = QStringLiteral("冲抵预收款");
        c.select = QStringLiteral(
            "Select BH As 编号,CDRQ As 冲抵日期,YSXM As 预收款项,CDXM As 冲抵项目,YSJE As "
            "预收额,CQYSJE As 冲抵前余额,CDJE As 冲抵金额,CHYSJE As 冲抵后余额,ZKJE As "
            "项目额,CQZKJE "
            "As 冲抵前余额,(CQZKJE-CDJE) As 冲抵后余额 From Tb_2_YSKCD");
        c.headers = QStringList{"编号",   "冲抵日期",   "预收款项",  "冲抵项目",
                                "预收额", "冲抵前余额", "冲抵金额",  "冲抵后金额",
                                "项目额", "冲抵前余额", "冲抵后余额"};
        c.keyPos = 1;
        c.keyShown = true;
        // An offset posting also changed the prepayment and the receivable: deleting it gives
        // its amount back to both in the same transaction.
        c.deleteWith = [](TDm& dm, qint64 key) { undoOffset(dm, key); };
        c.addEditor = c.modifyEditor = "TFrm_4_TZYY";
        out.push_back(c);
    }
    {
        ListConfig c;
        c = {};
        c.selector = 16;
        c.caption = QStringLiteral("编辑退款类别");
        c.select = QStringLiteral("Select BH As 编号,TKLB As 退款类别,BZ As 备注 From Tb_SYS_TKLB");
        c.headers = QStringList{"编号", "退款类别", "备注"};
        c.keyPos = 1;
        c.keyShown = true;
        c.deleteSql = deleteByKey("Tb_SYS_TKLB");
        c.addEditor = c.modifyEditor = "TFrm_1_TKLB";
        // Keys are taken at save and never typed, so a category is never renumbered onto
        // another.
        out.push_back(c);
    }
    {
        ListConfig c;
        c.selector = 43;
        c.caption = QStringLiteral("编辑预收类别");
        c.select = QStringLiteral("Select BH As 编号,YSLB As 收费类别,BZ As 备注 From Tb_SYS_YSLB");
        c.headers = QStringList{"编号", "预收类别", "备注"};
        c.keyPos = 1;
        c.keyShown = true;
        c.deleteSql = deleteByKey("Tb_SYS_YSLB");
        c.addEditor = c.modifyEditor = "TFrm_4_JSGS";
        out.push_back(c);
    }
    return out;
}

}  // namespace

WY_REGISTER_LISTS(lists);

}  // namespace wy
