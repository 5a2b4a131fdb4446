// The reading window: the batch, category and place lists over the reading grid. Typing a
// reading and pressing Enter goes to the same column of the next house, ready to type; a row
// whose reading decreases is painted at once.
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>

#include "metering/TFrm_4_CBJL.h"
#include "ui/ViewRegistry.h"
#include "ui/Widgets.h"
#include "ui/views/forms/PlaceRow.h"

namespace wy::ui {
namespace {

// Paints a row whose check column holds a flag.
class FlaggedRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const QString flag =
            index.sibling(index.row(), TFrm_4_CBJL::kCheck).data(Qt::DisplayRole).toString();
        if (!flag.isEmpty()) p->fillRect(option.rect, QColor(255, 205, 205));
        QStyledItemDelegate::paint(p, option, index);
    }
};

// Enter in the grid (typing or not) moves to the same column of the next row and opens it.
class EnterGoesDown : public QObject {
public:
    explicit EnterGoesDown(QTableView* table) : QObject(table), table_(table) {
        qApp->installEventFilter(this);
    }
    ~EnterGoesDown() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::KeyPress || pending_) return false;
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w || (w != table_ && !table_->isAncestorOf(w))) return false;
        pending_ = true;
        // After the editor has handed its text to the grid.
        QTimer::singleShot(0, this, [this] {
            pending_ = false;
            const QModelIndex at = table_->currentIndex();
            if (!at.isValid()) return;
            const QModelIndex next = at.sibling(at.row() + 1, at.column());
            if (!next.isValid()) return;
            table_->setCurrentIndex(next);
            if (next.flags() & Qt::ItemIsEditable) table_->edit(next);
        });
        return false;
    }

private:
    QTableView* table_;
    bool pending_ = false;
};

void buildReading(Window& w, QWidget* host) {
    auto* v = new QVBoxLayout(host);
    auto* top = new QHBoxLayout;
    for (const char* name : {"Cmb_RWMC", "Cmb_FBLB"}) {
        Control& c = w.control(QString::fromLatin1(name));
        top->addWidget(new QLabel(c.caption()));
        top->addWidget(makeWidget(c), 1);
    }
    for (const char* name : {"Btn_New", "Btn_Refresh"})
        top->addWidget(widget(w, QString::fromLatin1(name)));
    v->addLayout(top);
    auto* place = new QGroupBox(QStringLiteral("房源位置"));
    place->setLayout(placeRow(w));
    v->addWidget(place);
    auto* grid = static_cast<QTableView*>(widget(w, "StrGrd_Data"));
    grid->setItemDelegate(new FlaggedRowDelegate(grid));
    new EnterGoesDown(grid);
    v->addWidget(grid, 1);
    v->addWidget(widget(w, "Lb_Note"));
    v->addLayout(buttonRow(w, {"Btn_Save", "Btn_BGDS", "Btn_Import", "Btn_Sheet", "Btn_Excel",
                               "Btn_CBJZ", "Btn_Close"}));
}

WY_REGISTER_VIEW(TFrm_4_CBJL, buildReading);

}  // namespace
}  // namespace wy::ui
