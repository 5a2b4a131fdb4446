/*
 * The rent counter's pieces. TFrm_11_ZLSK is the counter base under its own name and caption and,
 * once a house is found, opens TFrm_9_Hint. The dialog lists openRentPeriods and keeps the period
 * keys in the same order as its rows; its OK hands the ticked ones to chargeRentPeriods. In one
 * transaction, chargeRentPeriods turns each period into a Tb_2_ZKJL receivable and writes the
 * receivable's key into the period's TNMJ. That link drops the period out of kOpenPeriods, so it
 * is not offered again unless writeBackRent later clears the link.
 */
#include "lease/RentCounter.h"

#include "db/TDm.h"

namespace wy {

WY_REGISTER_WINDOW(TFrm_11_ZLSK);
WY_REGISTER_WINDOW(TFrm_9_Hint);

namespace {
// kValid is both the contract state the filter asks for and the status written into new
// receivables; kRent is the receivable kind.
const QString kValid = QStringLiteral("有效");
const QString kRent = QStringLiteral("租金");
// The shared filter for an open period. Every user binds the house key (YSAJ) and the contract
// state as its first two parameters. TNMJ at most zero means no receivable is linked yet, and YZJ
// below ZJZE means part of the rent is still unpaid. Each caller puts its own column list in front
// and its own tail after.
const QString kOpenPeriods = QStringLiteral(
    "FROM Uvw_2_ZLHTFY WHERE YSAJ=? AND HTZT=? AND COALESCE(TNMJ,0)<=0 "
    "AND COALESCE(YZJ,0)<COALESCE(ZJZE,0)");
}  // namespace

TFrm_11_ZLSK::TFrm_11_ZLSK(Context& ctx)
    : TFrm_5_SFKP(ctx, "TFrm_11_ZLSK", QStringLiteral("收费开票")) {
    cmbFKFS.setCaption(QStringLiteral("支付方式:"));
}

// Tag 1 is what lets the dialog's OK charge anything; the trimmed shop number and the house and
// owner keys become its inputs.
void TFrm_11_ZLSK::houseFound() {
    openWindow(
        "TFrm_9_Hint",
        {{"Tag", 1}, {"ShopNo", Edt_FH.text().trimmed()}, {"House", house()}, {"Owner", owner()}});
}

QVector<DueRentPeriod> openRentPeriods(TDm& dm, qint64 house) {
    QVector<DueRentPeriod> out;
    for (const Row& r : dm.rows("SELECT JBR,HTBH,FYBH,FYMC,QSRQ,JZRQ,ZJZE,YZJ,XM,ZZDH,SJDH,SYRQ,"
                                "BZ,XH " +
                                    kOpenPeriods + " ORDER BY FYBH,XH",
                                {house, kValid})) {
        DueRentPeriod p;
        p.period = r.integer("XH");
        // The first 13 selected columns fill the list in order; columns 6 and 7 are ZJZE and YZJ
        // and are written as money, the others as text. The period key is appended last, for the
        // hidden 14th column.
        for (int i = 0; i < 13; ++i)
            p.cells << (i == 6 || i == 7 ? r.money(i).toString() : r.text(i));
        p.cells << QString::number(p.period);
        // Outstanding is payable minus paid: 3000.00 due with 1200.00 paid adds 1800.00 to the
        // dialog's total.
        p.outstanding = r.money("ZJZE") - r.money("YZJ");
        out.append(p);
    }
    return out;
}

QVector<qint64> chargeRentPeriods(TDm& dm, const QVector<qint64>& periods, qint64 house,
                                  qint64 owner, const QString& today) {
    QVector<qint64> keys;
    Transaction t(dm);
    for (qint64 period : periods) {
        // Read again under the write lock: a period another counter charged meanwhile is not
        // charged twice.
        const Rows rows =
            dm.rows("SELECT FYMC,ZJZE,YZJ " + kOpenPeriods + " AND XH=?", {house, kValid, period});
        // A period that no longer passes the open filter throws before commit is reached, so the
        // receivables inserted for earlier periods of this choice are not committed.
        if (rows.isEmpty())
            throw std::runtime_error(
                QStringLiteral("所选租金已在别处入账，请重新选择！").toStdString());
        const Row& r = rows.first();
        const Money payable = r.money("ZJZE"), paid = r.money("YZJ");
        const qint64 key = dm.nextKey("Tb_2_ZKJL", "XH");
        // The receivable takes the period's rent as amount, what the period already had as paid,
        // and the difference as balance. The last bound value is the first four characters of
        // today, read as a number.
        dm.exec(
            "INSERT INTO Tb_2_ZKJL (XH,ZKBH,ZKMC,FYH,YZBH,ZKXH,YSRQ1,YSRQ2,ZKJE,YFJE,ZKYE,"
            "SZBZ,ZKZT,RWBH,ZKLB,ZKBZ6,SCDS,BCDS,FTXS,ZKBZ8) "
            "VALUES (?,?,?,?,?,0,?,?,?,?,?,1,?,0,?,'+',0,0,1,?)",
            {key, QString::number(key), r.text("FYMC"), house, owner, today, today,
             payable.toVariant(), paid.toVariant(), (payable - paid).toVariant(), kValid, kRent,
             today.left(4).toInt()});
        // The key written into TNMJ is the link that writeBackRent follows back from the
        // receivable; it also makes the period fail the open filter from now on.
        dm.exec("UPDATE Tb_2_ZLHTFY SET TNMJ=? WHERE XH=?", {key, period});
        keys.append(key);
    }
    t.commit();
    return keys;
}

TFrm_9_Hint::TFrm_9_Hint(Context& ctx)
    : Window(ctx, "TFrm_9_Hint", QStringLiteral("选择待缴租金项")),
      Lb_Caption(
          add(ControlKind::Label, "Lb_Caption", QStringLiteral("本商铺的全部待缴租金列表:"))),
      Lv_Data(add(ControlKind::ListView, "Lv_Data")),
      lbTip(add(ControlKind::Label, "lbTip", QStringLiteral("总计待缴租金额:0"))),
      Btn_Cancel(add(ControlKind::Button, "Btn_Cancel", QStringLiteral("取消&C"))),
      Btn_OK(add(ControlKind::Button, "Btn_OK", QStringLiteral("选择OK"))) {
    style.width = 1100;
    style.height = 420;
    input("ShopNo", ShopNo);
    input("House", House);
    input("Owner", Owner);
    Lv_Data.setCheckBoxes(true);
    Lv_Data.setHeaders(
        {QStringLiteral("商铺房号"), QStringLiteral("租赁合同"), QStringLiteral("预缴付日期"),
         QStringLiteral("应收摘要"), QStringLiteral("开始日期"), QStringLiteral("截至日期"),
         QStringLiteral("应缴租金"), QStringLiteral("已缴租金"), QStringLiteral("租赁人"),
         QStringLiteral("联系电话"), QStringLiteral("手机号码"), QStringLiteral("入住日期"),
         QStringLiteral("备注说明"), QStringLiteral("XH")});
    int col = 0;
    // The last width is 0, so the XH column holding the period key stays hidden.
    for (int w : {100, 70, 90, 180, 90, 90, 90, 90, 100, 110, 110, 90, 120, 0})
        Lv_Data.setColWidth(col++, w);
    setDefaultButton(Btn_OK);
    on(Btn_OK, Event::Click, [this] { Btn_OKClick(); });
    on(Btn_Cancel, Event::Click, [this] { Close(mrCancel); });
}

void TFrm_9_Hint::FormShow() {
    const QVector<DueRentPeriod> open = openRentPeriods(dm(), House);
    Lv_Data.beginUpdate();
    Lv_Data.clearRows();
    // periods_ is rebuilt together with the rows and in the same order, so the check box of row i
    // belongs to periods_[i].
    periods_.clear();
    Money total;
    for (const DueRentPeriod& p : open) {
        Lv_Data.addRow(p.cells);
        periods_.append(p.period);
        total += p.outstanding;
    }
    Lv_Data.endUpdate();
    lbTip.setCaption(QStringLiteral("总计待缴租金额:") + total.toString());
}

void TFrm_9_Hint::Btn_OKClick() {
    QVector<qint64> ticked;
    for (int i = 0; i < periods_.size(); ++i)
        if (Lv_Data.rowChecked(i)) ticked.append(periods_[i]);
    // Only a dialog opened with Tag 1 charges. A charge error is shown, and the dialog closes with
    // mrOk in either case.
    if (Tag == 1 && !ticked.isEmpty()) {
        try {
            chargeRentPeriods(dm(), ticked, House, Owner, ctx().today());
        } catch (const std::exception& e) {
            message(errorMessage(e));
        }
    }
    Close(mrOk);
}

}  // namespace wy
