// The commands of the house wizard: generating and clearing a building's houses, deleting a
// house from the owner grid, the house editor, pasting owners from a spreadsheet.
#include <QDir>

#include "core/Job.h"
#include "core/OpenDocument.h"
#include "db/CompanySettings.h"
#include "db/TDm.h"
#include "registry/HouseGeneration.h"
#include "registry/HouseReferences.h"
#include "registry/OwnerGrid.h"
#include "registry/OwnerTemplate.h"
#include "registry/TFrm_1_BuildHouse.h"

namespace wy {

// One Build button serves two pages. On the generation page it clears the houses if the building
// is already generated, and generates them otherwise. On the owners page it deletes the selected
// owner row. On any other page it does nothing.
void TFrm_1_BuildHouse::Btn_BuildClick() {
    if (shownPage_ == Generation)
        b_.generated ? ClearHouses() : Generate();
    else if (shownPage_ == Owners)
        DeleteOwnerRow();
}

void TFrm_1_BuildHouse::Generate() {
    if (!canModify()) return;
    const QString prefix = Edt_FHQZ.text().trimmed();
    // An empty prefix is refused only when more than one estate is registered, since the prefix is
    // what tells the estates' house numbers apart.
    if (prefix.isEmpty() && dm().integer("SELECT COUNT(*) FROM Tb_SYS_AREA") > 1) {
        message(QStringLiteral("注意：房号前缀一栏不能为空,请阅读下面的说明！"));
        setFocus(Edt_FHQZ);
        return;
    }
    if (!askYesNo(QStringLiteral("是否立即生成本栋房源？"), QStringLiteral("^!^"), Icon::Warning))
        return;
    // The combo is zero-based and the rule one-based: item 0 gives rule 1.
    const auto rule = NumberingRule(Cmb_FHGZ.itemIndex() + 1);
    if (rule == NumberingRule::Custom) {
        const QString site = companySetting(dm(), QStringLiteral("网站首页"));
        const QString phone = companySetting(dm(), QStringLiteral("客服电话"));
        message(QStringLiteral("请与我们联系，我们将为您定制房号规则。\n网址:%1\n客服电话:%2")
                    .arg(site, phone));
        return;
    }
    // Generated on a worker thread with its own connection; the check that no other workstation
    // generated the building meanwhile is inside the generating transaction.
    int made = 0;
    // made and refused are captured by reference and written inside the job; they are read only
    // after runJob has returned its outcome.
    QString refused;
    Job job;
    job.title = QStringLiteral("正在生成房源...");
    // The planned count, floors times door positions, sets the bar's maximum, and generateHouses
    // reports each inserted house against it.
    job.maximum = plannedHouses(dm(), b_.building);
    job.work = [&, building = b_.building](TDm& jobDm, JobProgress& progress) {
        // Only a count above zero commits. The callback always returns true, so generateHouses
        // never stops early on its account.
        Transaction t(jobDm);
        try {
            made = generateHouses(jobDm, building, rule, prefix, [&progress](int done) {
                progress.advance(done);
                return true;
            });
        } catch (const AlreadyGenerated& e) {
            refused = QString::fromUtf8(e.what());
            return;
        }
        if (made > 0) t.commit();
    };
    const JobOutcome outcome = shell().runJob(dm(), job);
    // A refusal is checked before the outcome, because the job caught it and returned normally.
    if (!refused.isEmpty()) {
        message(refused);
        BuildingChosen();  // show the houses the other workstation made
        return;
    }
    if (outcome.end == JobOutcome::Canceled) return;
    if (outcome.end == JobOutcome::Failed) {
        message(QStringLiteral("执行操作失败！"));
        return;
    }
    // Zero means the building has no floor rows or no door positions; generateHouses then leaves
    // it unmarked.
    if (made == 0) {
        message(QStringLiteral("本栋楼层或梯户尚未建立，没有可生成的房源！"));
        return;
    }
    // The layout is frozen from now on; the step shows the new state.
    b_.generated = true;
    BuildingChosenState();
}

void TFrm_1_BuildHouse::ClearHouses() {
    if (!canModify()) return;
    if (!askYesNo(QStringLiteral("是否立即清除本栋房源？"), QStringLiteral("^!^"), Icon::Warning))
        return;
    try {
        // The use check, the deletes and the flag change commit together. Returning on a found use
        // leaves the transaction uncommitted.
        Transaction t(dm());
        const HouseSet houses = HouseSet::building(b_.building);
        if (const auto use = findHouseUse(dm(), houses)) {
            message(houseInUseMessage(*use, houses), QStringLiteral("提示"), Icon::Warning);
            return;
        }
        deleteHouses(dm(), houses);
        markNotGenerated(dm(), b_.building);
        t.commit();
    } catch (const std::exception&) {
        message(QStringLiteral("执行操作失败！"));
        return;
    }
    b_.generated = false;
    BuildingChosenState();
}

void TFrm_1_BuildHouse::BuildingChosenState() {
    setLayoutEditable(StrGrd_LCSX, LayoutGrid::Floors, b_.generated);
    setLayoutEditable(StrGrd_DYTH, LayoutGrid::Entrances, b_.generated);
    setLayoutEditable(StrGrd_THXX, LayoutGrid::Positions, b_.generated);
    loadPage(shownPage_);
    // Until the building is chosen again, so that one click does not undo the other.
    Btn_Build.setEnabled(false);
}

void TFrm_1_BuildHouse::DeleteOwnerRow() {
    if (!canModify()) return;
    const int row = StrGrd_ZH.row();
    // Row 0 is the header, so data rows start at 1.
    if (row < 1 || row >= StrGrd_ZH.rowCount()) {
        message(QStringLiteral("请在表格中点击选择要操作的行"));
        return;
    }
    if (!askYesNo(QStringLiteral("是否确定要删除所在行？"), QStringLiteral("^!^"))) return;
    const QString house = StrGrd_ZH.cell(OwnerCol::House, row).trimmed();
    const QString owner = StrGrd_ZH.cell(OwnerCol::Owner, row).trimmed();
    try {
        Transaction t(dm());
        // Either cell may be empty. A row with a house removes that house along with what
        // deleteHouses removes for it; a row with an owner removes the owner record keyed by that
        // cell.
        if (!house.isEmpty()) {
            const HouseSet one = HouseSet::house(house.toLongLong());
            if (const auto use = findHouseUse(dm(), one)) {
                message(houseInUseMessage(*use, one), QStringLiteral("提示"), Icon::Warning);
                return;
            }
            deleteHouses(dm(), one);
        }
        if (!owner.isEmpty()) dm().exec("DELETE FROM Tb_SYS_KHXX WHERE BH=?", {owner.toLongLong()});
        t.commit();
    } catch (const std::exception&) {
        message(QStringLiteral("执行操作失败！"));
        return;
    }
    // The grid row is emptied in place, so the rows below keep their positions.
    StrGrd_ZH.setRow(row, {});
}

void TFrm_1_BuildHouse::Btn_EditClick() {
    const int row = StrGrd_ZH.row();
    // Anything above the first data row counts as no selection.
    const QString house = row >= 1 ? StrGrd_ZH.cell(OwnerCol::House, row).trimmed() : QString();
    if (house.isEmpty()) {
        message(QStringLiteral("请在表格中点击选择要操作的行"));
        return;
    }
    if (!canModify()) return;
    openWindow("TFrm_2_FYBJ", {{"KeyColumn", "BH"}, {"KeyValue", house}, {"Mode", "MODIFY"}});
    // Only the edited house is shown anew: owners typed in other rows stay until saved.
    if (Btn_Save.enabled())
        reloadOwnerRow(dm(), StrGrd_ZH, row);
    else
        BuildingChosen();
}

void TFrm_1_BuildHouse::Btn_AddFYClick() {
    if (!canModify()) return;
    openWindow("TFrm_2_FYBJ", {{"Mode", "ADD"}});
    // Reloads the building so that a house added in the editor appears.
    BuildingChosen();
}

void TFrm_1_BuildHouse::Btn_PasteClick() {
    // pasteOwners returns false when the clipboard has fewer than 14 columns. Save becomes
    // available after any paste attempt.
    if (!pasteOwners(StrGrd_ZH, shell().clipboardText()))
        message(QStringLiteral("不够14列,请在excel文件中从左至右选择14列!"));
    Btn_Save.setEnabled(true);
}

void TFrm_1_BuildHouse::Btn_ModelClick() {
    // An empty name means no spreadsheet template file was found.
    const QString file = ownerTemplateFile(StrGrd_ZH);
    if (file.isEmpty()) {
        message(QStringLiteral("没有Excel格式的文件，请检查！"), QStringLiteral("提示"),
                Icon::Error);
        return;
    }
    openDocument(shell(), file, QStringLiteral("无法打开Microsoft Excel"));
}

void TFrm_1_BuildHouse::Btn_AddLDClick() {
    if (!canModify()) return;
    openWindow("TFrm_1_XQLD", {{"Mode", "ADD"},
                               {"KeyColumn", "BH"},
                               {"KeyLength", 9},
                               {"KeyReadOnly", true},
                               {"AccessLevel", AccessLevel}});
    // Reselects the current estate and building before reloading, so the wizard stays on them
    // after the add.
    place_.select(b_.estate, b_.building);
    BuildingChosen();
}

}  // namespace wy
