/*
 * Shows how far one reading batch has got. The batch fields arrive as inputs from the caller. fill
 * asks batchProgress for per-category and overall counts, lists one row per category plus a total
 * row, and sets the overall progress field. It also fills a hidden two-column grid with total,
 * done and remaining. Btn_Open lets the user switch batch through TFrm_9_DKRW, then refills.
 */
#include "metering/TFrm_5_JKCB.h"

#include "metering/Progress.h"
#include "metering/TFrm_9_DKRW.h"

namespace wy {

WY_REGISTER_WINDOW(TFrm_5_JKCB);

TFrm_5_JKCB::TFrm_5_JKCB(Context& ctx)
    : Window(ctx, "TFrm_5_JKCB", QStringLiteral("监控抄表进度")),
      Edt_RWBH(add(ControlKind::Edit, "Edt_RWBH", QStringLiteral("编  号:"))),
      Edt_RWMC(add(ControlKind::Edit, "Edt_RWMC", QStringLiteral("抄表批次:"))),
      Edt_ZJD(add(ControlKind::Edit, "Edt_ZJD", QStringLiteral("总进度:"))),
      Lv_Count(add(ControlKind::ListView, "Lv_Count")),
      StrGrd_Chart(add(ControlKind::Grid, "StrGrd_Chart")),
      Btn_Open(add(ControlKind::Button, "Btn_Open", QStringLiteral("打开&D"))),
      Btn_Cancel(add(ControlKind::Button, "Btn_Cancel", QStringLiteral("取消&C"))) {
    input("BH", BH);
    input("RWBH", RWBH);
    input("RWMC", RWMC);
    input("CBQJ", CBQJ);
    input("RWZT", RWZT);
    style.width = 760;
    style.height = 560;
    for (Control* e : {&Edt_RWBH, &Edt_RWMC, &Edt_ZJD}) e->setReadOnly(true);
    Lv_Count.setHeaders({QStringLiteral("费表类别"), QStringLiteral("应抄户数"),
                         QStringLiteral("实抄户数"), QStringLiteral("剩余户数"),
                         QStringLiteral("抄表进度"), QStringLiteral("耗用总量"),
                         QStringLiteral("其中住宅"), QStringLiteral("其中商铺")});
    StrGrd_Chart.setColCount(2);
    StrGrd_Chart.setVisible(false);
    on(Btn_Open, Event::Click, [this] { Btn_OpenClick(); });
    on(Btn_Cancel, Event::Click, [this] { Close(); });
}

void TFrm_5_JKCB::FormShow() {
    fill();
}

// The overall field is cleared first, so a batch with nothing to read shows no progress. The total
// row and that field call progressText only when toRead > 0. The last column is consumption minus
// residential: 500 used with 320 residential shows 180 for shops.
void TFrm_5_JKCB::fill() {
    Edt_RWBH.setText(RWBH);
    Edt_RWMC.setText(RWMC);
    Edt_ZJD.setText({});
    const BatchProgress p = batchProgress(dm(), BH);
    Lv_Count.beginUpdate();
    Lv_Count.clearRows();
    for (const CategoryProgress& c : p.categories)
        Lv_Count.addRow({c.category, QString::number(c.toRead), QString::number(c.read),
                         QString::number(c.remaining()), progressText(c.read, c.toRead),
                         quantityText(c.consumption), quantityText(c.residential),
                         (c.consumption - c.residential).toString(0)});
    Lv_Count.addRow({QStringLiteral("合计"), QString::number(p.toRead), QString::number(p.read),
                     QString::number(p.remaining()),
                     p.toRead > 0 ? progressText(p.read, p.toRead) : QString()});
    Lv_Count.endUpdate();
    if (p.toRead > 0) Edt_ZJD.setText(progressText(p.read, p.toRead));
    StrGrd_Chart.beginUpdate();
    StrGrd_Chart.setRowCount(0);
    StrGrd_Chart.addRow({QStringLiteral("总量"), QString::number(p.toRead)});
    StrGrd_Chart.addRow({QStringLiteral("已完成"), QString::number(p.read)});
    StrGrd_Chart.addRow({QStringLiteral("未完成"), QString::number(p.remaining())});
    StrGrd_Chart.endUpdate();
}

// The batch fields are replaced only when the chooser closes with mrOk. fill runs either way, so
// cancelling re-reads the figures of the current batch.
void TFrm_5_JKCB::Btn_OpenClick() {
    auto chooser = openWindow("TFrm_9_DKRW", {{"Tag", 3}});
    if (auto* d = dynamic_cast<TFrm_9_DKRW*>(chooser.get()); d && d->modalResult() == mrOk) {
        BH = d->BH;
        RWBH = d->RWBH;
        RWMC = d->RWMC;
        CBQJ = d->CBQJ;
        RWZT = d->RWZT;
    }
    fill();
}

}  // namespace wy
