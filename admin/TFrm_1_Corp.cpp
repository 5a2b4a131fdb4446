/*
 * Edits the company settings as a two-column grid of name and value. FormShow loads
 * companySettings into the rows below a fixed header. Btn_SaveClick writes every row back through
 * setCompanySetting inside one transaction, converting each value with cellText. When a CellError
 * names a bad cell, the cursor moves to that cell.
 */
#include "admin/TFrm_1_Corp.h"

#include "db/CompanySettings.h"
#include "db/TDm.h"
#include "forms/CellValues.h"

namespace wy {

WY_REGISTER_WINDOW(TFrm_1_Corp);

TFrm_1_Corp::TFrm_1_Corp(Context& ctx)
    : Window(ctx, "TFrm_1_Corp", QStringLiteral("系统参数设置")),
      Lb_Title(add(ControlKind::Label, "Lb_Title", QStringLiteral("§系统参数设置§"))),
      StrGrd_Data(add(ControlKind::Grid, "StrGrd_Data")),
      Btn_Save(add(ControlKind::Button, "Btn_Save", QStringLiteral("确定[&S]"))),
      Btn_Close(add(ControlKind::Button, "Btn_Close", QStringLiteral("关闭"))) {
    // Wide enough for both columns side by side: nothing to scroll for.
    style.width = 520;
    style.height = 320;
    StrGrd_Data.setColCount(2);
    StrGrd_Data.setFixedRows(1);
    // The names are the settings' keys: only the values are edited.
    StrGrd_Data.setFixedCols(1);
    StrGrd_Data.setEditableCells(true);
    StrGrd_Data.setColWidth(0, 200);
    StrGrd_Data.setColWidth(1, 170);
    on(Btn_Save, Event::Click, [this] { Btn_SaveClick(); });
    on(Btn_Close, Event::Click, [this] { Close(); });
}

void TFrm_1_Corp::FormShow() {
    StrGrd_Data.beginUpdate();
    StrGrd_Data.setRowCount(0);
    StrGrd_Data.setRow(0, {QStringLiteral("参数名称"), QStringLiteral("参数值")});
    // One row per setting, in the order companySettings returns them.
    for (const auto& [name, value] : companySettings(dm())) StrGrd_Data.addRow({name, value});
    StrGrd_Data.addRow();
    // The cursor starts on the first setting's value.
    StrGrd_Data.setCurrent(1, 1);
    StrGrd_Data.endUpdate();
}

void TFrm_1_Corp::Btn_SaveClick() {
    try {
        Transaction t(dm());
        // Row 0 is the header and is skipped.
        for (int r = 1; r < StrGrd_Data.rowCount(); ++r)
            setCompanySetting(dm(), StrGrd_Data.cell(0, r).trimmed(),
                              cellText(StrGrd_Data.cell(1, r), "Tb_SYS_Param", "CSZ", 1, r));
        // Commit is reached only when every row has been converted and saved.
        t.commit();
    } catch (const CellError& e) {
        // The cursor is moved to the failing cell before the message appears.
        StrGrd_Data.setCurrent(e.row, e.col);
        message(QString::fromStdString(e.what()), QStringLiteral("错误"), Icon::Error);
        return;
    } catch (const std::exception& e) {
        message(errorMessage(e), QStringLiteral("错误"), Icon::Error);
        return;
    }
    message(QStringLiteral("参数已被更新！"));
}

}  // namespace wy
