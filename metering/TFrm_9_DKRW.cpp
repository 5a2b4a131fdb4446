/*
 * Lists the metering batches newest first and lets the user pick one, by double-click or the next
 * button. Each row carries the batch's key, period and state in zero-width columns. Choosing
 * copies them, with the number and name, into the public fields and closes with mrOk; for Tag 2 it
 * also opens the monitor with the same values.
 */
#include "metering/TFrm_9_DKRW.h"

#include "db/TDm.h"

namespace wy {

WY_REGISTER_WINDOW(TFrm_9_DKRW);

namespace {
enum Col { kNumber, kName, kKey, kPeriod, kState };
}

TFrm_9_DKRW::TFrm_9_DKRW(Context& ctx)
    : Window(ctx, "TFrm_9_DKRW", QStringLiteral("打开抄表任务")),
      Lv_Data(add(ControlKind::ListView, "Lv_Data")),
      Btn_Next(add(ControlKind::Button, "Btn_Next", QStringLiteral("下一步"))),
      Btn_Cancel(add(ControlKind::Button, "Btn_Cancel", QStringLiteral("取 消"))) {
    style.width = 420;
    style.height = 360;
    Lv_Data.setHeaders(
        {QStringLiteral("任务编号"), QStringLiteral("任务名称"), QString(), QString(), QString()});
    Lv_Data.setColWidth(kNumber, 100);
    Lv_Data.setColWidth(kName, 240);
    for (int c : {kKey, kPeriod, kState}) Lv_Data.setColWidth(c, 0);
    on(Lv_Data, Event::DblClick, [this] { Btn_NextClick(); });
    on(Btn_Next, Event::Click, [this] { Btn_NextClick(); });
    on(Btn_Cancel, Event::Click, [this] { Close(); });
}

void TFrm_9_DKRW::FormShow() {
    Lv_Data.beginUpdate();
    Lv_Data.clearRows();
    // The select's column order matches Col: number, name, key, period, state.
    for (const Row& r : dm().rows("Select RWBH,RWMC,BH,CBQJ,RWZT From Tb_2_CBRW Order by BH Desc"))
        Lv_Data.addRow({r.text(0), r.text(1), r.text(2), r.text(3), r.text(4)});
    // No row is preselected, so pressing Next before clicking a row gets the prompt.
    Lv_Data.setCurrent(-1);
    Lv_Data.endUpdate();
}

void TFrm_9_DKRW::Btn_NextClick() {
    const int row = Lv_Data.row();
    if (row < 0 || row >= Lv_Data.rowCount()) {
        message(QStringLiteral("未选择抄表任务:请点击要查看的抄表！"), QStringLiteral("提示"));
        return;
    }
    BH = Lv_Data.cell(kKey, row).toLongLong();
    RWBH = Lv_Data.cell(kNumber, row);
    RWMC = Lv_Data.cell(kName, row);
    CBQJ = Lv_Data.cell(kPeriod, row);
    RWZT = Lv_Data.cell(kState, row);
    // The fields are set before closing, so a caller that reads them after mrOk sees the choice;
    // only Tag 2 goes on to open the monitor itself.
    Close(mrOk);
    if (Tag == 2)
        openWindow("TFrm_5_JKCB",
                   {{"BH", BH}, {"RWBH", RWBH}, {"RWMC", RWMC}, {"CBQJ", CBQJ}, {"RWZT", RWZT}});
}

}  // namespace wy
