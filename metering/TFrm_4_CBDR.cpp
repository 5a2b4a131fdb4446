/*
 * Previews the lines of an imported reading sheet. The caller passes them as the "Lines" input.
 * FormShow lists each line and counts those with an empty check cell as good. The OK button closes
 * with mrOk, and the caller then applies the lines to its grid.
 */
#include "metering/TFrm_4_CBDR.h"

namespace wy {

WY_REGISTER_WINDOW(TFrm_4_CBDR);

TFrm_4_CBDR::TFrm_4_CBDR(Context& ctx)
    : Window(ctx, "TFrm_4_CBDR", QStringLiteral("导入抄表读数")),
      Lb_Summary(add(ControlKind::Label, "Lb_Summary")),
      Lv_Data(add(ControlKind::ListView, "Lv_Data")),
      Btn_OK(add(ControlKind::Button, "Btn_OK", QStringLiteral("导入到表格"))),
      Btn_Cancel(add(ControlKind::Button, "Btn_Cancel", QStringLiteral("取消"))) {
    // Each element is turned into a string list only in FormShow; its cells are line, house,
    // reading and check text.
    input("Lines", [this](const QVariant& v) { lines_ = v.toList(); });
    style.width = 560;
    style.height = 480;
    Lv_Data.setHeaders({QStringLiteral("行号"), QStringLiteral("房源号"),
                        QStringLiteral("本次读数"), QStringLiteral("检查")});
    Lv_Data.setColWidth(0, 50);
    Lv_Data.setColWidth(1, 120);
    Lv_Data.setColWidth(2, 100);
    on(Btn_OK, Event::Click, [this] { Close(mrOk); });
    on(Btn_Cancel, Event::Click, [this] { Close(); });
}

void TFrm_4_CBDR::FormShow() {
    int good = 0;
    Lv_Data.beginUpdate();
    Lv_Data.clearRows();
    for (const QVariant& v : lines_) {
        const QStringList cells = v.toStringList();
        Lv_Data.addRow(cells);
        // QStringList::value gives an empty string for a missing fourth cell, so a line with fewer
        // than four cells also counts as good.
        if (cells.value(3).isEmpty()) ++good;
    }
    Lv_Data.endUpdate();
    const int bad = int(lines_.size()) - good;
    Lb_Summary.setCaption(QStringLiteral("共%1行：%2行可以导入，%3行有问题(见“检查”栏)。"
                                         "导入后请核对，点击[保存]才写入数据库。")
                              .arg(lines_.size())
                              .arg(good)
                              .arg(bad));
    // good + bad always equals the number of lines, so OK is enabled whenever at least one line
    // exists, even if every line is flagged.
    Btn_OK.setEnabled(good + bad > 0);
}

}  // namespace wy
