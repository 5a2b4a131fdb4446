/*
 * Turns the wizard's named inputs into `request`, computes a Generation on a background job when
 * asked, and shows its rows in StrGrd_Data and its per-standard sums in Lv_Hint. The grid has two
 * layouts chosen by metered(), which is true for every mode except 3: the metered layout has
 * readings and a fee item, and the by-basis layout has area. Only the total column can be edited.
 * Before posting, readTotals copies the grid's totals back into generation_, so the posted totals
 * are what the grid holds. Posting stores lastPosting_, which the undo button deletes, and the
 * enabled states keep compute, post and undo in that order.
 */
#include "fees/TFrm_4_YSSS.h"

#include "core/Job.h"
#include "db/TDm.h"
#include "fees/FeeMath.h"
#include "forms/CellValues.h"
#include "metering/Quantity.h"

namespace wy {

WY_REGISTER_WINDOW(TFrm_4_YSSS);

namespace {
// The same format checks a single edit and the full read before posting, so a total accepted while
// editing is accepted again at posting.
constexpr NumberFormat kTotal{4, true};
}

// Names the total column in a refusal, matching the header of the layout in use.
QString TFrm_4_YSSS::totalCaption() const {
    return metered() ? QStringLiteral("合计金额￥") : QStringLiteral("应收总计");
}

TFrm_4_YSSS::TFrm_4_YSSS(Context& ctx)
    : Window(ctx, "TFrm_4_YSSS", QStringLiteral("批量计算应收费用")),
      Btn_CKFS(add(ControlKind::Button, "Btn_CKFS", QStringLiteral("查看方式"))),
      Btn_PLSC(add(ControlKind::Button, "Btn_PLSC", QStringLiteral("生成应收明细账"))),
      Btn_QXPL(add(ControlKind::Button, "Btn_QXPL", QStringLiteral("撤销生成"))),
      Btn_Refresh(add(ControlKind::Button, "Btn_Refresh", QStringLiteral("   计算应收明细   "))),
      Btn_Close(add(ControlKind::Button, "Btn_Close", QStringLiteral("关  闭"))),
      Lv_Hint(add(ControlKind::ListView, "Lv_Hint")),
      StrGrd_Data(add(ControlKind::Grid, "StrGrd_Data")) {
    style.maximized = true;
    // Each input writes one field of request. layGrid reads request.mode at FormShow, so the grid
    // layout follows the Mode given before the window shows.
    input("Mode", [this](const QVariant& v) { request.mode = v.toInt(); });
    // Clearing first makes a repeated LDBH input replace the list rather than extend it.
    input("LDBH", [this](const QVariant& v) {
        request.buildings.clear();
        // Empty parts are skipped and each part is trimmed, so "12, 15,,20" gives 12, 15 and 20; a
        // part that is no number becomes 0 through toLongLong.
        for (const QString& s : v.toString().split(',', Qt::SkipEmptyParts))
            request.buildings << s.trimmed().toLongLong();
    });
    input("LDMC", [this](const QVariant& v) { request.buildingNames = v.toString(); });
    input("Year", [this](const QVariant& v) { request.year = v.toInt(); });
    input("RWBH", [this](const QVariant& v) { request.summary = v.toLongLong(); });
    input("CBRW", [this](const QVariant& v) { request.readingBatch = v.toLongLong(); });
    input("SFFX", [this](const QVariant& v) { request.feeItem = v.toString(); });
    // The wizard's category rows: a list of [fee item, category, summary text], or as text
    // "fee item|category|summary;…".
    input("Categories", [this](const QVariant& v) {
        request.categories.clear();
        QList<QStringList> rows;
        // r.value(i) gives an empty string for a missing field, so the text "A|B" gives a row with
        // an empty summary instead of failing.
        if (v.typeId() == QMetaType::QVariantList) {
            for (const QVariant& r : v.toList()) rows << r.toStringList();
        } else {
            for (const QString& r : v.toString().split(';', Qt::SkipEmptyParts))
                rows << r.split('|');
        }
        for (const QStringList& r : rows)
            request.categories.push_back({r.value(0), r.value(1), r.value(2)});
    });
    input("YSZY", [this](const QVariant& v) { request.summaryText = v.toString(); });
    input("DateFrom", [this](const QVariant& v) {
        // Only ISO text (yyyy-MM-dd) parses; anything else leaves an invalid QDate in request.
        request.from = QDate::fromString(v.toString(), Qt::ISODate);
    });
    input("DateTo",
          [this](const QVariant& v) { request.to = QDate::fromString(v.toString(), Qt::ISODate); });
    input("Prorate", [this](const QVariant& v) { request.prorate = v.toBool(); });
    // Clamped to 0..4, so 6 becomes 4 and -1 becomes 0; it is the precision passed to shownAmount
    // for every amount shown.
    input("Precision", [this](const QVariant& v) { request.precision = qBound(0, v.toInt(), 4); });
    Btn_PLSC.setHint(QStringLiteral("将计算结果生成并记录到应收帐中！"));
    // Wide enough for a standard's name and the amounts of a whole office.
    const int hintWidths[] = {36, 64, 110, 56, 64, 64, 40, 76, 76, 40, 76, 64, 76, 40, 70};
    Lv_Hint.setHeaders(
        {QStringLiteral("序号"), QStringLiteral("收费项目"), QStringLiteral("执行标准"),
         QStringLiteral("价格"), QStringLiteral("收费依据"), QStringLiteral("标准范围"),
         QStringLiteral("户数"), QStringLiteral("建筑面积"), QStringLiteral("收费面积"),
         QStringLiteral("人口"), QStringLiteral("应收额"), QStringLiteral("分摊额"),
         QStringLiteral("合计额"), QStringLiteral("系数"), QStringLiteral("楼栋")});
    // The loop bound must match both the 15 headers and the 15 widths.
    for (int c = 0; c < 15; ++c) Lv_Hint.setColWidth(c, hintWidths[c]);
    on(Btn_Refresh, Event::Click, [this] { Btn_RefreshClick(); });
    on(Btn_PLSC, Event::Click, [this] { Btn_PLSCClick(); });
    on(Btn_QXPL, Event::Click, [this] { Btn_QXPLClick(); });
    on(Btn_Close, Event::Click, [this] { Close(); });
    on(StrGrd_Data, Event::Change, [this](const EventArgs& a) { totalEdited(a); });
}

// Starts with only the header row. The total is the last column in both layouts (15 of 16 metered,
// 12 of 13 by-basis), so fixing every column before it leaves the total as the only editable one.
void TFrm_4_YSSS::layGrid() {
    StrGrd_Data.setColCount(metered() ? int(mCount) : int(cCount));
    StrGrd_Data.setRowCount(1);
    StrGrd_Data.setFixedRows(1);
    // Only the total can be overwritten.
    StrGrd_Data.setFixedCols(totalColumn());
    StrGrd_Data.setEditableCells(true);
    if (metered()) {
        StrGrd_Data.setRow(
            0, {QStringLiteral("房编"), QStringLiteral("业编"), QStringLiteral("费项"),
                QStringLiteral("序"), QStringLiteral("房号"), QStringLiteral("全称"),
                QStringLiteral("业主姓名"), QStringLiteral("应收摘要"), QStringLiteral("费表"),
                QStringLiteral("上期读数"), QStringLiteral("本期读数"), QStringLiteral("单价￥"),
                QStringLiteral("分摊系数"), QStringLiteral("应收金额￥"),
                QStringLiteral("分摊金额￥"), QStringLiteral("合计金额￥")});
        // A zero width hides a column while its cell values stay in the row.
        const int widths[mCount] = {0, 0, 0, 40, 100, 120, 80, 160, 80, 80, 80, 70, 0, 90, 90, 90};
        for (int c = 0; c < mCount; ++c) StrGrd_Data.setColWidth(c, widths[c]);
        QList<int> hidden{mHouse, mOwner, mFeeItem, mCoefficient};
        // Household meters keep the apportioned part hidden; for shared meters it is the amount.
        if (request.mode == 1) hidden << mApportioned;
        for (int c : hidden) StrGrd_Data.setColWidth(c, 0);
        return;
    }
    StrGrd_Data.setRow(
        0, {QStringLiteral("房号"), QStringLiteral("业好"), QStringLiteral("序"),
            QStringLiteral("房源号"), QStringLiteral("全称"), QStringLiteral("业主姓名"),
            QStringLiteral("建筑面积"), QStringLiteral("应收摘要"), QStringLiteral("计算价格"),
            QStringLiteral("分摊系数"), QStringLiteral("应收额"), QStringLiteral("分摊金额"),
            QStringLiteral("应收总计")});
    // Zero widths hide the keys, the sequence column and the coefficient in this layout.
    const int widths[cCount] = {0, 0, 0, 100, 120, 80, 80, 160, 80, 0, 90, 90, 90};
    for (int c = 0; c < cCount; ++c) StrGrd_Data.setColWidth(c, widths[c]);
}

// Posting is enabled only by a finished computation with rows, and undo only by a posting.
void TFrm_4_YSSS::FormShow() {
    layGrid();
    Btn_PLSC.setEnabled(false);
    Btn_QXPL.setEnabled(false);
}

// The previous result is cleared before computing, so a canceled or failed computation leaves
// nothing that could be posted.
void TFrm_4_YSSS::Btn_RefreshClick() {
    generation_ = {};
    StrGrd_Data.setRowCount(1);
    Lv_Hint.clearRows();
    Btn_PLSC.setEnabled(false);
    // A whole office's houses are computed off the screen thread; a cancel leaves the grid empty.
    Generation computed;
    Job job;
    job.title = QStringLiteral("正在计算应收费用...");
    // The job works on a copy of request (req). computed and done are captured by reference, and
    // computed is read only after runJob returns.
    job.work = [&, req = request](TDm& jobDm, JobProgress& progress) {
        int done = 0;
        // The callback advances progress by one on each call and returns false every time.
        computed = computeGeneration(jobDm, req, [&] {
            progress.advance(++done);
            return false;
        });
    };
    const JobOutcome outcome = shell().runJob(dm(), job);
    if (outcome.end == JobOutcome::Canceled) return;
    if (outcome.end == JobOutcome::Failed) {
        message(outcome.error, QStringLiteral("错误"), Icon::Error);
        return;
    }
    // Only a completed job replaces generation_. Problems from the computation are shown together,
    // one per line, and do not block posting.
    generation_ = std::move(computed);
    showGeneration();
    showStandards();
    if (!generation_.problems.isEmpty())
        message(generation_.problems.join('\n'), QStringLiteral("提示"), Icon::Warning);
    Btn_PLSC.setEnabled(!generation_.rows.empty());
}

// Grid row n (from 1) holds generation_.rows[n-1], the same offset readTotals uses to read totals
// back. Values follow the column enum of the layout in use: 16 for metered, 13 for by-basis.
void TFrm_4_YSSS::showGeneration() {
    const int p = request.precision;
    StrGrd_Data.beginUpdate();
    StrGrd_Data.setRowCount(int(generation_.rows.size()) + 1);
    int n = 0;
    for (const GeneratedRow& r : generation_.rows) {
        ++n;
        if (metered()) {
            StrGrd_Data.setRow(
                n, {QString::number(r.house), QString::number(r.owner), r.feeItem,
                    QString::number(n), r.houseNumber, r.houseName, r.ownerName, r.summaryText,
                    r.category, quantityText(r.previous), quantityText(r.current), r.price.toSql(),
                    fixed::plainText(r.coefficient.units()), shownAmount(r.base, p),
                    shownAmount(r.apportioned, p), shownAmount(r.total, p)});
            continue;
        }
        StrGrd_Data.setRow(
            n, {QString::number(r.house), QString::number(r.owner), QString::number(n),
                r.houseNumber, r.houseName, r.ownerName, r.area.toString(2), r.summaryText,
                r.price.toSql(), fixed::plainText(r.coefficient.units()), shownAmount(r.base, p),
                shownAmount(r.apportioned, p), shownAmount(r.total, p)});
    }
    StrGrd_Data.endUpdate();
}

// One row per standard, numbered from 1, with request.buildingNames repeated in the last column.
// It is called again after posting, so the list shows generation_ as readTotals and resum left it.
void TFrm_4_YSSS::showStandards() {
    const int p = request.precision;
    Lv_Hint.beginUpdate();
    Lv_Hint.clearRows();
    int n = 0;
    for (const GeneratedStandard& s : generation_.standards)
        Lv_Hint.addRow({QString::number(++n), s.feeItem, s.name, s.price.toSql(), s.basis, s.houses,
                        QString::number(s.count), s.area.toString(2), s.chargedArea.toString(2),
                        QString::number(s.residents), shownAmount(s.base, p),
                        shownAmount(s.apportioned, p), shownAmount(s.total, p),
                        fixed::plainText(s.coefficient.units()), request.buildingNames});
    Lv_Hint.endUpdate();
}

// Checks only edits to the total column below the header. A refused value stays in the cell after
// the warning and is refused again by readTotals at posting.
void TFrm_4_YSSS::totalEdited(const EventArgs& a) {
    if (a.col != totalColumn() || a.row < 1) return;
    try {
        cellMoney(StrGrd_Data.cell(a.col, a.row), kTotal, a.col, a.row, totalCaption());
    } catch (const CellError& e) {
        message(QString::fromStdString(e.what()), QStringLiteral("提示"), Icon::Warning);
    }
}

// The first unreadable total throws CellError and ends the loop, leaving the rows before it
// already updated. resum runs only when every total reads.
void TFrm_4_YSSS::readTotals() {
    for (size_t i = 0; i < generation_.rows.size(); ++i) {
        const int row = int(i) + 1;
        generation_.rows[i].total = cellMoney(StrGrd_Data.cell(totalColumn(), row), kTotal,
                                              totalColumn(), row, totalCaption());
    }
    resum(generation_);
}

void TFrm_4_YSSS::Btn_PLSCClick() {
    if (!askYesNo(QStringLiteral("确实要将表中数据生成应收帐吗？"))) return;
    try {
        readTotals();
    } catch (const CellError& e) {
        // Moves the grid's cursor to the refused cell before showing why it was refused.
        StrGrd_Data.setCurrent(e.row, e.col);
        message(QString::fromStdString(e.what()), QStringLiteral("提示"), Icon::Warning);
        return;
    }
    // If postedBefore finds an earlier posting for this request, a second confirmation is needed
    // to post again.
    if (postedBefore(dm(), request, generation_) &&
        !askYesNo(QStringLiteral("本应收摘要和费项已经生成过应收帐，确实要再生成一次吗？")))
        return;
    // Posted off the screen thread in one transaction: a cancel posts nothing.
    PostingResult posted;
    Job job;
    job.title = QStringLiteral("正在生成应收明细账...");
    // The maximum is the row count, and postGeneration reports progress through advance(n).
    job.maximum = int(generation_.rows.size());
    // Operator, date and time are captured once before the job, so every posted row carries the
    // same values. generation_ is captured by reference and is read by the job while it runs.
    job.work = [&, req = request, who = login().OperatorName, today = ctx().today(),
                now = ctx().timeNow()](TDm& jobDm, JobProgress& progress) {
        posted = postGeneration(jobDm, req, generation_, who, today, now,
                                [&progress](int n) { progress.advance(n); });
    };
    const JobOutcome outcome = shell().runJob(dm(), job);
    if (outcome.end == JobOutcome::Canceled) return;
    if (outcome.end == JobOutcome::Failed) {
        message(outcome.error, QStringLiteral("错误"), Icon::Error);
        return;
    }
    // Keeps only the latest posting's key, so undo covers that posting alone.
    lastPosting_ = posted.posting;
    showStandards();
    Btn_PLSC.setEnabled(false);
    Btn_QXPL.setEnabled(true);
}

// undoPosting returns counts of deleted and kept receivables; an exception leaves both buttons as
// they were.
void TFrm_4_YSSS::Btn_QXPLClick() {
    if (!askYesNo(QStringLiteral("确实要将刚才生成的帐款记录删除吗？"))) return;
    UndoResult r;
    try {
        r = undoPosting(dm(), lastPosting_);
    } catch (const std::exception& e) {
        message(QString::fromStdString(e.what()), QStringLiteral("错误"), Icon::Error);
        return;
    }
    // The message appears only when some were kept: deleted 8 and kept 2 gives a message naming
    // both counts.
    if (r.kept > 0)
        message(QStringLiteral("已删除%1笔应收帐款；%2笔已有收款或冲抵，予以保留。")
                    .arg(r.deleted)
                    .arg(r.kept));
    // Posting is enabled again so the same generation_ can be posted anew.
    Btn_PLSC.setEnabled(true);
    Btn_QXPL.setEnabled(false);
}

}  // namespace wy
