/*
 * Implements a five-page wizard that lays out a building's floors, entrances and positions,
 * generates its houses and records their owners. Choosing a place through place_ remembers it and
 * loads b_ with the building's counts and generated flag. Each page change saves the page being
 * left through savePage and loads the next one through loadPage. shownPage_ is the page whose rows
 * are on screen, and an enabled Btn_Save marks unsaved edits. Once a building is generated, only
 * remarks are saved from its layout pages.
 */
#include "registry/TFrm_1_BuildHouse.h"

#include "db/CompanySettings.h"
#include "db/TDm.h"
#include "forms/CellValues.h"
#include "registry/OwnerGrid.h"
#include "registry/RememberedPlace.h"

namespace wy {

TFrm_1_BuildHouse::TFrm_1_BuildHouse(Context& ctx)
    : Window(ctx, "TFrm_1_BuildHouse", QStringLiteral("录入房源")),
      Cmb_XQMC(add(ControlKind::Combo, "Cmb_XQMC", QStringLiteral("小区:"))),
      Cmb_XQLD(add(ControlKind::Combo, "Cmb_XQLD", QStringLiteral("楼栋:"))),
      Pg_Control(add(ControlKind::Pages, "Pg_Control")),
      StrGrd_LCSX(add(ControlKind::Grid, "StrGrd_LCSX")),
      StrGrd_DYTH(add(ControlKind::Grid, "StrGrd_DYTH")),
      StrGrd_THXX(add(ControlKind::Grid, "StrGrd_THXX")),
      Me_Result(add(ControlKind::Memo, "Me_Result")),
      Cmb_FHGZ(add(ControlKind::Combo, "Cmb_FHGZ", QStringLiteral("房号规则:"))),
      Edt_FHQZ(add(ControlKind::Edit, "Edt_FHQZ", QStringLiteral("房号前缀:"))),
      StrGrd_ZH(add(ControlKind::Grid, "StrGrd_ZH")),
      Btn_Save(add(ControlKind::Button, "Btn_Save", QStringLiteral("保存[&S]"))),
      Btn_Build(add(ControlKind::Button, "Btn_Build", QStringLiteral("清除房源[&S]"))),
      Btn_Edit(add(ControlKind::Button, "Btn_Edit", QStringLiteral("修改[&M]"))),
      Btn_Paste(add(ControlKind::Button, "Btn_Paste", QStringLiteral("从EXCEL粘贴[&X]"))),
      Btn_AddFY(add(ControlKind::Button, "Btn_AddFY", QStringLiteral("添加房源[&E]"))),
      Btn_Model(add(ControlKind::Button, "Btn_Model", QStringLiteral("模版"))),
      Btn_AddLD(add(ControlKind::Button, "Btn_AddLD", QStringLiteral("建立楼栋[&B]"))),
      Btn_Close(add(ControlKind::Button, "Btn_Close", QStringLiteral("关闭[&C]"))),
      place_(ctx.dm, Cmb_XQMC, &Cmb_XQLD, nullptr, nullptr) {
    // The caller may pass an estate, a building and a page from 1 to 5 to open at; FormShow uses
    // them.
    input("XQBH", openEstate_);
    input("LDBH", openBuilding_);
    input("Page", openPage_);
    style.width = 1040;
    style.height = 700;
    Pg_Control.setItems({QStringLiteral("第1步、楼层"), QStringLiteral("第2步、单元"),
                         QStringLiteral("第3步、梯户"), QStringLiteral("第4步、生成房源"),
                         QStringLiteral("第5步、住户")});
    Btn_AddLD.setVisible(false);
    // place_ reports changes of its combos through on(), and each choice ends in PlaceChosen with
    // the level that was chosen.
    place_.wire([this](Control& c, std::function<void()> h) { on(c, Event::Change, std::move(h)); },
                [this](PlaceLevel level) { PlaceChosen(level); });
    on(Pg_Control, Event::Change, [this] { PageChanged(); });
    for (Control* g : {&StrGrd_LCSX, &StrGrd_DYTH, &StrGrd_THXX, &StrGrd_ZH})
        on(*g, Event::Change, [this, g](const EventArgs& a) { CellEdited(*g, a); });
    on(Btn_Save, Event::Click, [this] { Btn_SaveClick(); });
    on(Btn_Build, Event::Click, [this] { Btn_BuildClick(); });
    on(Btn_Edit, Event::Click, [this] { Btn_EditClick(); });
    on(Btn_Paste, Event::Click, [this] { Btn_PasteClick(); });
    on(Btn_AddFY, Event::Click, [this] { Btn_AddFYClick(); });
    on(Btn_Model, Event::Click, [this] { Btn_ModelClick(); });
    on(Btn_AddLD, Event::Click, [this] { Btn_AddLDClick(); });
    on(Btn_Close, Event::Click, [this] { Close(); });
}

void TFrm_1_BuildHouse::FormShow() {
    // The grids are laid out before any place is chosen, since BuildingChosen loads rows into
    // them.
    setUpLayoutGrid(StrGrd_LCSX, LayoutGrid::Floors);
    setUpLayoutGrid(StrGrd_DYTH, LayoutGrid::Entrances);
    setUpLayoutGrid(StrGrd_THXX, LayoutGrid::Positions);
    setUpOwnerGrid(StrGrd_ZH);
    Me_Result.setReadOnly(true);
    Cmb_FHGZ.setItems(
        {QStringLiteral("1、比如:1栋2单元3层4号梯户；房号：1-2-304（楼号-单元号-楼层+梯户）"),
         QStringLiteral("2、比如:1栋2单元2层4号梯户；房号：1-208（楼号-单元号+序号）"),
         QStringLiteral(
             "3、比如:1栋2单元3层4号梯户；房号：1-2-3-4（小区号-楼号-单元号-楼层-梯户）"),
         customRuleText()});
    Cmb_FHGZ.setItemIndex(0);
    place_.fillEstates();
    Pg_Control.setItemIndex(Floors);
    Pg_Control.setEnabled(false);
    updateButtons();
    // A place handed in by the caller wins over the remembered one. For example, XQBH 3, LDBH 7
    // and Page 5 open building 7 on the owners page (index 4); a page outside 1 to 5 stays on the
    // floors page.
    if (openEstate_ != 0) {
        place_.select(openEstate_, openBuilding_, 0, 0);
        if (openPage_ >= 1 && openPage_ <= 5) Pg_Control.setItemIndex(openPage_ - 1);
        shownPage_ = Pg_Control.itemIndex();
        BuildingChosen();
    } else if (restorePlace(ctx(), place_) && place_.buildingKey() != 0) {
        BuildingChosen();
    }
}

QString TFrm_1_BuildHouse::customRuleText() const {
    const QString phone = companySetting(dm(), QStringLiteral("客服电话"));
    return QStringLiteral("4、以上规则都不适合？请联系客服为您定制房号规则，电话:") + phone;
}

// Any page other than Floors and Entrances maps to the positions grid, so only layout pages may be
// passed.
Control& TFrm_1_BuildHouse::layoutGrid(int page) {
    return page == Floors ? StrGrd_LCSX : page == Entrances ? StrGrd_DYTH : StrGrd_THXX;
}

void TFrm_1_BuildHouse::PlaceChosen(PlaceLevel level) {
    // A new estate shows its building of the same name, which is another building: load it.
    if (level == PlaceLevel::Building || place_.buildingKey() != b_.building || allBuildings())
        BuildingChosen();
}

void TFrm_1_BuildHouse::BuildingChosen() {
    rememberPlace(ctx(), place_);
    // b_ is reset first so that nothing of the previous building survives. With all buildings,
    // only the owners page is offered; with one building, its counts come from Tb_SYS_XQLD and
    // LDBZ1 "是" marks it generated; with none, the pages are disabled.
    b_ = LayoutBuilding{};
    b_.estate = place_.estateKey();
    b_.estateName = Cmb_XQMC.text();
    if (allBuildings()) {
        // Only the owners of the whole estate can be shown; the layout needs one building.
        Pg_Control.setEnabled(true);
        Pg_Control.setItemIndex(Owners);
    } else if (place_.buildingKey() != 0) {
        const Row r = dm().first("SELECT LDCS,LDDYS,LDBZ1,LDMC FROM Tb_SYS_XQLD WHERE BH=?",
                                 {place_.buildingKey()});
        b_.building = place_.buildingKey();
        b_.buildingName = r.text("LDMC");
        b_.floors = int(r.integer("LDCS"));
        b_.entrances = int(r.integer("LDDYS"));
        b_.generated = r.text("LDBZ1") == QStringLiteral("是");
        Pg_Control.setEnabled(true);
    } else {
        Pg_Control.setEnabled(false);
    }
    setLayoutEditable(StrGrd_LCSX, LayoutGrid::Floors, b_.generated);
    setLayoutEditable(StrGrd_DYTH, LayoutGrid::Entrances, b_.generated);
    setLayoutEditable(StrGrd_THXX, LayoutGrid::Positions, b_.generated);
    shownPage_ = Pg_Control.itemIndex();
    loadPage(shownPage_);
}

bool TFrm_1_BuildHouse::hasUnsavedChanges() const {
    // Owners typed and not saved; the layout steps save on the way out without asking.
    return shownPage_ == Owners && Btn_Save.enabled() && mayModify();
}

void TFrm_1_BuildHouse::PageChanged() {
    const int leaving = shownPage_, next = Pg_Control.itemIndex();
    if (leaving == next) return;
    // Rows not saved yet are saved on the way out (the owners only when the person says so);
    // an operator who may not change anything leaves them unsaved without being asked.
    if (Btn_Save.enabled() && mayModify()) {
        // For example, answering No on the owners page moves on and drops the typed rows; the
        // layout pages save without asking.
        const bool save = leaving != Owners || askYesNo(QStringLiteral("保存改动吗?"),
                                                        QStringLiteral("提醒"), Icon::Warning);
        if (save && !savePage(leaving)) {
            // Stay where the rows that could not be written are still shown.
            Pg_Control.setItemIndex(leaving);
            return;
        }
    }
    shownPage_ = next;
    loadPage(next);
}

void TFrm_1_BuildHouse::loadPage(int page) {
    // Save starts disabled. Only a layout page whose rows are proposals for a building not yet
    // generated enables it at once; without a building, the page is emptied to its header row and
    // its keys are dropped.
    Btn_Save.setEnabled(false);
    if (page <= Positions) {
        Control& grid = layoutGrid(page);
        if (b_.building == 0) {
            grid.setRowCount(1);
            keys_[page].clear();
        } else {
            // Rows proposed from the building's counts can be saved as they are.
            const bool proposed = loadLayout(dm(), grid, LayoutGrid(page), b_, keys_[page]);
            Btn_Save.setEnabled(proposed && !b_.generated);
        }
    } else if (page == Generation) {
        // The generation page shows the readiness report of the building, or nothing when no
        // building is chosen.
        Me_Result.setText(b_.building == 0 ? QString() : readinessReport(dm(), b_));
    } else if (buildingChosen()) {
        // Owners are loaded for the estate, narrowed to the building unless b_.building is 0.
        loadOwners(dm(), StrGrd_ZH, b_.estate, b_.building);
    }
    updateButtons();
}

void TFrm_1_BuildHouse::updateButtons() {
    const int page = shownPage_;
    const bool chosen = buildingChosen();
    // Btn_Build changes role by page: on the owners page it reads 删除, and on the generation page
    // it reads 生成房源 or 取消生成 depending on the generated flag; elsewhere it is disabled.
    Btn_Build.setEnabled(chosen && (page == Owners || (page == Generation && b_.building != 0)));
    if (page == Generation)
        Btn_Build.setCaption(b_.generated ? QStringLiteral("取消生成")
                                          : QStringLiteral("生成房源"));
    else
        Btn_Build.setCaption(QStringLiteral("删除"));
    for (Control* b : {&Btn_Edit, &Btn_Paste, &Btn_AddFY, &Btn_Model})
        b->setEnabled(chosen && page == Owners);
}

void TFrm_1_BuildHouse::CellEdited(Control& grid, const EventArgs& a) {
    // Edits in the fixed columns are ignored. For a generated building, only the last column, the
    // remark, of a layout grid enables Save, while the owner grid always does.
    if (a.col < grid.fixedCols()) return;
    // A generated building keeps its layout; only remarks change then.
    const bool remark = a.col == grid.colCount() - 1;
    if (!b_.generated || &grid == &StrGrd_ZH || remark) Btn_Save.setEnabled(true);
}

void TFrm_1_BuildHouse::Btn_SaveClick() {
    if (!canModify()) return;
    // After a successful save, the page is reloaded to show what was written.
    if (savePage(shownPage_)) loadPage(shownPage_);
}

bool TFrm_1_BuildHouse::savePage(int page) {
    // The generation page has nothing to save. A generated building writes only its remarks
    // against the keys loaded with the page, and otherwise the whole layout is written.
    if (page == Generation) return true;
    Control& grid = page == Owners ? StrGrd_ZH : layoutGrid(page);
    try {
        Transaction t(dm());
        if (page == Owners)
            saveOwners(dm(), grid);
        else if (b_.generated)
            saveLayoutRemarks(dm(), grid, LayoutGrid(page), keys_[page]);
        else
            saveLayout(dm(), grid, LayoutGrid(page), b_);
        t.commit();
    } catch (const CellError& e) {
        message(QStringLiteral("数据写入失败!") + '\n' + QString::fromStdString(e.what()));
        // The person sees the cell to correct.
        grid.setCurrent(e.row, e.col);
        setFocus(grid);
        return false;
    } catch (const std::exception&) {
        message(QStringLiteral("数据写入失败!"));
        return false;
    }
    // Only a committed save clears the unsaved mark.
    Btn_Save.setEnabled(false);
    return true;
}

WY_REGISTER_WINDOW(TFrm_1_BuildHouse);

}  // namespace wy
