#include "metering/TFrm_3_CBRW.h"

#include "metering/Batches.h"

namespace wy {

WY_REGISTER_WINDOW(TFrm_3_CBRW);

TFrm_3_CBRW::TFrm_3_CBRW(Context& ctx)
    : RecordEditor(ctx, "TFrm_3_CBRW", QStringLiteral("§抄表任务§"), "Tb_2_CBRW"),
      Edt_BH(add(ControlKind::Edit, "Edt_BH", QStringLiteral("系统编号:"))),
      Edt_RWBH(add(ControlKind::Edit, "Edt_RWBH", QStringLiteral("任务编号:"))),
      Edt_RWMC(add(ControlKind::Edit, "Edt_RWMC", QStringLiteral("任务名称:"))),
      Dat_CBQJ(add(ControlKind::Date, "Dat_CBQJ", QStringLiteral("抄表期间:"))),
      Dat_JHQSRQ(add(ControlKind::Date, "Dat_JHQSRQ", QStringLiteral("计划开始:"))),
      Dat_JHJZRQ(add(ControlKind::Date, "Dat_JHJZRQ", QStringLiteral("计划结束:"))),
      Dat_RWRQ(add(ControlKind::Date, "Dat_RWRQ", QStringLiteral("制订日期:"))) {
    Edt_BH.setReadOnly(true);
    addField("RWBH", Edt_RWBH);
    addField("RWMC", Edt_RWMC);
    addField("CBQJ", Dat_CBQJ, FieldKind::Date);
    addField("JHQSRQ", Dat_JHQSRQ, FieldKind::Date);
    addField("JHJZRQ", Dat_JHJZRQ, FieldKind::Date);
    addField("RWRQ", Dat_RWRQ, FieldKind::Date);
    addMappedColumn("DJR");
    // The state belongs to the register and the closing, never to this editor: saving a closed
    // batch must not reopen it (its readings would be saved onto the meters again).
    addFixedColumn("RWZT", kBatchOpen);
    requireField(Edt_RWBH);
    requireField(Edt_RWMC);
}

void TFrm_3_CBRW::rowShown(const Row&) {
    Edt_BH.setText(QString::number(currentKey()));
}

void TFrm_3_CBRW::fieldsCleared() {
    Edt_BH.setText(QString::number(currentKey()));
    for (Control* d : {&Dat_CBQJ, &Dat_JHQSRQ, &Dat_JHJZRQ, &Dat_RWRQ}) d->setText(ctx().today());
}

QVariant TFrm_3_CBRW::fieldValue(const Field& f) const {
    if (f.column == "DJR") return login().OperatorName;
    // The period is a month: its first day.
    if (f.control == &Dat_CBQJ) {
        const QString month = Dat_CBQJ.text().trimmed().left(7);
        return month.isEmpty() ? month : month + "-01";
    }
    return RecordEditor::fieldValue(f);
}

}  // namespace wy
