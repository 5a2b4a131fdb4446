// The reading window: the batch, category and place lists over the reading grid. Typing a
// reading and pressing Enter goes to the same column of the next house, ready to type (Tab
// still moves along the row); a row whose reading decreases is painted at once.
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableView>

#include "metering/TFrm_4_CBJL.h"
#include "ui/GridView.h"
#include "ui/ViewRegistry.h"
#include "ui/Widgets.h"
#include "ui/views/forms/EnterGoesDown.h"
#include "ui/views/forms/PlaceRow.h"

namespace wy::ui {
namespace {

// Paints a row whose check column holds a flag.
class FlaggedRowDelegate : public GridDelegate {
public:
    using GridDelegate::GridDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const QString flag =
            index.sibling(index.row(), TFrm_4_CBJL::kCheck).data(Qt::DisplayRole).toString();
        if (!flag.isEmpty()) p->fillRect(option.rect, QColor(255, 205, 205));
        GridDelegate::paint(p, option, index);
    }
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
