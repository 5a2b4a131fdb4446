/*
 * Builds the layout shared by record editors into a host widget: the title, a label/field form
 * built from the given control names, bare widgets for the hidden controls, and then the editor's
 * bottom bar. buildRecordEditorView gets that bottom bar from addEditorButtons. Editors that lay
 * out their own fields call addEditorButtons directly, so they get the same navigation and action
 * rows.
 */
#include "ui/views/forms/RecordEditorView.h"

#include <QFrame>
#include <QLabel>

#include "ui/Widgets.h"

namespace wy::ui {

void buildRecordEditorView(Window& w, QWidget* host, const QStringList& fields,
                           const QStringList& ownButtons, const QStringList& hidden) {
    auto* v = new QVBoxLayout(host);
    v->addWidget(titleWidget(w));
    auto* form = formRows(w, fields);
    // Lets every field widen with the window instead of keeping its size hint.
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    v->addLayout(form);
    for (const QString& n : hidden) v->addWidget(widget(w, n));
    addEditorButtons(w, v, ownButtons);
    // A floor only. Callers that set a minimum width afterwards replace it, as the meter editors
    // do with 460 and 420.
    host->setMinimumWidth(360);
}

void addEditorButtons(Window& w, QVBoxLayout* v, const QStringList& ownButtons) {
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    v->addWidget(line);
    auto* steps = buttonRow(w, {"Btn_First", "Btn_Front", "Btn_Back", "Btn_Last"});
    // The stretch after the four step buttons keeps them packed at the left.
    steps->addStretch(1);
    v->addLayout(steps);
    // The member's own buttons come first, then 添加, 保存 and 关闭 in that order.
    v->addLayout(buttonRow(w, ownButtons + QStringList{"Btn_ADD", "Btn_Save", "Btn_Close"}));
}

}  // namespace wy::ui
