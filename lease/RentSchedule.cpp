/*
 * Builds, merges, loads and stores a contract's rent periods in Tb_2_ZLHTFY. buildSchedule makes a
 * fresh list from the terms, and keepSettled lays the stored settled periods over it. saveSchedule
 * re-reads the stored rows, merges them the same way, then deletes, updates or inserts rows and
 * reads the result back. Start dates, held as "yyyy-MM-dd" text, are the matching key throughout;
 * their text order is also their date order.
 */
#include "lease/RentSchedule.h"

#include <algorithm>

#include "db/TDm.h"

namespace wy {

namespace {
const QString kDate = QStringLiteral("yyyy-MM-dd");

// Gives the year-and-month part that period summaries use.
QString month(QDate d) {
    return d.toString(QStringLiteral("yyyyMM"));
}

// Maps a stored row to a period; the linked receivable's key comes from TNMJ.
RentPeriod periodOf(const Row& r) {
    RentPeriod p;
    p.key = r.integer("XH");
    p.due = r.text("FYBH");
    p.summary = r.text("FYMC");
    p.area = r.text("JZMJ");
    p.receivable = r.integer("TNMJ");
    p.start = r.text("QSRQ");
    p.end = r.text("JZRQ");
    p.paid = r.money("YZJ");
    p.payable = r.money("ZJZE");
    p.remark = r.text("BZ");
    return p;
}

// The sort is stable, so periods sharing a start date keep their relative order.
void byStart(QVector<RentPeriod>& periods) {
    std::stable_sort(periods.begin(), periods.end(),
                     [](const RentPeriod& a, const RentPeriod& b) { return a.start < b.start; });
}
}  // namespace

QVector<RentPeriod> buildSchedule(const RentTerms& t) {
    QVector<RentPeriod> periods;
    // An invalid start date, or a cycle or term below one month, yields an empty schedule.
    if (!t.start.isValid() || t.cycle < 1 || t.term < 1) return periods;
    // The division rounds up: term 12 with cycle 5 gives (12+4)/5 = 3 periods. The last one still
    // spans a full 5 months, so the periods cover 15 months.
    const int n = (t.term + t.cycle - 1) / t.cycle;
    // Each period counts its months from the start date itself, never from the period before,
    // so a start on the 31st comes back to the 31st after a short month.
    const Money payable = t.monthly.times(Decimal::fromInteger(t.cycle), Rounding::HalfAwayToFen);
    // Every period, including the last one of an uneven term, carries cycle × monthly rounded half
    // away from zero to the fen: 1000.00 monthly with cycle 3 gives 3000.00.
    for (int k = 1; k <= n; ++k) {
        const QDate first = t.start.addMonths((k - 1) * t.cycle);
        const QDate next = t.start.addMonths(k * t.cycle);
        RentPeriod p;
        p.due = first.toString(kDate);
        // The summary runs from the period's first month to the month before the next period
        // begins; with cycle 3 and k = 1, that is months 0 to 2 after the start.
        p.summary = QStringLiteral("缴付") + month(first) + "-" +
                    month(t.start.addMonths(k * t.cycle - 1)) + QStringLiteral("租金");
        // A blank area is stored as "0".
        p.area = t.area.isEmpty() ? QStringLiteral("0") : t.area;
        p.start = first.toString(kDate);
        // Each period ends the day before the next one starts, so the periods join with no gap or
        // overlap.
        p.end = next.addDays(-1).toString(kDate);
        p.payable = payable;
        periods.append(p);
    }
    return periods;
}

QDate contractEnd(QDate start, int term) {
    if (term <= 0) return start;
    const QDate e = start.addMonths(term);
    // A day is taken off only when adding the months moved the date.
    return e == start ? e : e.addDays(-1);
}

QVector<RentPeriod> keepSettled(const QVector<RentPeriod>& fresh,
                                const QVector<RentPeriod>& stored) {
    QVector<RentPeriod> result;
    // A fresh period whose start matches a settled stored one is replaced whole, so the stored
    // key, receivable, paid and payable win over the new terms. Unsettled stored periods are not
    // carried; the fresh ones take their place.
    for (const RentPeriod& p : fresh) {
        auto same = std::find_if(stored.begin(), stored.end(), [&](const RentPeriod& s) {
            return s.settled() && s.start == p.start;
        });
        result.append(same != stored.end() ? *same : p);
    }
    // A settled stored period whose start no fresh period has, for example one left over after the
    // term shrank, is appended so it is not lost.
    for (const RentPeriod& s : stored) {
        if (!s.settled()) continue;
        const bool taken = std::any_of(result.begin(), result.end(),
                                       [&](const RentPeriod& r) { return r.start == s.start; });
        if (!taken) result.append(s);
    }
    byStart(result);
    return result;
}

QVector<RentPeriod> loadSchedule(TDm& dm, qint64 contract) {
    QVector<RentPeriod> periods;
    // Ordered by start date, then by key.
    for (const Row& r : dm.rows("SELECT XH,FYBH,FYMC,JZMJ,TNMJ,QSRQ,JZRQ,YZJ,ZJZE,BZ "
                                "FROM Tb_2_ZLHTFY WHERE HTH=? ORDER BY QSRQ,XH",
                                {contract}))
        periods.append(periodOf(r));
    return periods;
}

QVector<RentPeriod> saveSchedule(TDm& dm, qint64 contract, qint64 house,
                                 const QVector<RentPeriod>& periods) {
    // What is stored now is read under the save's write lock: a period charged or paid at the
    // counter meanwhile keeps what the counter wrote.
    const QVector<RentPeriod> stored = loadSchedule(dm, contract);
    const QVector<RentPeriod> merged = keepSettled(periods, stored);
    // Stored rows whose start date is missing from the merged list are deleted. keepSettled keeps
    // every settled stored start, so only unsettled rows can go here.
    for (const RentPeriod& s : stored) {
        const bool kept = std::any_of(merged.begin(), merged.end(),
                                      [&](const RentPeriod& m) { return m.start == s.start; });
        if (!kept) dm.exec("DELETE FROM Tb_2_ZLHTFY WHERE XH=?", {s.key});
    }
    for (const RentPeriod& p : merged) {
        // A settled row here comes from storage through keepSettled, so only BZ is written back
        // and the amounts the counter wrote stay as they are.
        if (p.key > 0 && p.settled()) {
            dm.exec("UPDATE Tb_2_ZLHTFY SET BZ=? WHERE XH=?", {p.remark, p.key});
            continue;
        }
        auto same = std::find_if(stored.begin(), stored.end(),
                                 [&](const RentPeriod& s) { return s.start == p.start; });
        // Bound in the order of the UPDATE's SET list; the INSERT puts XH and HTH in front of the
        // same values.
        const Binds values{house,   p.due, p.summary, p.area, p.start, p.end, p.payable.toVariant(),
                           p.remark};
        // An unsettled stored row with the same start is updated in place and keeps its XH.
        // Otherwise a new row takes the next key, with TNMJ and YZJ both zero.
        if (same != stored.end() && !same->settled()) {
            dm.exec(
                "UPDATE Tb_2_ZLHTFY SET FYH=?,FYBH=?,FYMC=?,JZMJ=?,QSRQ=?,JZRQ=?,ZJZE=?,"
                "BZ=? WHERE XH=?",
                values + Binds{same->key});
        } else {
            dm.exec(
                "INSERT INTO Tb_2_ZLHTFY (XH,HTH,FYH,FYBH,FYMC,JZMJ,QSRQ,JZRQ,ZJZE,BZ,TNMJ,"
                "ZQ,YZJ,YT,FX,JG) VALUES (?,?,?,?,?,?,?,?,?,?,0,0,0,'','','')",
                Binds{dm.nextKey("Tb_2_ZLHTFY", "XH"), contract} + values);
        }
    }
    // The schedule is read back so that callers get the keys just assigned.
    return loadSchedule(dm, contract);
}

ContractSums scheduleSums(TDm& dm, qint64 contract) {
    ContractSums s;
    // Sums the stored periods only, exactly in Money, whatever the window currently shows.
    for (const RentPeriod& p : loadSchedule(dm, contract)) {
        s.payable += p.payable;
        s.paid += p.paid;
    }
    return s;
}

}  // namespace wy
