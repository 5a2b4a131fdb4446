// The backup window: the choice of backup or restore, the file, and the command.
#include <QGroupBox>
#include <QLabel>

#include "ui/ViewRegistry.h"
#include "ui/Widgets.h"

namespace wy::ui {
namespace {

void buildBackup(Window& w, QWidget* host) {
    auto* v = new QVBoxLayout(host);
    v->addWidget(widget(w, "Lb_Title"));
    auto* choice = new QGroupBox;
    auto* radios = new QHBoxLayout(choice);
    radios->addWidget(widget(w, "rb_bf"));
    radios->addWidget(widget(w, "rb_hf"));
    radios->addStretch(1);
    v->addWidget(choice);
    auto* path = new QHBoxLayout;
    path->addWidget(widget(w, "lbPath"));
    path->addWidget(widget(w, "edtPath"), 1);
    path->addWidget(widget(w, "btnBrowse"));
    v->addLayout(path);
    v->addWidget(widget(w, "lbNote"));
    v->addStretch(1);
    v->addLayout(buttonRow(w, {"Btn_Check", "Btn_Save", "Btn_Close"}));
    // These lookups run after the widgets are in host's layouts, because findChild searches host's
    // descendants by object name.
    auto* title = host->findChild<QLabel*>("Lb_Title");
    QFont f = title->font();
    f.setBold(true);
    // This scales the inherited size, so a 9 pt font becomes 11.7 pt.
    f.setPointSizeF(f.pointSizeF() * 1.3);
    title->setFont(f);
    title->setAlignment(Qt::AlignCenter);
    // The path label stays on one line beside its field, while the note below wraps to the
    // window's width.
    host->findChild<QLabel*>("lbPath")->setWordWrap(false);
    host->findChild<QLabel*>("lbNote")->setWordWrap(true);
}

WY_REGISTER_VIEW(TFrm_1_bak, buildBackup);

}  // namespace
}  // namespace wy::ui
