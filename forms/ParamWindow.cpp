/*
 * Defines the seven lookup-list windows and the one window class that edits them. A static table
 * holds each window's settings, and a static Registration object registers six of them by class
 * name at start-up. A ParamWindow shows the current page's named list of Tb_SYS_Param in its grid.
 * The enabled state of Btn_Save marks unsaved edits, and leaving the page or closing the window
 * offers to save them. Saving replaces the whole list in one transaction, numbered in grid order.
 */
#include "forms/ParamWindow.h"

#include "db/Lists.h"
#include "db/TDm.h"
#include "forms/CellValues.h"

namespace wy {

namespace {

// Built once on first use and never changed, so the references that the registration lambdas and
// paramWindowSettings hand out stay valid.
const std::vector<ParamWindowSettings>& allSettings() {
    static const std::vector<ParamWindowSettings> settings = {
        {"TFrm_1_Param",
         QStringLiteral("楼宇参数"),
         {QStringLiteral("1、楼型"), QStringLiteral("2、房型"), QStringLiteral("3、房态"),
          QStringLiteral("4、户型")},
         {QStringLiteral("楼型"), QStringLiteral("房型"), QStringLiteral("房态"),
          QStringLiteral("户型")},
         true},
        {"TFrm_1_Param2",
         QStringLiteral("收费项目等相关参数设置"),
         {QStringLiteral("1、费项"), QStringLiteral("2、预收类别"), QStringLiteral("3、退款类别"),
          QStringLiteral("4、减免类别")},
         {QStringLiteral("费项"), QStringLiteral("预收类别"), QStringLiteral("退款类别"),
          QStringLiteral("减免类别")},
         true},
        {"TFrm_1_Param3",
         QStringLiteral("设备类别"),
         {QStringLiteral("1、设备类型"), QStringLiteral("2、维修类型"), QStringLiteral("3、维修工"),
          QStringLiteral("4、收费项目")},
         {QStringLiteral("设备类型"), QStringLiteral("维修类型"), QStringLiteral("维修工"),
          QStringLiteral("收费项目")},
         false},
        {"TFrm_1_Param4",
         QStringLiteral("租赁设置"),
         {QStringLiteral("1、租赁对象"), QStringLiteral("2、地段等级"),
          QStringLiteral("3、房源结构"), QStringLiteral("4、收款类型")},
         {QStringLiteral("租赁对象"), QStringLiteral("地段等级"), QStringLiteral("房源结构"),
          QStringLiteral("收款类型")},
         true},
        {"TFrm_1_Param5",
         QStringLiteral("物资材料"),
         {QStringLiteral("1、仓库"), QStringLiteral("2、物品类别"), QStringLiteral("3、入库类别"),
          QStringLiteral("4、出库类别")},
         {QStringLiteral("仓库"), QStringLiteral("物品类别"), QStringLiteral("入库类别"),
          QStringLiteral("出库类别")},
         false},
        {"TFrm_1_Param6",
         QStringLiteral("停车场设置"),
         {QStringLiteral("1、停车场"), QStringLiteral("2、车位类别"), QStringLiteral("3、收款类别"),
          QStringLiteral("4、IC卡类别")},
         {QStringLiteral("车场"), QStringLiteral("车位类别"), QStringLiteral("收款类别"),
          QString()},
         false},
        {"TFrm_1_Param7",
         QStringLiteral("物业企业名称等相关参数设置"),
         {QStringLiteral("1、企业名称"), QStringLiteral("2、部门"), QStringLiteral("3、地区"),
          QStringLiteral("4、岗位")},
         {QStringLiteral("单位"), QStringLiteral("部门"), QStringLiteral("辖区"),
          QStringLiteral("岗位")},
         false},
    };
    return settings;
}

// TFrm_1_Param7 adds a command of its own and registers itself.
struct Registration {
    Registration() {
        for (const ParamWindowSettings& s : allSettings())
            if (s.className != QLatin1String("TFrm_1_Param7"))
                registerWindow(s.className, [&s](Context& c) -> std::unique_ptr<Window> {
                    return std::make_unique<ParamWindow>(c, s);
                });
    }
};
// Its constructor runs during static initialisation, which performs the registrations.
const Registration registration;

}  // namespace

const ParamWindowSettings& paramWindowSettings(const QString& className) {
    for (const ParamWindowSettings& s : allSettings())
        if (s.className == className) return s;
    // An unknown class name throws rather than returning a default.
    throw std::invalid_argument("no list window " + className.toStdString());
}

ParamWindow::ParamWindow(Context& ctx, const ParamWindowSettings& settings)
    : Window(ctx, settings.className, settings.caption),
      Pg_Control(add(ControlKind::Pages, "Pg_Control")),
      StrGrd_Param(add(ControlKind::Grid, "StrGrd_Param")),
      Btn_Save(add(ControlKind::Button, "Btn_Save", QStringLiteral("保存[&S]"))),
      Btn_Close(add(ControlKind::Button, "Btn_Close", QStringLiteral("关闭[&C]"))),
      settings_(settings) {
    style.fixedSize = true;
    style.width = 480;
    style.height = 600;
    Pg_Control.setItems(settings.pageLabels);
    Pg_Control.setItemIndex(0);
    StrGrd_Param.setColCount(1);
    StrGrd_Param.setColWidth(0, 360);
    StrGrd_Param.setEditableCells(true);
    StrGrd_Param.setRowCount(kGridRows);
    Btn_Save.setEnabled(false);
    on(Pg_Control, Event::Change, [this] { Pg_ControlChange(); });
    on(StrGrd_Param, Event::Change, [this](const EventArgs& a) { StrGrd_ParamChange(a.row); });
    on(Btn_Save, Event::Click, [this] {
        // Reloading only after a successful save keeps the edits of a failed one. The reload also
        // closes up blank rows, so values in rows 0 and 2 come back in rows 0 and 1.
        if (SaveList()) LoadPage();
    });
    on(Btn_Close, Event::Click, [this] { Close(); });
}

void ParamWindow::FormShow() {
    LoadPage();
}

void ParamWindow::LoadPage() {
    // With no tab chosen (-1), the first page is shown.
    shownPage_ = std::max(Pg_Control.itemIndex(), 0);
    const QString list = shownList();
    // A page without a list, such as the fourth page of TFrm_1_Param6, shows an empty read-only
    // grid.
    const QStringList values = list.isEmpty() ? QStringList() : lookupList(dm(), list);
    StrGrd_Param.beginUpdate();
    // Dropping to zero rows first clears the previous page's cells, so a shorter list leaves none
    // of them behind.
    StrGrd_Param.setRowCount(0);
    // For example, 5 values give 18 rows and 25 values give 26, with one empty row below the last.
    StrGrd_Param.setRowCount(std::max<int>(kGridRows, values.size() + 1));
    for (int i = 0; i < values.size(); ++i) StrGrd_Param.setCell(0, i, values[i]);
    StrGrd_Param.setReadOnly(list.isEmpty());
    StrGrd_Param.setCurrent(0, 0);
    StrGrd_Param.endUpdate();
    // The freshly loaded list counts as unchanged.
    Btn_Save.setEnabled(false);
    setFocus(StrGrd_Param);
}

void ParamWindow::StrGrd_ParamChange(int row) {
    // Edits on a listless page never enable saving.
    if (shownList().isEmpty()) return;
    Btn_Save.setEnabled(true);
    // A value typed into the last row opens another, so the grid never runs out of rows.
    const int last = StrGrd_Param.rowCount() - 1;
    // With 18 rows, text typed into row 17 grows the grid to 19.
    if (row == last && !StrGrd_Param.cell(0, last).trimmed().isEmpty())
        StrGrd_Param.setRowCount(last + 2);
}

bool ParamWindow::offersToSave() const {
    return Btn_Save.enabled() && (!settings_.checksLevel || mayModify());
}

void ParamWindow::Pg_ControlChange() {
    // This guard also ends the handler if the index reset below fires it again.
    if (Pg_Control.itemIndex() == shownPage_) return;
    // Declining the question reloads the new page and drops the edits.
    if (offersToSave() &&
        askYesNo(QStringLiteral("保存改动吗?"), QStringLiteral("提醒"), Icon::Warning) &&
        !SaveList()) {
        // The edits stay on their page rather than being lost with a failed save.
        Pg_Control.setItemIndex(shownPage_);
        return;
    }
    LoadPage();
}

bool ParamWindow::FormCloseQuery() {
    if (offersToSave() &&
        askYesNo(QStringLiteral("保存改动吗?"), QStringLiteral("提醒"), Icon::Warning))
        return SaveList();  // a failed save keeps the window and its edits
    return true;
}

bool ParamWindow::SaveList() {
    // With level checks on, an operator whom canModify refuses saves nothing.
    if (settings_.checksLevel && !canModify()) return false;
    const QString list = shownList();
    // A listless page has nothing to write and counts as saved.
    if (list.isEmpty()) return true;
    QStringList values;
    try {
        for (int r = 0; r < StrGrd_Param.rowCount(); ++r) {
            // cellText checks each value against Tb_SYS_Param.CSZ and throws CellError with the
            // failing cell; blank cells are left out.
            const QString v = cellText(StrGrd_Param.cell(0, r), "Tb_SYS_Param", "CSZ", 0, r);
            if (!v.isEmpty()) values << v;
        }
    } catch (const CellError& e) {
        // The cursor goes to the cell that failed.
        StrGrd_Param.setCurrent(e.row, e.col);
        message(QStringLiteral("数据写入失败!") + '\n' + QString::fromStdString(e.what()),
                QStringLiteral("提示"), Icon::Error);
        return false;
    }
    try {
        Transaction t(dm());
        // The whole list is replaced: the delete and the numbered inserts are committed together
        // by t.commit().
        dm().exec("DELETE FROM Tb_SYS_Param WHERE CSMC=?", {list});
        // BH numbers the rows, so that the list is read back in the order shown.
        for (int i = 0; i < values.size(); ++i)
            dm().exec("INSERT INTO Tb_SYS_Param (BH,CSMC,CSZ) VALUES (?,?,?)",
                      {i + 1, list, values[i]});
        t.commit();
    } catch (const std::exception&) {
        message(QStringLiteral("数据写入失败!"), QStringLiteral("提示"), Icon::Error);
        return false;
    }
    // Only a completed save leaves nothing pending.
    Btn_Save.setEnabled(false);
    return true;
}

}  // namespace wy
