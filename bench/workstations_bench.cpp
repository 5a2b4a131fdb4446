// Several workstations on one office: four programs (this one started again as children) take
// payments, post receivables at the counter ("补充登账"), void payments and print receipts (the
// scratch tables filled, every fifth one rendered to a PDF file) on one data file or one
// PostgreSQL server for a bounded time. Afterwards the office is checked: no payment, receipt
// or receivable number given twice, every receivable's paid amount moved exactly by its valid
// payment lines and its outstanding amount what is left of the amount due. Throughput reported.
//   build/bench/workstations_bench [seconds] [--server "host=127.0.0.1 port=5432 user=…
//   password=…"]
// The server run makes (and drops) the database wy_issue14_cache_load on that server; only the
// loopback server of the machine is meant.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <cstdio>

#include "QuietShell.h"
#include "ServerDatabase.h"
#include "collection/Payments.h"
#include "collection/Receipts.h"
#include "core/Session.h"
#include "db/TDm.h"
#include "reports/output/PrintReceipt.h"
#include "reports/output/ReceiptFormat.h"
#include "ui/PrintRender.h"

namespace {

using namespace wy;

constexpr int kWorkers = 4;
constexpr int kMaxRounds = 20000;  // per worker, whatever the time
const QString kDatabase = QStringLiteral("wy_issue14_cache_load");

class PrintingShell : public bench::QuietShell {
public:
    void printPreview(const PrintJob& job) override { printed = job; }
    PrintJob printed;
};

TDm::Options optionsFor(bool server, const QString& where) {
    TDm::Options o;
    o.engine = server ? TDm::Engine::PostgreSQL : TDm::Engine::SQLite;
    o.path = where;
    o.demoData = true;
    return o;
}

// ---------------------------------------------------------------- one workstation

struct Tally {
    int payments = 0, voids = 0, receivables = 0, receipts = 0, pdfs = 0, refused = 0, errors = 0;
};

int worker(int index, bool server, const QString& where, int seconds) {
    TDm dm(optionsFor(server, where));
    PrintingShell shell;
    Context ctx{dm, shell, {}};
    ctx.logInAsAdministrator();
    QRandomGenerator rng(quint32(1000 + index));
    QVector<qint64> houses;
    for (const Row& r : dm.rows("Select BH From Tb_FYXX Order By BH")) houses << r.integer(0);
    const Row summary = dm.first("Select BH,RWMC From Tb_2_SFRW Order By BH");
    QTemporaryDir pdfDir;
    QVector<SavedPayment> mine;
    Tally n;
    QElapsedTimer clock;
    clock.start();
    for (int round = 0; round < kMaxRounds && clock.elapsed() < seconds * 1000; ++round) {
        // Half the rounds on ten houses that every workstation serves, so that cashiers meet.
        const qint64 house = houses[rng.bounded(rng.bounded(2) ? 10 : int(houses.size()))];
        const int action = rng.bounded(100);
        try {
            if (action < 15) {
                CounterReceivable r;
                r.house = house;
                r.owner = dm.integer("Select YZBH From Tb_FYXX Where BH=?", {house});
                r.item = QStringLiteral("物业管理费");
                r.summary = summary.integer("BH");
                r.summaryText = summary.text("RWMC");
                r.amount = Money::fromUnits(qint64(rng.bounded(1, 50000)) * 100).toString();
                r.year = "2026";
                const qint64 key = AddReceivableAtCounter(ctx, r);
                std::printf("receivable %lld\n", key);
                ++n.receivables;
            } else if (action < 70) {
                const QVector<OpenReceivable> open = listOpenReceivables(dm, house);
                if (open.isEmpty()) continue;
                PaymentRequest req;
                req.house = house;
                req.day = QDate(2026, 12, 13);
                req.preparedBy = req.cashier = ctx.login.OperatorName;
                req.method = QStringLiteral("现金");
                for (int i = 0; i < open.size() && i < 3; ++i) {
                    const OpenReceivable& o = open[i];
                    PaymentLine l;
                    l.row = i + 1;
                    l.receivable = o.key;
                    l.listedDue = o.due;
                    l.listedOutstanding = o.outstanding;
                    // In full, in part, or more than is due.
                    const int how = rng.bounded(3);
                    l.amount = how == 0   ? o.outstanding
                               : how == 1 ? Money::fromUnits(std::max<qint64>(
                                                100, o.outstanding.units() / 300 * 100))
                                          : o.outstanding + Money::fromUnits(500);
                    req.lines << l;
                }
                const SavedPayment saved = SavePayment(dm, req);
                std::printf("payment %lld %lld %lld %d\n", saved.number, saved.receipt, house,
                            int(req.lines.size()));
                mine << saved;
                ++n.payments;
            } else if (action < 85) {
                if (mine.isEmpty()) continue;
                const SavedPayment p = mine.takeAt(rng.bounded(int(mine.size())));
                VoidPayment(dm, p.number);
                ++n.voids;
            } else {
                if (mine.isEmpty()) continue;
                const SavedPayment& p = mine[rng.bounded(int(mine.size()))];
                FillReceiptLines(dm, false, p.numberText, house);
                storeCounterReceiptHeader(
                    dm, house,
                    {"2026-12-13", QString::number(p.receipt), "", ctx.login.OperatorName,
                     ctx.login.OperatorName, QStringLiteral("现金"), QString()});
                const ReceiptSums sums = ReceiptTotals(dm);
                if (sums.totalInWords.isEmpty()) throw DbError("a receipt without its total");
                ++n.receipts;
                if (n.receipts % 5 == 0) {
                    PrintReceipt(ctx, ReceiptProject{receiptFormats().first().projectFile});
                    if (!ui::writePdf(shell.printed, pdfDir.filePath("receipt.pdf")))
                        throw DbError("the receipt's PDF could not be written");
                    ++n.pdfs;
                }
            }
        } catch (const CounterError&) {
            ++n.refused;  // another cashier changed the receivable first: listed again
        } catch (const std::exception& e) {
            ++n.errors;
            std::fprintf(stderr, "worker %d: %s\n", index, e.what());
        }
    }
    std::printf("tally %d %d %d %d %d %d %d %lld\n", n.payments, n.voids, n.receivables, n.receipts,
                n.pdfs, n.refused, n.errors, clock.elapsed());
    return 0;
}

// ---------------------------------------------------------------- the office afterwards

struct PaidSums {
    Money paid, allocated;
};

// Per receivable: its paid amount and what its valid payment lines allocate to it.
QHash<qint64, PaidSums> paidAndAllocated(TDm& dm) {
    QHash<qint64, PaidSums> out;
    for (const Row& r : dm.rows("Select XH,YFJE From Tb_2_ZKJL"))
        out[r.integer(0)].paid = r.money(1);
    for (const Row& r : dm.rows("Select M.ZKH,M.HXJE From Tb_2_CNMX M Join Tb_2_CNJL C On "
                                "C.JLH=M.JLH Where C.JLZT=?",
                                {QStringLiteral("有效")}))
        out[r.integer(0)].allocated += r.money(1);
    return out;
}

int check(TDm& dm, const QHash<qint64, PaidSums>& before, const QStringList& lines) {
    int faults = 0;
    const auto fault = [&](const QString& what) {
        ++faults;
        if (faults <= 20) std::printf("FAULT: %s\n", qPrintable(what));
    };
    QSet<qint64> numbers, receipts, receivables;
    Tally total;
    qint64 longest = 0;
    for (const QString& line : lines) {
        const QStringList w = line.split(' ');
        if (w[0] == "payment") {
            if (numbers.contains(w[1].toLongLong())) fault("payment number given twice: " + w[1]);
            if (receipts.contains(w[2].toLongLong())) fault("receipt number given twice: " + w[2]);
            numbers << w[1].toLongLong();
            receipts << w[2].toLongLong();
            const Row saved = dm.first(
                "Select COUNT(*),COUNT(DISTINCT FYH),MIN(FYH),COUNT(DISTINCT YFK),MIN(YFK) From "
                "Tb_2_CNJL Where CNXH=?",
                {w[1].toLongLong()});
            if (saved.integer(0) != w[4].toLongLong() || saved.integer(1) != 1 ||
                saved.integer(2) != w[3].toLongLong() || saved.integer(3) != 1 ||
                saved.integer(4) != w[2].toLongLong())
                fault("payment " + w[1] + " is not stored as it was saved");
        } else if (w[0] == "receivable") {
            if (receivables.contains(w[1].toLongLong()))
                fault("receivable number given twice: " + w[1]);
            receivables << w[1].toLongLong();
        } else if (w[0] == "tally") {
            total.payments += w[1].toInt();
            total.voids += w[2].toInt();
            total.receivables += w[3].toInt();
            total.receipts += w[4].toInt();
            total.pdfs += w[5].toInt();
            total.refused += w[6].toInt();
            total.errors += w[7].toInt();
            longest = std::max(longest, w[8].toLongLong());
        }
    }
    for (const Row& r :
         dm.rows("Select CNXH From Tb_2_CNJL Group By CNXH Having COUNT(DISTINCT FYH)>1 Or "
                 "COUNT(DISTINCT YFK)>1"))
        fault("payment number shared by two payments: " + r.text(0));
    for (const Row& r : dm.rows("Select YFK From Tb_2_CNJL Where YFK>0 Group By YFK Having "
                                "COUNT(DISTINCT CNXH)>1"))
        fault("receipt number shared by two payments: " + r.text(0));
    for (const Row& r : dm.rows("Select XH From Tb_2_ZKJL Group By XH Having COUNT(*)>1"))
        fault("receivable number given twice: " + r.text(0));
    for (const Row& r : dm.rows("Select JLH From Tb_2_CNJL Group By JLH Having COUNT(*)>1"))
        fault("payment line key given twice: " + r.text(0));
    const QHash<qint64, PaidSums> after = paidAndAllocated(dm);
    int checked = 0;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        const PaidSums was = before.value(it.key());
        ++checked;
        if (it->paid - was.paid != it->allocated - was.allocated)
            fault(QString("receivable %1: paid moved by %2, its valid lines by %3")
                      .arg(it.key())
                      .arg((it->paid - was.paid).toString(),
                           (it->allocated - was.allocated).toString()));
    }
    for (const Row& r : dm.rows("Select XH,ZKJE,YFJE,ZKYE From Tb_2_ZKJL"))
        if (r.money(1) - r.money(2) != r.money(3))
            fault("receivable " + r.text(0) + ": due less paid is not what is outstanding");
    if (receivables.size() != total.receivables || numbers.size() != total.payments)
        fault("a workstation's report is incomplete");
    const double s = longest / 1000.0;
    std::printf(
        "payments %d, voids %d, receivables %d, receipts %d (%d as PDF), refused as changed %d, "
        "errors %d in %.1f s\n",
        total.payments, total.voids, total.receivables, total.receipts, total.pdfs, total.refused,
        total.errors, s);
    std::printf("throughput: %.1f payments/s, %.1f operations/s (all workstations)\n",
                total.payments / s,
                (total.payments + total.voids + total.receivables + total.receipts) / s);
    std::printf("checked %d receivables: %s\n", checked,
                faults == 0 && total.errors == 0 ? "no fault" : "FAULTS");
    return faults + total.errors;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() > 5 && args[1] == "--worker")
        return worker(args[2].toInt(), args[3] == "server", args[4], args[5].toInt());

    int seconds = 20;
    QString server;
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == "--server" && i + 1 < args.size())
            server = args[++i];
        else
            seconds = std::clamp(args[i].toInt(), 1, 600);
    }
    QTemporaryDir dir;
    const QString where = server.isEmpty() ? dir.filePath("office.db")
                                           : bench::freshServerDatabase(server, kDatabase);
    if (where.isEmpty()) return 2;
    int faults = 0;
    {
        TDm dm(optionsFor(!server.isEmpty(), where));
        const QHash<qint64, PaidSums> before = paidAndAllocated(dm);
        std::printf("%s, %d workstations for %d s\n",
                    server.isEmpty() ? "embedded file" : "PostgreSQL server", kWorkers, seconds);
        std::fflush(stdout);
        std::vector<std::unique_ptr<QProcess>> children;
        for (int i = 0; i < kWorkers; ++i) {
            auto p = std::make_unique<QProcess>();
            // Into files, so that no workstation waits for this program to read its pipe.
            p->setStandardOutputFile(dir.filePath(QString("worker%1.txt").arg(i)));
            p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            p->start(app.applicationFilePath(),
                     {"--worker", QString::number(i), server.isEmpty() ? "file" : "server", where,
                      QString::number(seconds)});
            children.push_back(std::move(p));
        }
        QStringList lines;
        for (size_t i = 0; i < children.size(); ++i) {
            QProcess* p = children[i].get();
            if (!p->waitForFinished((seconds + 120) * 1000)) {
                p->kill();
                p->waitForFinished();
                std::printf("FAULT: a workstation did not finish\n");
                ++faults;
            }
            if (p->exitCode() != 0) {
                std::printf("FAULT: a workstation ended with %d\n", p->exitCode());
                ++faults;
            }
            QFile out(dir.filePath(QString("worker%1.txt").arg(i)));
            out.open(QIODevice::ReadOnly);
            lines += QString::fromUtf8(out.readAll()).split('\n', Qt::SkipEmptyParts);
        }
        faults += check(dm, before, lines);
    }
    if (!server.isEmpty()) bench::dropServerDatabase(server, kDatabase);
    return faults == 0 ? 0 : 1;
}
