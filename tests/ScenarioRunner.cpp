/*
 * Loads scenario scripts and plays them against the program. loadScenarios splits a .scn file into
 * named scenarios of numbered lines and inlines shared fixtures. runScenario plays one scenario
 * through a fresh Runner with its own TestShell, a lazily created TestDb and a temporary folder.
 * Each line is one step that drives a control, sets up the database or clock, or checks an
 * expectation, played through the real views or straight on the window logic. A modal window
 * consumes the following lines until it closes, and a failure ends the scenario with its text and
 * line.
 */
#include "tests/ScenarioRunner.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include "app/StartUp.h"
#include "core/GridCells.h"
#include "tests/TestDb.h"
#include "tests/TestShell.h"
#include "tests/ViewDriver.h"

namespace wy::test {

namespace {

// Splits on whitespace. A token that starts with a double quote runs to the next unescaped quote
// and may hold spaces. \n, \r and \t become control characters and any other escaped character is
// kept as is, so set Edt "a b\"c" gives set, Edt and a b"c. A quote inside a bare word is an
// ordinary character.
QStringList tokenize(const QString& line, int lineNo) {
    QStringList out;
    int i = 0;
    while (i < line.size()) {
        if (line[i].isSpace()) {
            ++i;
            continue;
        }
        QString tok;
        if (line[i] == '"') {
            ++i;
            while (i < line.size() && line[i] != '"') {
                if (line[i] == '\\' && i + 1 < line.size()) {
                    QChar n = line[i + 1];
                    tok += n == 'n'   ? QChar('\n')
                           : n == 'r' ? QChar('\r')
                           : n == 't' ? QChar('\t')
                                      : n;
                    i += 2;
                    continue;
                }
                tok += line[i++];
            }
            if (i >= line.size())
                throw ScenarioFailure{QString("unclosed quote on line %1").arg(lineNo)};
            ++i;
            out << tok;
            continue;
        }
        while (i < line.size() && !line[i].isSpace()) tok += line[i++];
        out << tok;
    }
    return out;
}

class Runner {
public:
    Runner(const Scenario& s, bool realViews, bool onServer) : scenario_(s), shell_(realViews) {
        onServer_ = onServer;
    }

    ScenarioResult run() {
        ScenarioResult result{scenario_.name, scenario_.file, scenario_.firstLine, {}};
        try {
            try {
                while (next_ < scenario_.lines.size()) step();
            } catch (const ScriptEnded&) {
            }
            // Every answer queued by an answer step must be asked for and every shown message
            // matched by expect, so a dialog that never appears or an unexpected message fails the
            // run.
            if (!shell_.answers.empty())
                fail("answers never asked for: " +
                     QStringList(shell_.answers.begin(), shell_.answers.end()).join(", "));
            if (!shell_.messages.empty())
                fail("message not expected: " + shell_.messages.front().text);
        } catch (const ScenarioFailure& f) {
            result.line = line_;
            result.failure = f.text;
        } catch (const std::exception& e) {
            result.line = line_;
            result.failure = QString("error: ") + e.what();
        }
        return result;
    }

private:
    [[noreturn]] void fail(const QString& text) { throw ScenarioFailure{text}; }

    // The database is built when a step first needs it, which is why the database step must come
    // first. now reads clock_ through this, so a later clock step still moves the program's time.
    // Setting play makes each modal window the shell shows consume script lines until it closes.
    void ensureDb() {
        if (db_) return;
        db_ = std::make_unique<TestDb>(demo_, onServer_);
        ctx_ = std::make_unique<Context>(Context{db_->dm(), shell_, {}});
        ctx_->now = [this] { return clock_; };
        shell_.play = [this](Window& w) { playUntilClosed(w); };
    }

    void playUntilClosed(Window& w) {
        while (!w.isClosed()) {
            // Running out of lines with a window still open ends the scenario through ScriptEnded,
            // unwinding every nested modal window.
            if (next_ >= scenario_.lines.size()) throw ScriptEnded{};
            step();
        }
    }

    Window& top() {
        Window* w = shell_.top();
        if (!w) fail("no window is open");
        return *w;
    }

    Control& ctrl(const QString& name) {
        Control* c = top().find(name);
        if (!c) fail(top().className() + " has no control " + name);
        return *c;
    }

    // The real view of the window, when the scenario plays through the real views.
    bool real() const { return shell_.realViews() && !onLogic_; }
    ViewDriver view(Control& c) { return ViewDriver(c, shell_.viewOf(*c.owner())); }

    // Refuses events a person could not cause on a hidden or disabled control before the owner
    // window's handler runs.
    void fireOn(Control& c, Event e, EventArgs args = {}) {
        if (!c.visible()) fail(c.name() + " is hidden");
        if (!c.enabled()) fail(c.name() + " is disabled");
        c.owner()->fire(c.name(), e, args);
    }

    static bool clickable(const Control& c) {
        return c.kind() == ControlKind::Button || c.kind() == ControlKind::MenuItem ||
               c.kind() == ControlKind::Check || c.kind() == ControlKind::Radio;
    }

    void need(const QStringList& t, int n) {
        if (t.size() < n) fail("too few words for " + t.value(0));
    }

    // prop is the text after the control name, split at dots for its arguments. Grid.cell.2.3
    // reads c.cell(2,3) and Lst.item.0 the first item, while a bare control name or value reads
    // the value. Booleans read as true or false and lists are joined with |.
    QString property(Control& c, const QString& prop) {
        const QStringList p = prop.split('.');
        const QString key = p[0].toLower();
        auto b = [](bool v) { return QString(v ? "true" : "false"); };
        if (key.isEmpty() || key == "value") return c.value();
        if (key == "text") return c.text();
        if (key == "caption") return c.caption();
        if (key == "enabled") return b(c.enabled());
        if (key == "visible") return b(c.visible());
        if (key == "readonly") return b(c.readOnly());
        if (key == "checked") return b(c.checked());
        if (key == "itemindex") return QString::number(c.itemIndex());
        if (key == "items") return c.items().join('|');
        if (key == "item") return c.item(p.value(1).toInt());
        if (key == "rowcount") return QString::number(c.rowCount());
        if (key == "colcount") return QString::number(c.colCount());
        if (key == "row") return QString::number(c.row());
        if (key == "col") return QString::number(c.col());
        if (key == "cell") return c.cell(p.value(1).toInt(), p.value(2).toInt());
        if (key == "cells") {
            const int row = p.value(1).toInt();
            // A row outside the list gives empty text rather than an error.
            return row >= 0 && row < c.rowCount() ? c.rowCells(row).join('|') : QString();
        }
        if (key == "rowchecked") return b(c.rowChecked(p.value(1).toInt()));
        if (key == "colwidth") return QString::number(c.colWidth(p.value(1).toInt()));
        if (key == "hint") return c.hint();
        if (key == "tag") return QString::number(c.tag());
        if (key == "maxlength") return QString::number(c.maxLength());
        if (key == "focus") return b(c.owner()->focused() == &c);
        if (key == "headers") return c.headers().join('|');
        if (key == "fixedcols") return QString::number(c.fixedCols());
        if (key == "line") return c.text().split('\n').value(p.value(1).toInt());
        fail("unknown property " + prop);
    }

    // Rows are joined with | and their raw cells with commas, so a two-row result reads like
    // 1,a|2,b.
    QString sqlResult(const QString& sql) {
        QStringList rows;
        for (const Row& r : ctx_->dm.rows(sql)) {
            QStringList cells;
            for (int i = 0; i < r.size(); ++i) cells << r.raw(i);
            rows << cells.join(',');
        }
        return rows.join('|');
    }

    void expectEqual(const QString& what, const QString& actual, const QString& wanted) {
        if (actual != wanted) fail(what + ": got \"" + actual + "\", expected \"" + wanted + "\"");
    }

    void expect(const QStringList& t) {
        need(t, 2);
        const QString what = t[1];
        // Messages are matched in the order shown, each consumed by one expect; the caption is
        // checked only when given as the fourth and fifth words.
        if (what == "message") {
            need(t, 3);
            if (shell_.messages.empty()) fail("no message was shown; expected \"" + t[2] + "\"");
            ShownMessage m = shell_.messages.front();
            shell_.messages.pop_front();
            expectEqual("message", m.text, t[2]);
            if (t.size() >= 5 && t[3] == "caption") expectEqual("caption", m.caption, t[4]);
            return;
        }
        if (what == "no") {
            need(t, 3);
            if (t[2] == "message") {
                if (!shell_.messages.empty())
                    fail("message shown: " + shell_.messages.front().text);
            } else if (t[2] == "window") {
                if (shell_.top()) fail("window still open: " + shell_.top()->className());
            } else {
                fail("expect no what?");
            }
            return;
        }
        if (what == "window") {
            need(t, 3);
            expectEqual("window", shell_.top() ? shell_.top()->className() : "(none)", t[2]);
            return;
        }
        if (what == "sql") {
            need(t, 4);
            // An expect sql may come before any other database step, so the database is created
            // here too.
            ensureDb();
            expectEqual(t[2], sqlResult(t[2]), t[3]);
            return;
        }
        if (what == "url") {
            need(t, 3);
            if (!shell_.urls.contains(t[2]))
                fail("not opened: " + t[2] + " (opened: " + shell_.urls.join(", ") + ")");
            return;
        }
        if (what == "restarted") {
            if (!shell_.restartCalled) fail("the program did not restart");
            return;
        }
        if (what == "quit") {
            if (!shell_.quitCalled) fail("the program did not end");
            return;
        }
        if (what == "progress") {
            need(t, 3);
            // Passes when any progress shown so far had that title.
            for (const auto& [title, maximum] : shell_.progressShown)
                if (title == t[2]) return;
            fail("no progress was shown: " + t[2]);
        }
        if (what == "printed") {
            need(t, 3);
            if (shell_.printed.empty()) fail("nothing was printed");
            // Only the last printed job is searched, and only for a substring of its HTML.
            if (!shell_.printed.back().html.contains(t[2]))
                fail("the printed layout lacks " + t[2]);
            return;
        }
        need(t, 3);
        // Any other word is a control check: Edt_FH.text gives control Edt_FH and property text,
        // and Grid.cell.1.2 gives Grid and cell.1.2.
        const QString name = what.section('.', 0, 0);
        const QString prop = what.section('.', 1);
        expectEqual(what, property(ctrl(name), prop), t[2]);
    }

    // `fail insert|update|delete on TABLE [when COLUMN = VALUE] with "message"`: every such
    // write on the table fails from now on with that message, as a full disk or a lost server
    // would make it fail; the engine's own way of refusing a write is the runner's concern.
    void failWrites(const QStringList& t) {
        const QString usage =
            "expected: fail insert|update|delete on TABLE [when COLUMN = VALUE] with \"message\"";
        const QString op = t.value(1).toUpper();
        if (!QStringList{"INSERT", "UPDATE", "DELETE"}.contains(op) || t.value(2) != "on")
            fail(usage);
        const QString table = t.value(3);
        QString condition;
        int at = 4;
        if (t.value(at) == "when") {
            if (t.value(at + 2) != "=") fail(usage);
            // VALUE is an SQL literal as written: 6 or '坏名'.
            condition = QString("%1.%2 = %3")
                            .arg(op == "DELETE" ? "OLD" : "NEW", t.value(at + 1), t.value(at + 3));
            at += 4;
        }
        if (t.value(at) != "with" || t.size() != at + 2) fail(usage);
        // The message becomes an SQL string literal with each single quote doubled.
        const QString text = "'" + QString(t[at + 1]).replace("'", "''") + "'";
        // Each call gets a new numbered name, so several failing writes, even on one table, stay
        // active together.
        const QString name = QString("wy_fail_%1").arg(++failingWrites_);
        TDm& dm = ctx_->dm;
        // On PostgreSQL the trigger calls a function that raises the message.
        if (dm.engine() == TDm::Engine::PostgreSQL) {
            dm.exec(QString("CREATE FUNCTION %1() RETURNS trigger LANGUAGE plpgsql AS $f$ BEGIN "
                            "RAISE EXCEPTION '%', %2; END $f$")
                        .arg(name, text));
            dm.exec(
                QString("CREATE TRIGGER %1 BEFORE %2 ON %3 FOR EACH ROW %4 EXECUTE FUNCTION %1()")
                    .arg(name, op, table,
                         condition.isEmpty() ? QString() : "WHEN (" + condition + ")"));
            return;
        }
        // A trigger on a connection's scratch table must be one of that connection's own.
        const bool scratch = dm.exists(
            "SELECT 1 FROM sqlite_temp_master WHERE type='table' AND lower(name)=lower(?)",
            {table});
        // SQLite aborts the write with the message before it takes place.
        dm.exec(QString("CREATE %1TRIGGER %2 BEFORE %3 ON %4 %5 BEGIN SELECT RAISE(ABORT, %6); END")
                    .arg(scratch ? "TEMP " : "", name, op, table,
                         condition.isEmpty() ? QString() : "WHEN " + condition, text));
    }

    void step() {
        const auto& [lineNo, text] = scenario_.lines[next_++];
        line_ = lineNo;
        QStringList t = tokenize(text, lineNo);
        if (t.isEmpty()) return;
        // $TMP in any word becomes this run's temporary folder, so files written by file steps are
        // kept per run.
        t.replaceInStrings("$TMP", files_.path());
        // A step no person can take on the screen (a disabled list, a hidden column's header)
        // still checks the logic's answer: it is played on the window logic in both runs.
        onLogic_ = t[0] == "logic";
        // onLogic_ holds for this step only, and real() reads it.
        if (onLogic_) t.removeFirst();
        if (t.isEmpty()) fail("logic what?");
        const QString cmd = t[0];
        // The database, clock and engine steps are handled before the database exists; every later
        // step creates it if needed.
        if (cmd == "database") {
            need(t, 2);
            if (db_) fail("'database' must come before anything that uses the database");
            demo_ = t[1] == "demo";
            return;
        }
        if (cmd == "clock") {
            need(t, 2);
            clock_ = QDateTime::fromString(t[1], "yyyy-MM-dd HH:mm:ss");
            if (!clock_.isValid()) fail("bad clock " + t[1]);
            return;
        }
        if (cmd == "engine") {
            // `engine sqlite|server`: what follows plays on that engine only (a backup file's
            // format, a check only the embedded file has).
            need(t, 2);
            if (t[1] != "sqlite" && t[1] != "server") fail("expected: engine sqlite|server");
            // On the other engine the rest of the scenario is skipped as if the script had ended.
            if ((t[1] == "server") != onServer_) throw ScriptEnded{};
            return;
        }
        ensureDb();
        if (cmd == "sql") {
            need(t, 2);
            ctx_->dm.exec(t[1]);
        } else if (cmd == "login") {
            need(t, 2);
            Row r = ctx_->dm.first("Select YHBH,YHXM,YHMM From Tb_SYS_GLY Where YHBH=?", {t[1]});
            // An unknown operator id gives a null first column and fails the step.
            if (r.isNull(0)) fail("no operator " + t[1]);
            // The login times come from the scenario clock and the access level starts at 0; a
            // level step changes it afterwards.
            ctx_->login = LoginContext{r.text(0),       r.text(1),       r.raw(2), ctx_->today(),
                                       ctx_->timeNow(), ctx_->timeNow(), 0};
        } else if (cmd == "level") {
            need(t, 2);
            ctx_->login.AccessLevel = t[1].toLongLong();
        } else if (cmd == "start") {
            runProgram(*ctx_);
        } else if (cmd == "open") {
            need(t, 2);
            auto w = createWindow(t[1], *ctx_);
            if (!w) fail("no window " + t[1]);
            Params params;
            // Each further word is name=value, and only the first = splits, so a value may contain
            // more.
            for (int i = 2; i < t.size(); ++i)
                params[t[i].section('=', 0, 0)] = t[i].section('=', 1);
            w->setParams(params);
            shell_.showModal(*w);
        } else if (cmd == "set") {
            need(t, 3);
            Control& c = ctrl(t[1]);
            // A value a person could not type in fails the step rather than being set by force.
            if (!c.enabled() || c.readOnly()) fail(c.name() + " cannot be edited");
            if (real())
                view(c).set(t[2]);
            else
                c.owner()->userSet(c, t[2]);
        } else if (cmd == "cell") {
            need(t, 5);
            Control& c = ctrl(t[1]);
            // The step gives the column before the row, while setCurrent takes the row first.
            int col = t[2].toInt(), row = t[3].toInt();
            if (real()) {
                view(c).cell(col, row, t[4]);
                return;
            }
            c.setCurrent(row, col);
            c.setCell(col, row, t[4]);
            c.owner()->fire(c.name(), Event::Change, {row, col});
        } else if (cmd == "click" || cmd == "menu") {
            need(t, 2);
            Control& c = ctrl(t[1]);
            // Only buttons, menu items, check boxes and radio buttons are clicked on the real
            // view; other controls get the Click event on the logic even in a real run.
            if (real() && clickable(c))
                view(c).click();
            else
                fireOn(c, Event::Click);
        } else if (cmd == "enter") {
            need(t, 2);
            Control& c = ctrl(t[1]);
            if (!c.visible()) fail(c.name() + " is hidden");
            if (!c.enabled()) fail(c.name() + " is disabled");
            if (real())
                view(c).enter();
            else
                c.owner()->pressEnter(c);
        } else if (cmd == "select" || cmd == "dblclick") {
            need(t, 2);
            Control& c = ctrl(t[1]);
            if (real()) {
                view(c).select(t.size() >= 3 ? t[2].toInt() : -1, t.size() >= 4 ? t[3].toInt() : -1,
                               cmd == "dblclick");
                return;
            }
            // Without a row, only the current selection is clicked or double-clicked. A missing
            // column keeps the current one, or 0 when there is none.
            if (t.size() >= 3) {
                int row = t[2].toInt(), col = t.size() >= 4 ? t[3].toInt() : std::max(c.col(), 0);
                c.setCurrent(row, col);
                fireOn(c, Event::Select, {row, col});
            }
            if (cmd == "dblclick")
                fireOn(c, Event::DblClick, {c.row(), c.col()});
            else
                c.owner()->fire(c.name(), Event::Click, {c.row(), c.col()});
        } else if (cmd == "type") {
            need(t, 3);
            Control& c = ctrl(t[1]);
            // Types into the current cell, which cellEditable must allow; the check runs in both
            // kinds of run.
            if (!cellEditable(c, c.row(), c.col()))
                fail(QString("%1: cell %2,%3 cannot be edited")
                         .arg(c.name())
                         .arg(c.col())
                         .arg(c.row()));
            if (real()) {
                view(c).type(t[2]);
                return;
            }
            c.setCell(c.col(), c.row(), t[2]);
            c.owner()->fire(c.name(), Event::Change, {c.row(), c.col()});
        } else if (cmd == "key") {
            need(t, 3);
            Control& c = ctrl(t[1]);
            if (t[2] == "space") {
                if (real()) {
                    view(c).key(Qt::Key_Space);
                    return;
                }
                // The current row of a list with check boxes is ticked or unticked.
                if (!c.checkBoxes() || c.row() < 0) return;
                c.setRowChecked(c.row(), !c.rowChecked(c.row()));
                fireOn(c, Event::Check, {c.row(), -1});
                return;
            }
            if (t[2] != "tab" && t[2] != "enter") fail("key tab|enter|space");
            if (real()) {
                view(c).key(t[2] == "tab" ? Qt::Key_Tab : Qt::Key_Return);
                return;
            }
            // Tab and enter move to the next editable cell; a row below 0 means there is none and
            // the current cell stays.
            const auto [row, col] = nextEditableCell(c, c.row(), c.col());
            if (row >= 0) {
                c.setCurrent(row, col);
                c.owner()->fire(c.name(), Event::Select, {row, col});
            }
        } else if (cmd == "check") {
            need(t, 4);
            Control& c = ctrl(t[1]);
            int row = t[2].toInt();
            if (real()) {
                view(c).check(row, t[3] == "true");
                return;
            }
            c.setRowChecked(row, t[3] == "true");
            fireOn(c, Event::Check, {row, -1});
        } else if (cmd == "header") {
            need(t, 3);
            if (real())
                view(ctrl(t[1])).header(t[2].toInt());
            else
                fireOn(ctrl(t[1]), Event::HeaderClick, {-1, t[2].toInt()});
        } else if (cmd == "page") {
            need(t, 3);
            Control& c = ctrl(t[1]);
            if (real()) {
                view(c).page(t[2].toInt());
                return;
            }
            // The page index is set before Change fires, so the handler sees the new page.
            c.setItemIndex(t[2].toInt());
            fireOn(c, Event::Change);
        } else if (cmd == "close") {
            if (real())
                ViewDriver::closeView(shell_.viewOf(top()));
            else
                top().closeCommand();
        } else if (cmd == "cancel") {
            need(t, 4);
            if (t[1] != "job" || t[2] != "at") fail("expected: cancel job at N");
            shell_.cancelJobAt = t[3].toInt();
        } else if (cmd == "clipboard") {
            need(t, 2);
            shell_.clipboard = t[1];
        } else if (cmd == "answer") {
            need(t, 2);
            // Text and file answers carry their value after a colon, so answer file x.csv queues
            // file:x.csv; other answers are queued as the single word.
            if (t[1] == "text" || t[1] == "file") {
                need(t, 3);
                shell_.answers.push_back(t[1] + ":" + t[2]);
            } else {
                shell_.answers.push_back(t[1]);
            }
        } else if (cmd == "file") {
            need(t, 3);
            QFile f(t[1]);
            // The file is opened write-only, which replaces anything there, and the content is
            // written as UTF-8.
            if (!f.open(QIODevice::WriteOnly) || f.write(t[2].toUtf8()) < 0)
                fail("cannot write " + t[1]);
        } else if (cmd == "truncate") {
            need(t, 3);
            // Cuts the file to the given size in bytes.
            if (!QFile::resize(t[1], t[2].toLongLong())) fail("cannot truncate " + t[1]);
        } else if (cmd == "fail") {
            failWrites(t);
        } else if (cmd == "expect") {
            expect(t);
        } else {
            fail("unknown step " + cmd);
        }
    }

    const Scenario& scenario_;
    bool onLogic_ = false;
    // The index of the next line to play, shared by step and playUntilClosed so nested windows
    // advance through one script.
    size_t next_ = 0;
    // The line number of the step being played, reported on failure.
    int line_ = 0;
    bool demo_ = false;
    bool onServer_ = false;
    // Counts failing writes so each trigger gets its own name.
    int failingWrites_ = 0;
    // The fixed starting time for every run until a clock step changes it.
    QDateTime clock_ = QDateTime(QDate(2026, 12, 11), QTime(9, 30, 0));
    QTemporaryDir files_;  // "$TMP" in a step
    TestShell shell_;
    std::unique_ptr<TestDb> db_;
    std::unique_ptr<Context> ctx_;
};

}  // namespace

namespace {

// The lines of a fixture file shared by several scenarios (`include "fixtures/x.fix"`, relative
// to the scenario folder); they take the include line's number so a failure points there.
void appendFixture(Scenario& s, const QString& path, int includeLine, int depth) {
    QFile f(path);
    // A depth over 8 stops runaway or circular includes.
    if (depth > 8 || !f.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot include " + path.toStdString());
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QString trimmed = in.readLine().trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith('#')) continue;
        if (trimmed.startsWith("include ")) {
            // Nested include paths are also relative to the scenario folder, not to the including
            // fixture, and keep the outermost include line's number.
            appendFixture(s,
                          QDir(WY_SCENARIO_DIR).filePath(tokenize(trimmed, includeLine).value(1)),
                          includeLine, depth + 1);
            continue;
        }
        s.lines.emplace_back(includeLine, trimmed);
    }
}

}  // namespace

std::vector<Scenario> loadScenarios(const QString& file) {
    QFile f(file);
    // An unreadable file gives no scenarios.
    if (!f.open(QIODevice::ReadOnly)) return {};
    std::vector<Scenario> out;
    QTextStream in(&f);
    int lineNo = 0;
    while (!in.atEnd()) {
        QString line = in.readLine();
        ++lineNo;
        QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith('#')) continue;
        if (trimmed.startsWith("scenario ")) {
            QStringList t = tokenize(trimmed, lineNo);
            out.push_back({t.value(1), file, lineNo, {}});
            continue;
        }
        // Lines before any scenario line form one scenario named after the file, so sale.scn gives
        // sale.
        if (out.empty()) out.push_back({QFileInfo(file).baseName(), file, lineNo, {}});
        if (trimmed.startsWith("include ")) {
            appendFixture(out.back(),
                          QDir(WY_SCENARIO_DIR).filePath(tokenize(trimmed, lineNo).value(1)),
                          lineNo, 0);
            continue;
        }
        out.back().lines.emplace_back(lineNo, trimmed);
    }
    return out;
}

ScenarioResult runScenario(const Scenario& scenario, bool realViews, bool onServer) {
    // A fresh Runner per scenario, so no database, shell or window carries over from another one.
    return Runner(scenario, realViews, onServer).run();
}

QStringList scenarioFiles() {
    QStringList files;
    // One folder per subsystem; shared fixtures (*.fix) are only included, never played alone.
    QDirIterator it(WY_SCENARIO_DIR, {"*.scn"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) files << it.next();
    // Sorted so the run order does not depend on the directory listing.
    files.sort();
    return files;
}

}  // namespace wy::test
