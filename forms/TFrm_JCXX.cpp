/*
 * Shows one configured list of table rows and hands adding, modifying and deleting to that list's
 * configuration. The Selector input picks a ListConfig before FormShow. FormShow copies its sort
 * state, headers and button captions, then calls Reload. Reload runs the statement built from the
 * select, where, current order and direction parts and fills the list view, with a running number
 * in column 0. Header clicks change the order and direction and reload. Add and Modify open the
 * configured editor with the key inputs, then reload. Delete goes through the configured delete
 * function, or through the delete statement and its dependent statements in one transaction.
 */
#include "forms/TFrm_JCXX.h"

#include <stdexcept>

#include "db/EngineErrors.h"
#include "db/TDm.h"
#include "forms/StatusPanels.h"

namespace wy {

WY_REGISTER_WINDOW(TFrm_JCXX);

TFrm_JCXX::TFrm_JCXX(Context& ctx)
    : Window(ctx, "TFrm_JCXX", QString()),
      Lv_Data(add(ControlKind::ListView, "Lv_Data")),
      Btn_Add(add(ControlKind::Button, "Btn_Add", QStringLiteral("添  加"))),
      Btn_Modify(add(ControlKind::Button, "Btn_Modify", QStringLiteral("修  改"))),
      Btn_Delete(add(ControlKind::Button, "Btn_Delete", QStringLiteral("    删  除    "))),
      Btn_Refresh(add(ControlKind::Button, "Btn_Refresh", QStringLiteral("刷  新"))),
      Btn_Close(add(ControlKind::Button, "Btn_Close", QStringLiteral("关  闭"))),
      Stu_Main(add(ControlKind::Status, "Stu_Main")) {
    // An unknown selector throws here. A known one leaves config_ set; FormShow throws when no
    // Selector was given at all.
    input("Selector", [this](const QVariant& v) {
        config_ = listConfig(v.toInt());
        if (!config_)
            throw std::invalid_argument("TFrm_JCXX has no list " + v.toString().toStdString());
    });
    style.maximized = true;
    on(Lv_Data, Event::Click, [this] { setRowButtons(Lv_Data.row() >= 0); });
    on(Lv_Data, Event::DblClick, [this] { Btn_ModifyClick(); });
    on(Lv_Data, Event::HeaderClick, [this](const EventArgs& a) { Lv_DataHeaderClick(a.col); });
    on(Btn_Add, Event::Click, [this] { Btn_AddClick(); });
    on(Btn_Modify, Event::Click, [this] { Btn_ModifyClick(); });
    on(Btn_Delete, Event::Click, [this] { Btn_DeleteClick(); });
    on(Btn_Refresh, Event::Click, [this] { Reload(); });
    on(Btn_Close, Event::Click, [this] { Close(); });
}

void TFrm_JCXX::FormShow() {
    if (!config_) throw std::invalid_argument("TFrm_JCXX needs a Selector");
    const ListConfig& c = *config_;
    sortFields_ = c.sortFields();
    order_ = c.order;
    direction_ = c.direction;
    setCaption(c.caption);
    // Column 0 is the running number, so statement column keyPos (1-based) lands at list column
    // keyPos.
    Lv_Data.setHeaders(QStringList{QStringLiteral("序")} + c.headers);
    if (!c.keyShown) Lv_Data.setColWidth(c.keyPos, 0);
    if (!c.buttonCaptions.isEmpty()) {
        Btn_Add.setCaption(c.buttonCaptions.value(0));
        Btn_Modify.setCaption(c.buttonCaptions.value(1));
        Btn_Delete.setCaption(c.buttonCaptions.value(2));
    }
    Stu_Main.setItems(operatorPanels(login(), QStringLiteral("操作状态")));
    Reload();
}

QString TFrm_JCXX::statement() const {
    const ListConfig& c = *config_;
    // order_ and direction_ start as the configuration's and change with header clicks, so a
    // reload keeps the chosen sort.
    return c.select + "\n " + c.where + "\n " + order_ + "\n " + direction_;
}

void TFrm_JCXX::setRowButtons(bool enabled) {
    Btn_Modify.setEnabled(enabled);
    Btn_Delete.setEnabled(enabled);
}

void TFrm_JCXX::Reload() {
    Lv_Data.beginUpdate();
    Lv_Data.clearRows();
    // No row stays selected after a reload, so Modify and Delete are off until a row is clicked.
    Lv_Data.setCurrent(-1);
    setRowButtons(false);
    try {
        const Rows rows = dm().rows(statement());
        for (int i = 0; i < rows.size(); ++i) {
            QStringList cells{QString::number(i + 1)};
            for (int col = 0; col < rows[i].size(); ++col) cells << rows[i].text(col);
            Lv_Data.addRow(cells);
        }
    } catch (const MissingTableError& e) {
        // A list whose module is not installed yet says so and stays empty.
        message(errorMessage(e));
    } catch (const DbError& e) {
        message(errorMessage(e), QStringLiteral("错误"), Icon::Error);
    }
    // Columns are fitted even after an error, so an empty list still gets header-wide columns.
    fitColumns();
    Lv_Data.endUpdate();
}

void TFrm_JCXX::fitColumns() {
    // Each shown column as wide as its widest text; wide characters take two places.
    auto places = [](const QString& s) {
        int n = 0;
        // Characters from U+2E80 up, which include CJK, count as two places.
        for (QChar ch : s) n += ch.unicode() >= 0x2E80 ? 2 : 1;
        return n;
    };
    const QStringList headers = Lv_Data.headers();
    for (int col = 0; col < headers.size(); ++col) {
        if (col == config_->keyPos && !config_->keyShown) continue;
        int widest = std::max(places(headers[col]), 2);
        for (int row = 0; row < Lv_Data.rowCount(); ++row)
            widest = std::max(widest, places(Lv_Data.cell(col, row)));
        // Width is places × 7 + 18, capped at 320. Example: the header "序" (2 places, raised to
        // the minimum 2) and a widest cell "12345" (5 places) give 5 × 7 + 18 = 53.
        Lv_Data.setColWidth(col, std::min(widest * 7 + 18, 320));
    }
}

QString TFrm_JCXX::selectedKey() const {
    const int row = Lv_Data.row();
    // The key is read from the key column of the selected row even when that column is hidden. It
    // is empty without a selection.
    return row < 0 ? QString() : Lv_Data.cell(config_->keyPos, row).trimmed();
}

void TFrm_JCXX::openEditor(const QString& editor, const QString& mode, const QString& key,
                           int keyLength) {
    // The key column is always BH. The opener's access level goes through to the editor.
    openWindow(editor, {{"Mode", mode},
                        {"KeyColumn", "BH"},
                        {"KeyValue", key},
                        {"KeyLength", keyLength},
                        {"KeyReadOnly", config_->keyReadOnly},
                        {"AccessLevel", AccessLevel}});
}

void TFrm_JCXX::Btn_AddClick() {
    if (!canModify()) return;
    // With an empty add editor, Add only reloads the list.
    if (!config_->addEditor.isEmpty())
        openEditor(config_->addEditor, "ADD", QString(), config_->addKeyLength);
    Reload();
}

void TFrm_JCXX::Btn_ModifyClick() {
    // A double-click also comes here, so a click on no row must be caught.
    if (Lv_Data.row() < 0) {
        message(QStringLiteral("请在表格中点击选择要修改的行"));
        return;
    }
    if (!canModify()) return;
    openEditor(config_->modifyEditor, "MODIFY", selectedKey(), config_->modifyKeyLength);
    Reload();
}

void TFrm_JCXX::Btn_DeleteClick() {
    if (!canDelete()) return;
    const QString key = selectedKey();
    // These checks come before the confirmation: a list that never deletes refuses first, then the
    // protected key. A protectedKey of 0 means no key is protected.
    if (!config_->noDeleteText.isEmpty()) {
        message(config_->noDeleteText, QStringLiteral("提醒"), Icon::Warning);
        return;
    }
    if (config_->protectedKey != 0 && key.toLongLong() == config_->protectedKey) {
        message(config_->protectedText, QStringLiteral("提醒"), Icon::Warning);
        return;
    }
    if (!askYesNo(QStringLiteral("要删除选中的行吗？"), QStringLiteral("提示"), Icon::Warning))
        return;
    deleteRow(key);
    Reload();
}

void TFrm_JCXX::deleteRow(const QString& key) {
    // A key that is not a number becomes 0.
    const qint64 bh = key.toLongLong();
    // A delete function replaces deleteSql completely. Its exception text is shown as a warning,
    // and the row stays.
    if (config_->deleteWith) {
        try {
            config_->deleteWith(dm(), bh);
        } catch (const std::exception& e) {
            message(errorMessage(e), QStringLiteral("提醒"), Icon::Warning);
        }
        return;
    }
    Binds binds;
    // One bind per "?", each the key. A statement with two "?" gets the key twice.
    for (int i = config_->deleteSql.count('?'); i > 0; --i) binds << bh;
    try {
        Transaction t(dm());
        dm().exec(config_->deleteSql, binds);
        // No affected row means the guarded statement kept the row. The dependent rows in
        // alsoDelete are then left alone too.
        const bool kept = dm().affected() == 0;
        if (!kept)
            for (const QString& sql : config_->alsoDelete) dm().exec(sql, {bh});
        // The transaction is committed even when the row was kept, since nothing was changed.
        t.commit();
        // A guarded statement that kept the row says why, instead of looking like success.
        if (kept && !config_->keptText.isEmpty())
            message(config_->keptText, QStringLiteral("提醒"), Icon::Warning);
    } catch (const std::exception& e) {
        // An exception skips the commit, so neither the row nor its dependents are reported as
        // deleted.
        message(errorMessage(e), QStringLiteral("错误"), Icon::Error);
    }
}

void TFrm_JCXX::Lv_DataHeaderClick(int col) {
    // Column 0 (the running number) and columns past sortFields_ do not sort. List column col maps
    // to sortFields_[col-1].
    if (col <= 0 || col > sortFields_.size()) return;
    order_ = "Order by " + sortFields_[col - 1];
    // Repeated clicks on one column alternate: first ASC, then DESC, then ASC. A click on a
    // different column always starts with ASC.
    direction_ = col == lastSortCol_ && direction_ == QLatin1String("ASC") ? "DESC" : "ASC";
    lastSortCol_ = col;
    Reload();
}

}  // namespace wy
