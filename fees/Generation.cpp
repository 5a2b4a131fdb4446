/*
 * Computes receivable rows for review in one of three ways, posts them, and undoes a posting.
 * computeGeneration picks the way by the request's mode. By basis multiplies each active
 * standard's price by a house column. Metered prices each household reading under the standard's
 * tiers. Shared prices a total or public meter's reading and charges each sharing house a part of
 * it. Each computation pushes a GeneratedStandard after that standard's rows, which point back to
 * it by index, and resum then fills the standards' counts and sums from the rows. postGeneration
 * writes the rows and one log row per standard in one transaction, and undoPosting deletes a
 * posting's receivables where nothing was paid.
 */
#include "fees/Generation.h"

#include "db/BulkInsert.h"
#include "db/TDm.h"
#include "fees/FeeMath.h"

namespace wy {

// With buildings 3 and 7 the result is "(Select BH From Uvw_FYXX Where LDBH IN (3,7))", a subquery
// that callers put after "BH In" or "FYH In".
QString GenerationRequest::houseRange() const {
    // One IN list, not one "Or" per building: a whole office's thousand buildings would pass
    // SQLite's limit on the depth of an expression.
    QStringList numbers;
    for (qint64 b : buildings) numbers << QString::number(b);
    return "(Select BH From Uvw_FYXX Where LDBH IN (" + numbers.join(',') + "))";
}

namespace {
// The house column a basis word multiplies; empty for a word that has none.
QString basisColumn(const QString& basis) {
    // The per-household word maps to the literal 1, so the JS value selected for every house is 1.
    if (basis == QStringLiteral("按户")) return "1";
    if (basis == QStringLiteral("建筑面积")) return "JZMJ";
    if (basis == QStringLiteral("收费面积")) return "SYMJ";
    if (basis == QStringLiteral("人口")) return "RZRS";
    // Any other word, including an empty one, gives an empty column. computeByBasis reports that
    // as a problem and skips the standard.
    return {};
}

// The row of one house of a statement's result (house, owner and the texts the review grid
// shows); the caller adds the reading, price and amounts.
GeneratedRow houseRow(const Row& h, int standard, const char* houseColumn, const char* ownerColumn,
                      const QString& feeItem, const QString& summaryText) {
    // The caller names the house and owner columns because the sources differ: Uvw_FY_KH rows
    // carry BH with YZBH or KHBH, while reading rows carry FYH and KHBH.
    GeneratedRow r;
    r.standard = standard;
    r.house = h.integer(houseColumn);
    r.owner = h.integer(ownerColumn);
    r.feeItem = feeItem;
    r.houseNumber = h.text("FYBH");
    r.houseName = h.text("FYMC");
    r.ownerName = h.text("KHXM");
    r.area = h.decimal("JZMJ");
    r.summaryText = summaryText;
    return r;
}

// A charged house counts in its standard's totals of areas and residents.
void countHouse(GeneratedStandard& st, const Row& h) {
    // The house's own area, charged area and residents are added whatever the standard's basis, so
    // the log shows all three for every standard.
    st.area += h.decimal("JZMJ");
    st.chargedArea += h.decimal("SYMJ");
    st.residents += h.integer("RZRS");
}
}  // namespace

Generation computeByBasis(TDm& dm, const GenerationRequest& req,
                          const std::function<bool()>& cancelled) {
    Generation g;
    // Only standards with BJ=0 and the request's fee item are read, in BH order, and each one
    // yields its own block of rows.
    const Rows standards = dm.rows(
        "Select BZMC,JSBL1,SFDJ,BZDX,BH,FTXS From Tb_SYS_CYZY Where (BJ=0) And (KXLB=?) "
        "Order By BH",
        {req.feeItem});
    // Proration needs both the request flag and a valid period, because days() is 0 when either
    // date is invalid. For example, 1 March to 31 March gives 31 and prorates, while a missing end
    // date gives 0 and charges in full.
    const bool prorate = req.prorate && req.days() > 0;
    for (const Row& s : standards) {
        GeneratedStandard st;
        st.feeItem = req.feeItem;
        st.name = s.text("BZMC");
        st.basis = s.text("JSBL1");
        st.price = s.money("SFDJ");
        st.houses = s.text("BZDX");
        st.coefficient = s.decimal("FTXS");
        const QString column = basisColumn(st.basis);
        // A standard with an unknown basis word gets a problem line and no GeneratedStandard, so
        // the indexes of later standards stay in step with g.standards.
        if (column.isEmpty()) {
            g.problems << QStringLiteral("没有确定的收费标准,无法执行计算！") + "（" + st.name +
                              "：" + st.basis + "）";
            continue;
        }
        QString where = "Where (BH In " + req.houseRange() +
                        ") And (BH In (Select FYH From Tb_2_AZBZ Where BZBH=?))";
        Binds binds{s.integer("BH")};
        // The all-owners word or an empty word means no restriction. Any other word keeps only
        // houses whose FYFX equals it, bound after the standard's BH.
        if (st.houses != QStringLiteral("全部业主") && !st.houses.isEmpty()) {
            where += " And (FYFX=?)";
            binds << st.houses;
        }
        // index is the position this standard takes once it is pushed after its rows. resum relies
        // on it to add each row to the right standard.
        const int index = int(g.standards.size());
        const Rows houses = dm.rows("Select BH,FYBH,FYMC,KHXM,JZMJ,SYMJ,RZRS,YZBH,RZRQ," +
                                        (column == "1" ? QString("1") : column) +
                                        " As JS From Uvw_FY_KH " + where + " Order By XQBH,LDBH,BH",
                                    binds);
        for (const Row& h : houses) {
            // A cancel discards the whole run, rows and problems alike, by returning an empty
            // Generation.
            if (cancelled && cancelled()) return {};
            Decimal factor = Decimal::fromInteger(1);
            if (prorate) {
                const MoveIn in = parseMoveIn(h.text("RZRQ"));
                // A house with an unreadable move-in date is reported and left out, not charged in
                // full.
                if (!in.ok) {
                    g.problems << QStringLiteral("房号%1的入住日期不是正确的日期:%2")
                                      .arg(h.text("FYBH"), h.text("RZRQ"));
                    continue;
                }
                factor = prorationFactor(in.date, req.from, req.to);
            }
            GeneratedRow r = houseRow(h, index, "BH", "YZBH", req.feeItem, req.summaryText);
            r.price = st.price;
            r.coefficient = st.coefficient;
            const RowAmounts a =
                basisAmounts(h.decimal("JS"), st.price, factor, st.coefficient, req.precision);
            r.base = a.base;
            r.apportioned = a.apportioned;
            r.total = a.total;
            // Only houses that got a row count toward the standard's area and resident totals.
            countHouse(st, h);
            g.rows.push_back(r);
        }
        g.standards.push_back(st);
    }
    // Counts and money sums are filled here from the finished rows, not inside the loops.
    resum(g);
    return g;
}

namespace {
// The columns are table-qualified for the joins in computeMetered and computeShared. tierTable
// reads them back by their bare column names.
constexpr const char* kTierColumns =
    "Tb_SYS_CYZY.YL,Tb_SYS_CYZY.DJ,Tb_SYS_CYZY.YLZ1,Tb_SYS_CYZY.DJZ1,Tb_SYS_CYZY.YLZ2,"
    "Tb_SYS_CYZY.DJZ2,Tb_SYS_CYZY.YLZ3,Tb_SYS_CYZY.DJZ3,Tb_SYS_CYZY.YLZ4,Tb_SYS_CYZY.DJZ4,"
    "Tb_SYS_CYZY.YLZ5,Tb_SYS_CYZY.DJZ5";

TierTable tierTable(const Row& s) {
    TierTable t;
    t.defaultPrice = s.money("SFDJ");
    // There are six tiers: i=0 reads YL and DJ, and i=1 to 5 read YLZ1/DJZ1 through YLZ5/DJZ5, so
    // bounds[2] comes from YLZ2.
    for (int i = 0; i < 6; ++i) {
        const QString suffix = i == 0 ? QString() : "Z" + QString::number(i);
        t.bounds[size_t(i)] = s.decimal("YL" + suffix);
        t.prices[size_t(i)] = s.money("DJ" + suffix);
    }
    return t;
}

// The caller passes the houses word. computeShared afterwards appends the meter's name to name and
// replaces coefficient with the meter's FBBZ1.
GeneratedStandard meteredStandard(const Row& s, const QString& houses) {
    GeneratedStandard st;
    st.feeItem = s.text("KXLB");
    st.name = s.text("BZMC");
    st.basis = s.text("JSBL1");
    st.price = s.money("SFDJ");
    st.houses = houses;
    st.coefficient = s.decimal("FTXS");
    return st;
}

// The scope of a standard and its applicable-houses word over a reading's house column.
QString scopeCondition(const QString& houseColumn, const QString& housesWord, Binds& binds,
                       qint64 standard) {
    // Binds are appended in placeholder order, the standard's key first and then the houses word
    // when its condition is added. Every earlier ? must therefore be bound before this call.
    QString where = " And (" + houseColumn + " In (Select FYH From Tb_2_AZBZ Where BZBH=?))";
    binds << standard;
    if (housesWord != QStringLiteral("全部业主") && !housesWord.isEmpty()) {
        where += " And (FYFX=?)";
        binds << housesWord;
    }
    return where;
}

// Returns the distinct non-empty fee items in wizard order; a category row without a fee item adds
// nothing.
QStringList feeItemsOf(const GenerationRequest& req) {
    QStringList items;
    for (const MeteredCategory& c : req.categories)
        if (!c.feeItem.isEmpty() && !items.contains(c.feeItem)) items << c.feeItem;
    return items;
}

// placeholders(3) gives "?,?,?", matching the item binds appended for the In list.
QString placeholders(qsizetype n) {
    QStringList q;
    for (qsizetype i = 0; i < n; ++i) q << "?";
    return q.join(',');
}
}  // namespace

Generation computeMetered(TDm& dm, const GenerationRequest& req,
                          const std::function<bool()>& cancelled) {
    Generation g;
    const QStringList items = feeItemsOf(req);
    // With no fee item chosen there is nothing to query, so no empty In list is built.
    if (items.isEmpty()) return g;
    Binds itemBinds;
    // Item binds follow the basis word in the final bind list, matching the order of the
    // placeholders.
    for (const QString& i : items) itemBinds << i;
    // One (standard, category) pair per category whose fee item is the standard's own, even a
    // category not chosen in the wizard (its rows then carry no summary text).
    const Rows pairs = dm.rows(
        "Select Tb_SYS_CYZY.BZMC,Tb_SYS_CYZY.JSBL1,Tb_SYS_CYZY.SFDJ,Tb_SYS_CYZY.BZDX,"
        "Tb_SYS_CYZY.BH,Tb_SYS_CYZY.FTXS,Tb_SYS_FBLB.FBMC,Tb_SYS_CYZY.KXLB,Tb_SYS_FBLB.MRDJ," +
            QString(kTierColumns) +
            " From Tb_SYS_CYZY Inner Join Tb_SYS_FBLB On Tb_SYS_FBLB.SFFX=Tb_SYS_CYZY.KXLB "
            "Where (Tb_SYS_CYZY.BJ=0) And (Tb_SYS_CYZY.JSBL1=?) And (Tb_SYS_CYZY.KXLB In (" +
            placeholders(items.size()) + ")) Order By Tb_SYS_FBLB.BH,Tb_SYS_CYZY.BH",
        Binds{QStringLiteral("抄表数字")} + itemBinds);
    for (const Row& s : pairs) {
        GeneratedStandard st = meteredStandard(s, s.text("BZDX"));
        const QString category = s.text("FBMC");
        QString summaryText;
        // If several wizard rows name this category, the last one's summary text wins. If none
        // does, the text stays empty.
        for (const MeteredCategory& c : req.categories)
            if (c.category == category) summaryText = c.summaryText;
        const TierTable tiers = tierTable(s);
        // The category's MRDJ goes to tieredAmount as the months per reading.
        const int months = int(s.integer("MRDJ"));
        // Batch and category bind first, in placeholder order, before scopeCondition appends its
        // own binds.
        Binds binds{req.readingBatch, category};
        // FYH<>0 leaves out readings that are not tied to a house.
        const QString where = "Where (RWBH=?) And (FYH<>0) And (FBMC=?) And (FYH In " +
                              req.houseRange() + ")" +
                              scopeCondition("FYH", st.houses, binds, s.integer("BH"));
        const int index = int(g.standards.size());
        const Rows readings =
            dm.rows("Select KHBH,FYH,FYBH,FYMC,KHXM,JZMJ,SYMJ,RZRS,SCDS,BCDS From Uvw_2_CBJL " +
                        where + " Order By XQBH,LDBH,FYFX,DYBH,FYBH,XH",
                    binds);
        for (const Row& h : readings) {
            if (cancelled && cancelled()) return {};
            GeneratedRow r = houseRow(h, index, "FYH", "KHBH", st.feeItem, summaryText);
            r.category = category;
            r.previous = h.decimal("SCDS");
            r.current = h.decimal("BCDS");
            r.price = st.price;
            r.coefficient = st.coefficient;
            // A negative consumption is reported here, and tieredAmount receives it unchanged.
            const Decimal consumption = r.current - r.previous;
            if (consumption < Decimal())
                g.problems << QStringLiteral("房号%1的%2本期读数小于上期读数，应收额按0计算")
                                  .arg(r.houseNumber, category);
            const RowAmounts a = meteredAmounts(tieredAmount(tiers, consumption, months),
                                                st.coefficient, req.precision);
            r.base = a.base;
            r.apportioned = a.apportioned;
            r.total = a.total;
            countHouse(st, h);
            g.rows.push_back(r);
        }
        g.standards.push_back(st);
    }
    resum(g);
    return g;
}

Generation computeShared(TDm& dm, const GenerationRequest& req,
                         const std::function<bool()>& cancelled) {
    Generation g;
    const QStringList items = feeItemsOf(req);
    if (items.isEmpty()) return g;
    Binds itemBinds;
    for (const QString& i : items) itemBinds << i;
    // The total/shared meters read in the batch, with the metered standards of their fee item.
    const Rows pairs = dm.rows(
        "Select Tb_SYS_CYZY.BZMC,Tb_SYS_CYZY.JSBL1,Tb_SYS_CYZY.SFDJ,Tb_SYS_CYZY.BZDX,"
        "Tb_SYS_CYZY.BH,Tb_SYS_CYZY.FTXS,Tb_SYS_CYZY.KXLB,M.BH As FBH,M.FBMC,M.FBBZ1,"
        "C.SCDS,C.BCDS,COALESCE(L.MRDJ,0) As MRDJ," +
            QString(kTierColumns) +
            " From Tb_2_FBXX M Join Tb_2_CBJL C On C.FBBH=M.BH And C.RWBH=? "
            "Join Tb_SYS_CYZY On Tb_SYS_CYZY.KXLB=M.SFFX Left Join Tb_SYS_FBLB L On L.BH=M.LBBH "
            "Where (M.FBXZ<>?) And (Tb_SYS_CYZY.BJ=0) And (Tb_SYS_CYZY.JSBL1=?) And (M.SFFX In (" +
            placeholders(items.size()) + ")) Order By M.SFFX,Tb_SYS_CYZY.BH,M.BH",
        Binds{req.readingBatch, QStringLiteral("户表"), QStringLiteral("抄表数字")} + itemBinds);
    for (const Row& s : pairs) {
        GeneratedStandard st = meteredStandard(s, s.text("BZDX"));
        // The meter's name is appended so that two meters under one standard appear as distinct
        // standards in the review and the log.
        st.name += "（" + s.text("FBMC") + "）";
        QString summaryText;
        for (const MeteredCategory& c : req.categories)
            if (c.feeItem == st.feeItem) summaryText = c.summaryText;
        // The standard's own FTXS is replaced by the meter's FBBZ1, which sets each sharing
        // house's part.
        st.coefficient = s.decimal("FBBZ1");
        // The readings come from the join with Tb_2_CBJL for this batch, so a meter not read in
        // the batch yields no pair. MRDJ falls back to 0 when the meter has no category row.
        const Decimal previous = s.decimal("SCDS"), current = s.decimal("BCDS");
        const Decimal consumption = current - previous;
        if (consumption < Decimal())
            g.problems
                << QStringLiteral("%1本期读数小于上期读数，分摊额按0计算").arg(s.text("FBMC"));
        const Money meterAmount = tieredAmount(tierTable(s), consumption, int(s.integer("MRDJ")));
        // Each sharing house pays the meter's amount times the meter's coefficient, all of it
        // apportioned: it has no consumption of its own on this meter.
        const Rounding shown = Rounding::halfAwayTo(req.precision);
        // The product is rounded once with HalfAwayTo4 and again to the request's precision. Every
        // sharing house of this meter gets this same part.
        const Money part = meterAmount.times(st.coefficient, Rounding::HalfAwayTo4).rounded(shown);
        Binds binds{s.integer("FBH")};
        // Sharing houses are those listed in Tb_2_AZDX for this meter, further limited by the
        // range and the standard's scope.
        const QString where = "Where (BH In (Select FYH From Tb_2_AZDX Where FBBH=?)) And (BH In " +
                              req.houseRange() + ")" +
                              scopeCondition("BH", st.houses, binds, s.integer("BH"));
        const int index = int(g.standards.size());
        const Rows houses = dm.rows("Select BH,KHBH,FYBH,FYMC,KHXM,JZMJ,SYMJ,RZRS From Uvw_FY_KH " +
                                        where + " Order By XQBH,LDBH,FYFX,DYBH,FYBH",
                                    binds);
        for (const Row& h : houses) {
            if (cancelled && cancelled()) return {};
            GeneratedRow r = houseRow(h, index, "BH", "KHBH", st.feeItem, summaryText);
            r.category = s.text("FBMC");
            r.previous = previous;
            r.current = current;
            r.price = st.price;
            r.coefficient = st.coefficient;
            // Only apportioned and total are set here; base keeps its default value.
            r.apportioned = part;
            r.total = part;
            countHouse(st, h);
            g.rows.push_back(r);
        }
        g.standards.push_back(st);
    }
    resum(g);
    return g;
}

Generation computeGeneration(TDm& dm, const GenerationRequest& req,
                             const std::function<bool()>& cancelled) {
    // Modes 1 and 2 select the meter computations, and 3 or any other value falls through to by
    // basis.
    switch (req.mode) {
        case 1:
            return computeMetered(dm, req, cancelled);
        case 2:
            return computeShared(dm, req, cancelled);
        default:
            return computeByBasis(dm, req, cancelled);
    }
}

void resum(Generation& g) {
    // First pass: every standard is zeroed, so that edited row totals replace the old sums instead
    // of adding to them.
    for (GeneratedStandard& s : g.standards) {
        s.count = 0;
        s.base = s.apportioned = s.total = Money();
    }
    for (const GeneratedRow& r : g.rows) {
        // r.standard must index into g.standards. The compute functions set it from
        // g.standards.size() before pushing the standard.
        GeneratedStandard& s = g.standards[size_t(r.standard)];
        ++s.count;
        s.base += r.base;
        s.apportioned += r.apportioned;
        s.total += r.total;
    }
}

bool postedBefore(TDm& dm, const GenerationRequest& req, const Generation& g) {
    // One question per fee item, not per row: an office's run has tens of thousands of rows
    // and a handful of fee items.
    QStringList items;
    // Collects the distinct fee items of the rows, so the loop below runs one query per item.
    for (const GeneratedRow& r : g.rows)
        if (!items.contains(r.feeItem)) items << r.feeItem;
    // A match needs SCPC>0 with the same summary, fee item and ZKBZ7. By basis compares ZKBZ7 with
    // 0, which is the value postGeneration writes in mode 3.
    for (const QString& item : items)
        if (dm.integer("Select Count(*) From Tb_2_ZKJL Where (SCPC>0) And (RWBH=?) And "
                       "(ZKLB=?) And (ZKBZ7=?)",
                       {req.summary, item, req.mode == 3 ? 0 : req.readingBatch}) > 0)
            return true;
    return false;
}

PostingResult postGeneration(TDm& dm, const GenerationRequest& req, const Generation& g,
                             const QString& operatorName, const QString& today,
                             const QString& timeNow, const std::function<void(int)>& posted) {
    PostingResult out;
    // Commit comes only at the end, so an exception from a statement or from posted leaves the
    // transaction uncommitted.
    Transaction t(dm);
    // The keys are read under the write lock the transaction holds, so a counter or another
    // workstation posting at the same moment cannot take the same numbers.
    out.posting = dm.nextKey("Tb_2_SCPC");
    dm.exec("Insert Into Tb_2_SCPC (BH,CZY,RQ,RWBH,CBRW,ZKLB) Values(?,?,?,?,?,?)",
            {out.posting, operatorName, QString(today + " " + timeNow), req.summary,
             req.readingBatch, req.feeItem});
    // Clears ZKBZ2 on every earlier receivable. The new rows are inserted with ZKBZ2=1, so
    // afterwards only this posting's rows carry it.
    dm.exec("Update Tb_2_ZKJL Set ZKBZ2=0 Where ZKBZ2<>0");
    // xh is incremented per row, giving this posting consecutive XH values starting from the key
    // read inside this transaction.
    qint64 xh = dm.nextKey("Tb_2_ZKJL", "XH");
    // Both meter modes count as metered: they get a formula and the reading batch in ZKBZ7, while
    // by basis gets an empty formula and 0.
    const bool metered = req.mode != 3;
    BulkInsert insert(
        dm,
        "Insert Into Tb_2_ZKJL (XH,FYH,YZBH,ZKXH,ZKBH,ZKMC,YSRQ1,YSRQ2,ZKJE,YFJE,ZKYE,ZKLB,RWBH,"
        "ZKZT,ZKBZ1,ZKBZ2,ZKBZ3,ZKBZ4,ZKBZ5,SCDS,BCDS,JSDJ,FTXS,ZKBZ7,ZKBZ8,SCPC) "
        "Values(?,?,?,0,?,?,?,?,?,0,?,?,?,?,1,1,?,?,?,?,?,?,?,?,?,?)");
    for (const GeneratedRow& r : g.rows) {
        QString formula;
        if (metered) {
            // For example, current 120.5 and previous 100 give "(120.50-100.00) ×" followed by the
            // price's SQL text. " ×" and the coefficient are appended only when the coefficient
            // exceeds 1.
            formula = "(" + r.current.toString(2) + "-" + r.previous.toString(2) + ") ×" +
                      r.price.toSql();
            if (r.coefficient > Decimal::fromInteger(1))
                formula += " ×" + fixed::plainText(r.coefficient.units());
        }
        // ZKJE and ZKYE both receive the row's total and YFJE is 0. That is exactly the untouched
        // state undoPosting checks for.
        insert.run({xh++,
                    r.house,
                    r.owner,
                    today,
                    r.summaryText,
                    today,
                    today,
                    r.total.toVariant(),
                    r.total.toVariant(),
                    r.feeItem,
                    req.summary,
                    QStringLiteral("有效"),
                    formula,
                    r.apportioned.toVariant(),
                    r.base.toVariant(),
                    r.previous.toVariant(),
                    r.current.toVariant(),
                    r.price.toVariant(),
                    r.coefficient.toVariant(),
                    metered ? req.readingBatch : 0,
                    req.year,
                    out.posting});
        ++out.inserted;
        // n counts the rows inserted so far, so it is 1 after the first row.
        if (posted) posted(out.inserted);
    }
    BulkInsert log(dm,
                   "Insert Into Tb_SYS_SFLOG (SFFX,BZMC,SFDJ,JSCS,BZDX,ZHS,JZMJ,SFMJ,RZRS,"
                   "FYJE,FTJE,FYZE,FTXS,LDFW,Flag) Values(?,?,?,?,?,?,?,?,?,?,?,?,?,?,1)");
    // One log row per standard, including standards with a count of 0. LDFW receives the request's
    // building names.
    for (const GeneratedStandard& s : g.standards)
        log.run({s.feeItem, s.name, s.price.toVariant(), s.basis, s.houses, s.count,
                 s.area.toVariant(), s.chargedArea.toVariant(), s.residents, s.base.toVariant(),
                 s.apportioned.toVariant(), s.total.toVariant(), s.coefficient.toVariant(),
                 req.buildingNames});
    t.commit();
    return out;
}

UndoResult undoPosting(TDm& dm, qint64 posting) {
    UndoResult out;
    Transaction t(dm);
    // Only what this posting inserted, and only where no money was taken: a payment or an
    // offset raises the paid amount and lowers the outstanding one.
    dm.exec("Delete From Tb_2_ZKJL Where (SCPC=?) And (YFJE=0) And (ZKYE=ZKJE)", {posting});
    out.deleted = dm.affected();
    // kept counts the rows of the posting still present after the delete, the ones money was taken
    // on.
    out.kept = int(dm.integer("Select Count(*) From Tb_2_ZKJL Where SCPC=?", {posting}));
    t.commit();
    return out;
}

}  // namespace wy
