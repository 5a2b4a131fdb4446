/*
 * Adapts MoneyRegister to prepayments, with a plain edit as its date field. Besides the base's
 * fields it keeps a fee item and three read-only house figures. houseFound fills them from the
 * house found, recordShown fills them from a saved row and clearHouse empties them. fillRecord
 * copies them into the record that write hands to savePrepayment.
 */
#include "collection/TFrm_5_YSK.h"

#include "db/Lists.h"
#include "db/TDm.h"
#include "db/TypedNumber.h"

namespace wy {

WY_REGISTER_WINDOW(TFrm_5_YSK);

TFrm_5_YSK::TFrm_5_YSK(Context& ctx)
    : MoneyRegister(ctx, "TFrm_5_YSK", QStringLiteral("预收款管理"), "Edt_TKRQ", ControlKind::Edit,
                    QStringLiteral("预收日期:")),
      Cmb_SFXM(add(ControlKind::Combo, "Cmb_SFXM", QStringLiteral("收费项目:"))),
      Edt_SFMJ(add(ControlKind::Edit, "Edt_SFMJ", QStringLiteral("收费面积:"))),
      Edt_CZRK(add(ControlKind::Edit, "Edt_CZRK", QStringLiteral("常住人口:"))),
      Edt_FYFX(add(ControlKind::Edit, "Edt_FYFX", QStringLiteral("房源属性:"))) {
    Pg_Control.setItems({QStringLiteral("1、预收款列表"), QStringLiteral("2、预收款登记")});
    Dat_From.setCaption(QStringLiteral("预收日期从:"));
    Cmb_FindTKLB.setCaption(QStringLiteral("预收类别:"));
    Edt_TKDH.setCaption(QStringLiteral("预收编号:"));
    Cmb_TKLB.setCaption(QStringLiteral("预收类别:"));
    Edt_FWMJ.setCaption(QStringLiteral("建筑面积:"));
    Edt_PZH.setCaption(QStringLiteral("入帐凭证:"));
    Cmb_SKR.setCaption(QStringLiteral("收 款 人:"));
    // These show the house's own figures, so they are not typed.
    for (Control* c : {&Edt_SFMJ, &Edt_CZRK, &Edt_FYFX}) c->setReadOnly(true);
    watch(Cmb_SFXM);
}

void TFrm_5_YSK::FormShow() {
    // Index 0, 无, stands for no fee item; the list is filled before the base's FormShow runs.
    Cmb_SFXM.setItems(QStringList{QStringLiteral("无")} + lookupList(dm(), "费项"));
    Cmb_SFXM.setItemIndex(0);
    MoneyRegister::FormShow();
}

QStringList TFrm_5_YSK::categories() {
    return lookupList(dm(), "预收类别");
}

QString TFrm_5_YSK::listColumns() const {
    return QStringLiteral("YZFH,YZXM,FWMJ,TKDH,TKLB,TKRQ,JE,CDJE,SKR,PZH,BZ,BH");
}

QStringList TFrm_5_YSK::listHeaders() const {
    return {"房号",     "业主",     "面积",   "收款号",   "收款摘要", "预收日期",
            "收款金额", "冲抵金额", "收款人", "入账凭证", "备注",     "编号"};
}

bool TFrm_5_YSK::complete(const HouseMoneyRecord& r) const {
    return !r.number.isEmpty();
}

qint64 TFrm_5_YSK::write(const HouseMoneyRecord& r) {
    return savePrepayment(dm(), r);
}

bool TFrm_5_YSK::remove(qint64 key) {
    return deletePrepayment(dm(), key);
}

void TFrm_5_YSK::houseFound(const Row& house) {
    Edt_SFMJ.setText(house.decimal("SYMJ").toString(3));
    Edt_CZRK.setText(house.text("RZRS"));
    Edt_FYFX.setText(house.text("FYFX"));
}

void TFrm_5_YSK::clearHouse() {
    for (Control* c : {&Edt_SFMJ, &Edt_CZRK, &Edt_FYFX}) c->setText({});
}

void TFrm_5_YSK::fillRecord(HouseMoneyRecord& r) const {
    // The shown area is parsed back as an area number and kept in its units, the reverse of the
    // toString(3) used to show it.
    r.chargedArea = Decimal::fromUnits(parseTypedNumber(Edt_SFMJ.text(), kAreaNumber).units);
    // Empty or non-numeric text gives 0 residents.
    r.residents = Edt_CZRK.text().trimmed().toLongLong();
    r.houseType = Edt_FYFX.text().trimmed();
    r.feeItem = Cmb_SFXM.text().trimmed();
}

void TFrm_5_YSK::recordShown(const Row& row) {
    Edt_SFMJ.setText(row.decimal("SFMJ").toString(3));
    Edt_CZRK.setText(row.text("CZRK"));
    Edt_FYFX.setText(row.text("FYFX"));
    // A fee item missing from the list leaves the combo with no selection unless the combo is
    // editable.
    Cmb_SFXM.selectText(row.text("SFXM"));
}

}  // namespace wy
