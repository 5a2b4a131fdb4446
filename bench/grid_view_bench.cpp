// A grid shown in its real view (offscreen) filled row by row, the way a window fills the
// wizard's owner grid or a register, without beginUpdate: the view follows the rows and cells
// and shows them in one go once the fill's event is done. Against the yardstick of the same
// fill into the grid with no view at all. Also the time of one typed cell (a person's edit)
// on the filled grid, which must not refill the view.
//   QT_QPA_PLATFORM=offscreen build/bench/grid_view_bench [rows] [runs]
#include <QApplication>
#include <QElapsedTimer>
#include <QTableView>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

#include "bench/BenchTools.h"
#include "bench/QuietShell.h"
#include "core/Window.h"
#include "db/TDm.h"
#include "ui/QtShell.h"

namespace {

class GridWindow : public wy::Window {
public:
    explicit GridWindow(wy::Context& ctx)
        : Window(ctx, "TFrm_GridBench", "grid"),
          StrGrd_Data(add(wy::ControlKind::Grid, "StrGrd_Data")) {}
    wy::Control& StrGrd_Data;
};

void fill(wy::Control& grid, int rows) {
    grid.setRowCount(1);
    for (int r = 1; r <= rows; ++r)
        for (int c = 0; c < 12; ++c)
            grid.setCell(c, r,
                         c == 4 ? QString::number(r % 500) + ".50" : QString("1-1-%1").arg(r));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int rows = wy::bench::argOr(argc, argv, 1, 20000, 100);
    const int runs = wy::bench::argOr(argc, argv, 2, 11, 3);
    QTemporaryDir dir;
    wy::TDm::Options o = wy::bench::scratchFile(dir, "grid.db");
    wy::TDm dm(o);
    wy::bench::QuietShell shell;
    wy::Context ctx{dm, shell, {}};

    GridWindow bare(ctx), shown(ctx);
    for (GridWindow* w : {&bare, &shown}) {
        w->StrGrd_Data.setColCount(12);
        w->StrGrd_Data.setFixedRows(1);
        w->StrGrd_Data.setEditableCells(true);
    }
    QWidget host;
    wy::ui::buildView(shown, &host);
    host.resize(900, 600);
    host.show();
    auto* view = host.findChild<QTableView*>("StrGrd_Data");

    std::vector<double> yard, filled, edit;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer t;
        t.start();
        fill(bare.StrGrd_Data, rows);
        yard.push_back(wy::bench::msSince(t));
        t.restart();
        fill(shown.StrGrd_Data, rows);
        QCoreApplication::sendPostedEvents();  // the view shows the fill
        QCoreApplication::processEvents();
        filled.push_back(wy::bench::msSince(t));
        t.restart();
        view->model()->setData(view->model()->index(rows / 2, 8), "王伟", Qt::EditRole);
        QCoreApplication::sendPostedEvents();
        edit.push_back(wy::bench::msSince(t));
    }
    if (view->model()->rowCount() != rows) std::fprintf(stderr, "the view lost rows\n");
    std::printf("fill %d rows x 12 cells: no view %.1f ms, shown in its view %.1f ms (%.2fx)\n",
                rows, wy::bench::median(yard), wy::bench::median(filled),
                wy::bench::median(filled) / wy::bench::median(yard));
    std::printf("one typed cell on the filled grid: %.3f ms\n", wy::bench::median(edit));
    return 0;
}
