#pragma once
#include "core/Window.h"

namespace wy {

// Backup and restore of the whole data: the backup is a checked copy of the data into a file
// readable by its owner only; the restore shows what a backup holds, asks, and replaces the data
// with it in one step. "检查数据" runs the database's integrity check.
class TFrm_1_bak : public Window {
    Q_OBJECT
public:
    explicit TFrm_1_bak(Context& ctx);

    Control& Lb_Title;
    Control& rb_bf;
    Control& rb_hf;
    Control& lbPath;
    Control& edtPath;
    Control& btnBrowse;
    Control& lbNote;
    Control& Btn_Check;
    Control& Btn_Save;
    Control& Btn_Close;

    void OperationChange();
    void btnBrowseClick();
    void Btn_SaveClick();
    void Btn_CheckClick();

private:
    bool restoring() const { return rb_hf.checked(); }
    // A dated file in the folder this operator backed up to last; empty before his first.
    QString proposedBackupFile();
    void backup(const QString& file);
    void restore(const QString& file);
};

}  // namespace wy
