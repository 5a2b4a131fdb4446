/*
 * Turns an engine's error text into an explanation a person can act on, while keeping the engine's
 * own words on the error. explainEngineError scans a fixed table of phrases. EngineError's
 * constructor uses it to choose what() and falls back to the raw text when nothing matches.
 * engineText() reads the raw text back from any exception.
 */
#include "db/EngineErrors.h"

#include <QList>

namespace wy {

namespace {

struct Explanation {
    QList<const char*> says;  // parts of the engine's text (SQLite and PostgreSQL)
    const char* explanation;
};

// Entries are tried in order and the first whose phrase matches wins, so a text holding phrases
// from two entries gets the earlier entry's explanation.
const Explanation kExplanations[] = {
    {{"database is locked", "database table is locked", "database schema is locked",
      "could not obtain lock", "lock timeout", "deadlock detected"},
     "数据正被其他工作站使用,等待已超时,这次操作没有保存。请稍后再试;如果一直如此,请检查是否有"
     "其他程序占用数据。"},
    {{"database or disk is full", "No space left on device", "could not extend file"},
     "磁盘空间已满,这次操作没有保存。请清理数据文件所在磁盘的空间后再试。"},
    {{"value too long", "string data, right truncated"},
     "输入的内容超过了栏位允许的长度,这次操作没有保存。请缩短内容后再试。"},
    {{"attempt to write a readonly database", "read-only transaction", "permission denied"},
     "数据是只读的,这次操作没有保存。请检查数据文件及其所在文件夹是否允许写入。"},
    {{"disk I/O error"}, "读写数据文件时出错,这次操作没有保存。请检查磁盘或网络连接后再试。"},
    {{"database disk image is malformed", "file is not a database"},
     "数据文件已经损坏。请在\"备份与恢复\"中检查数据,并从最近的备份恢复。"},
    {{"UNIQUE constraint failed", "duplicate key value"},
     "要保存的编号已经存在,这次操作没有保存。请换一个编号后再试。"},
    {{"NOT NULL constraint failed", "violates not-null constraint"},
     "有必须填写的内容没有填写,这次操作没有保存。请补充后再试。"},
    {{"server closed the connection", "no connection to the server", "could not connect to server",
      "terminating connection"},
     "与数据库服务器的连接已经断开,这次操作没有保存。请检查网络后重新登录。"},
};

}  // namespace

// A match is a case-insensitive substring test, so "Database Is Locked (5)" still finds the first
// entry; text matching no phrase returns an empty string.
QString explainEngineError(const QString& engineText) {
    for (const Explanation& e : kExplanations)
        for (const char* said : e.says)
            if (engineText.contains(QLatin1String(said), Qt::CaseInsensitive))
                return QString::fromUtf8(e.explanation);
    return {};
}

EngineError::EngineError(const QString& engineText)
    : DbError([&] {
          const QString explained = explainEngineError(engineText);
          return (explained.isEmpty() ? engineText : explained).toStdString();
      }()),
      engineText_(engineText) {}

EngineError::EngineError(const QString& engineText, const QString& explanation)
    : DbError(explanation.toStdString()), engineText_(engineText) {}

QString engineText(const std::exception& e) {
    // The dynamic_cast also accepts MissingTableError and other subclasses, returning what the
    // engine said rather than the explanation.
    if (auto* engine = dynamic_cast<const EngineError*>(&e)) return engine->engineText();
    return QString::fromUtf8(e.what());
}

}  // namespace wy
