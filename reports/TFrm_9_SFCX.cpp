/*
 * Collects the year and the house manager for the managers' matrix and hands on a mode 4 request
 * titled "各个收费员欠收信息". FormShow offers the current year and the staff list headed by " 全部 ".
 * Btn_OKClick checks the year, builds the condition on ZKBZ8, XM and the estate scope, and keeps
 * it as handedOn_. With Tag 1 it also opens TFrm_5_Report itself.
 */
#include "reports/TFrm_9_SFCX.h"

#include "db/TDm.h"
#include "db/TypedNumber.h"
#include "forms/EstateScope.h"

namespace wy {

WY_REGISTER_WINDOW(TFrm_9_SFCX);

namespace {
const QString kEveryone = QStringLiteral(" 全部 ");
}

TFrm_9_SFCX::TFrm_9_SFCX(Context& ctx)
    : Window(ctx, "TFrm_9_SFCX", QStringLiteral("房管员收费进度")),
      Lb_Title(add(ControlKind::Label, "Lb_Title", QStringLiteral("各个房管员总体收费进度"))),
      Cmb_SFY(add(ControlKind::Combo, "Cmb_SFY", QStringLiteral("收 费 员:"))),
      Cmb_Year(add(ControlKind::Combo, "Cmb_Year", QStringLiteral("查询年度:"))),
      Btn_OK(add(ControlKind::Button, "Btn_OK", QStringLiteral("确 定"))),
      Btn_Cancel(add(ControlKind::Button, "Btn_Cancel", QStringLiteral("取 消"))) {
    style.fixedSize = true;
    Cmb_Year.setEditable(true);
    setDefaultButton(Btn_OK);
    on(Btn_OK, Event::Click, [this] { Btn_OKClick(); });
    on(Btn_Cancel, Event::Click, [this] { Close(mrCancel); });
}

void TFrm_9_SFCX::FormShow() {
    // Clearing on each show means a dialog cancelled after an earlier "确 定" hands nothing on.
    handedOn_.reset();
    // The first four characters of today's text are offered as the year; the combo stays editable
    // for any other year.
    const QString year = ctx().today().left(4);
    Cmb_Year.setItems({year});
    Cmb_Year.setText(year);
    QStringList staff{kEveryone};
    for (const Row& r : dm().rows("Select XM From Tb_SYS_DWYG Order BY BH")) staff << r.text(0);
    Cmb_SFY.setItems(staff);
    Cmb_SFY.setItemIndex(0);
}

void TFrm_9_SFCX::Btn_OKClick() {
    const auto year = parseTypedYear(Cmb_Year.text());
    // A refused year keeps the dialog open with the focus on the year, and nothing is handed on.
    if (!year) {
        message(QStringLiteral("请输入四位数字的年度！"));
        setFocus(Cmb_Year);
        return;
    }
    ReportRequest r;
    r.mode = 4;
    r.title = QStringLiteral("各个收费员欠收信息");
    // The year is bound as a value, never pasted into the text.
    r.where.add(" Where (ZKBZ8=?)", {*year});
    const QString manager = Cmb_SFY.text().trimmed();
    // Index 0 is " 全部 " and adds no XM term; a later item whose text trims to blank adds none
    // either.
    if (Cmb_SFY.itemIndex() > 0 && !manager.isEmpty()) r.where.add(" And (XM=?)", {manager});
    r.where.add(EstateScope(dm(), login()).condition());
    handedOn_ = r;
    if (Tag == 1) openWindow("TFrm_5_Report", requestParams(r));
    Close(mrOk);
}

}  // namespace wy
