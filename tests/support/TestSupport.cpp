/*
 * Supplies tests with scripted dialogs, throw-away Firebird databases, row dumps, damaged import
 * files, PDF readers and a file size limit. A database test copies a template, built once under a
 * lock, and works on the copy through its own connection. The damaged-file check ties several
 * helpers together: it derives bad variants from one good line, runs the import on each and
 * compares dumps of the user tables from before and after. The prompt, root folder and size limit
 * objects change state of the whole process while they live, so objects of one kind must not
 * overlap out of order.
 */
#include "TestSupport.h"

#include "platform/AnsiText.h"
#include "platform/CsvReader.h"
#include "platform/Errors.h"

#include <csignal>
#include <sys/resource.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>
#include <QRegularExpression>
#include <QSqlRecord>
#include <atomic>
#include <gtest/gtest.h>
#include <map>
#include <mutex>

namespace testing_support {

ScriptedPrompt::ScriptedPrompt()
{
    platform::setPromptService(this);
}

// Sets the service to null, not to the one found at construction: after a prompt nested in another
// ends, the outer one is no longer installed.
ScriptedPrompt::~ScriptedPrompt()
{
    platform::setPromptService(nullptr);
}

// Takes in every kind of entry in the order shown; an input box gives its label.
QStringList ScriptedPrompt::texts() const
{
    QStringList result;
    for (const Entry &e : m_entries)
        result << e.text;
    return result;
}

void ScriptedPrompt::message(const QString &caption, const QString &text, platform::PromptIcon icon)
{
    m_entries.push_back({Entry::Message, caption, text, icon, false});
}

// The entry is recorded before the queue is looked at, so an unexpected question still shows in
// texts(). ADD_FAILURE marks the test as failed without leaving it, and the code under test goes
// on with No.
bool ScriptedPrompt::question(const QString &caption, const QString &text, bool defaultYes, platform::PromptIcon icon)
{
    m_entries.push_back({Entry::Question, caption, text, icon, defaultYes});
    if (m_answers.empty()) {
        ADD_FAILURE() << "unexpected question: " << text.toStdString();
        return false;
    }
    const bool yes = m_answers.front();
    m_answers.pop_front();
    return yes;
}

// value is written only when a text was queued. A queued nullopt cancels and leaves the caller's
// value as it was; an empty queue does the same but also fails the test.
bool ScriptedPrompt::input(const QString &caption, const QString &label, QString &value)
{
    m_entries.push_back({Entry::Input, caption, label, platform::PromptIcon::None, false});
    if (m_inputs.empty()) {
        ADD_FAILURE() << "unexpected input box: " << label.toStdString();
        return false;
    }
    const std::optional<QString> typed = m_inputs.front();
    m_inputs.pop_front();
    if (typed)
        value = *typed;
    return typed.has_value();
}

// The queued button is returned without being compared with the standard ones offered, so the test
// must queue one that the dialog has. The captions are kept even when the queue is empty.
platform::PromptButton ScriptedPrompt::buttons(const QString &text, platform::PromptIcon icon,
                                              const std::vector<platform::PromptButton> &, const QStringList &captions)
{
    m_entries.push_back({Entry::Buttons, QString(), text, icon, false});
    m_lastCaptions = captions;
    if (m_buttons.empty()) {
        ADD_FAILURE() << "unexpected dialog: " << text.toStdString();
        return platform::PromptButton::Cancel;
    }
    const platform::PromptButton b = m_buttons.front();
    m_buttons.pop_front();
    return b;
}

namespace {

// Built once per content and set of scripts, shared by every test program of
// the build: the file name carries the scripts' digest, so a changed script
// gives a new template. A lock serialises the test programs that start
// together; the file is built under a temporary name and renamed into place,
// so a template that exists is complete.
QString templateDatabase(schema::Content content)
{
    // The mutex guards the map between threads of this program; the lock file further down does
    // the same for the template between programs.
    static std::mutex mutex;
    static std::map<schema::Content, QString> known;
    const std::lock_guard<std::mutex> guard(mutex);
    // A remembered path counts only while its file exists. If the templates folder is emptied
    // during a run, the next call builds the template again.
    auto found = known.find(content);
    if (found != known.end() && QFileInfo::exists(found->second))
        return found->second;

    const QString folder = QStringLiteral(VARNEO_TEMPLATES_DIR);
    if (!QDir().mkpath(folder))
        throw FileError(QStringLiteral("Cannot create %1").arg(folder));
    const QString kind = content == schema::Content::Structure ? QStringLiteral("structure") : QStringLiteral("demo");
    const QString base = QStringLiteral("%1/%2-%3").arg(folder, kind,
                                                         QString::fromLatin1(schema::digest(schema::scripts(content))));
    const QString path = base + QStringLiteral(".FDB");
    if (!QFileInfo::exists(path)) {
        QLockFile lock(base + QStringLiteral(".lock"));
        // A build on a busy machine may take long: only a dead holder's lock is stale.
        lock.setStaleLockTime(0);
        if (!lock.lock())
            throw FileError(QStringLiteral("Cannot lock %1").arg(lock.fileName()));
        // Looked at again under the lock, since another program may have finished the template
        // while this one waited for it.
        if (!QFileInfo::exists(path)) {
            // The process id keeps this name apart from other programs' files, and the first
            // remove clears what an earlier process with the same id may have left. It sits in the
            // template's own folder, so the rename stays within one file system.
            const QString building = QStringLiteral("%1.%2.FDB").arg(base).arg(QCoreApplication::applicationPid());
            QFile::remove(building);
            // The Database object lives only inside this block, so it is gone before the file is
            // renamed, or removed after an exception.
            try {
                // A test's copy needs no durability.
                platform::Database db(QStringLiteral("template-%1").arg(kind));
                schema::createDatabase(db, building, content, {}, schema::ForcedWrites::Off);
            } catch (...) {
                QFile::remove(building);
                throw;
            }
            if (!QFile::rename(building, path)) {
                QFile::remove(building);
                throw FileError(QStringLiteral("Cannot rename %1 to %2").arg(building, path));
            }
        }
    }
    known[content] = path;
    return path;
}

}

// Members are destroyed in reverse order of declaration: the connection goes first, then the
// temporary folder with its file. Keep m_dir declared before m_db.
TempDatabase::TempDatabase(schema::Content content)
{
    static std::atomic<int> counter{0};
    m_path = m_dir.filePath(QStringLiteral("TESTE.FDB"));
    const QString source = templateDatabase(content);
    if (!QFile::copy(source, m_path))
        throw FileError(QStringLiteral("Cannot copy %1 to %2").arg(source, m_path));
    // The copy is the test's own, writable whatever the template's mode.
    QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
    platform::ConnectionSettings settings;
    settings.database = m_path;
    settings.userName = QStringLiteral("SYSDBA");
    // The counter gives each object a connection name of its own, test1, test2 and so on, so one
    // test can hold several databases; being atomic, it does so across threads too.
    m_db = std::make_unique<platform::Database>(QStringLiteral("test%1").arg(++counter));
    m_db->configure(settings);
}

TempRoot::TempRoot()
{
    // qgetenv gives an empty array both for an unset variable and for an empty one. The flag tells
    // them apart, so the destructor knows whether to restore or to unset.
    m_hadPrevious = qEnvironmentVariableIsSet("VARNEO_ROOT");
    m_previous = qgetenv("VARNEO_ROOT");
    qputenv("VARNEO_ROOT", m_dir.path().toLocal8Bit());
}

TempRoot::~TempRoot()
{
    if (m_hadPrevious)
        qputenv("VARNEO_ROOT", m_previous);
    else
        qunsetenv("VARNEO_ROOT");
}

// An existing file is replaced. A failed write fails the test but the path is still returned, and
// the file is closed by the time the caller gets it.
QString TempRoot::write(const QString &relative, const QByteArray &bytes) const
{
    const QString path = m_dir.filePath(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        ADD_FAILURE() << "cannot write " << path.toStdString();
    return path;
}

void ExecutaTeste(platform::Database &db, const QString &sql, const platform::Params &params)
{
    db.exec(sql, params);
    // Matches only a statement that begins with DELETE FROM and an unquoted name: "delete from
    // PROGRAMAS where ..." captures PROGRAMAS. Anything else runs without the scan.
    static const QRegularExpression apaga(QStringLiteral("^\\s*DELETE\\s+FROM\\s+(\\w+)"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = apaga.match(sql);
    if (m.hasMatch())
        db.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + m.captured(1));
}

void CadastraEstrutura(platform::Database &db, const EstruturaTeste &e)
{
    const auto cada = [&](const QStringList &codigos, const char *sql) {
        for (const QString &c : codigos) {
            platform::Params p{{QStringLiteral("C"), c}};
            // The list is recognised by its address, not its contents, so the call must pass
            // e.unidades itself and no copy. For "0201" this binds C = 0201, O = 02 and U = 01.
            if (&codigos == &e.unidades)
                p = {{QStringLiteral("C"), c}, {QStringLiteral("O"), c.left(2)}, {QStringLiteral("U"), c.mid(2)}};
            db.exec(QString::fromLatin1(sql), p);
        }
    };
    // RDB$DATABASE holds exactly one row, so the SELECT yields one row to insert, or none when the
    // code exists. The casts give each parameter a type, which Firebird cannot infer for one
    // standing alone in a select list.
    cada(e.funcoes, "INSERT INTO FUNCOES (FUNCODIGO, FUNNOME) SELECT CAST(:C AS CHAR(2)), "
                    "'FUNCAO ' || CAST(:C AS VARCHAR(2)) FROM RDB$DATABASE "
                    "WHERE NOT EXISTS (SELECT 1 FROM FUNCOES WHERE FUNCODIGO = CAST(:C AS CHAR(2)))");
    cada(e.subfuncoes, "INSERT INTO SUBFUNCOES (SUBCODIGO, SUBNOME) SELECT CAST(:C AS CHAR(3)), "
                       "'SUBFUNCAO ' || CAST(:C AS VARCHAR(3)) FROM RDB$DATABASE "
                       "WHERE NOT EXISTS (SELECT 1 FROM SUBFUNCOES WHERE SUBCODIGO = CAST(:C AS CHAR(3)))");
    cada(e.unidades, "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDNOME) "
                     "SELECT CAST(:O AS VARCHAR(2)), CAST(:U AS VARCHAR(2)), CAST(:C AS VARCHAR(4)), "
                     "'UNIDADE ' || CAST(:C AS VARCHAR(4)) FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM "
                     "UNIDADEORCAMENTARIA WHERE UNDCODORGAO = CAST(:O AS VARCHAR(2)) AND UNDCODIGO = "
                     "CAST(:U AS VARCHAR(2)))");
    cada(e.programas, "INSERT INTO PROGRAMAS (PROCODIGO, PRONOME) SELECT CAST(:C AS VARCHAR(4)), "
                      "'PROGRAMA ' || CAST(:C AS VARCHAR(4)) FROM RDB$DATABASE "
                      "WHERE NOT EXISTS (SELECT 1 FROM PROGRAMAS WHERE PROCODIGO = CAST(:C AS VARCHAR(4)))");
}

// Values are taken by position and a null gets no mark of its own; use linhasTextoConsulta where a
// null must be told from an empty text.
QStringList linhasConsulta(platform::Database &db, const QString &sql, const platform::Params &params)
{
    QStringList linhas;
    auto q = db.query(sql);
    q.bind(params).exec();
    while (q.next()) {
        QStringList campos;
        for (int i = 0; i < q.columnCount(); ++i)
            campos << q.value(i).toString();
        linhas << campos.join(u'|');
    }
    return linhas;
}

QStringList linhasTextoConsulta(platform::Database &db, const QString &sql)
{
    platform::Query q = db.query(sql);
    q.exec();
    QStringList linhas;
    while (q.next()) {
        QStringList campos;
        const QSqlRecord r = q.record();
        // Values are looked up by field name, so the columns of the query need distinct names; two
        // of the same name would show the same value.
        for (int i = 0; i < r.count(); ++i)
            campos << (q.isNull(r.fieldName(i)) ? QStringLiteral("-") : q.text(r.fieldName(i)));
        linhas << campos.join(u'|');
    }
    return linhas;
}

// The line needs at least two fields, and campoValor must not exceed their number, because fields
// are indexed without a check. The worked examples below use the line "01","Ana",5.00 with its
// quotes.
std::vector<LinhaDanificada> linhasDanificadas(const QString &linha, int campoValor, QChar separador)
{
    QStringList campos = platform::CsvFile::splitLine(linha, separador);
    // The fields again, each as it stood in the line.
    QStringList brutos;
    {
        // Splits at separators outside quotes but keeps the quotes, so joining the pieces gives
        // the line back unchanged: the example yields "01" and "Ana", both still quoted, and 5.00.
        // A doubled quote inside a field flips the flag twice and so changes nothing.
        QString atual;
        bool aspas = false;
        for (const QChar c : linha) {
            if (c == u'"')
                aspas = !aspas;
            if (c == separador && !aspas) {
                brutos << atual;
                atual.clear();
            } else {
                atual += c;
            }
        }
        // No separator follows the last field, so it is added after the loop.
        brutos << atual;
    }
    const auto ansi = [](const QString &l) { return platform::toAnsi(l + QStringLiteral("\r\n")); };
    std::vector<LinhaDanificada> casos;
    QStringList acentuada = brutos;
    // The letter goes inside an opening quote, so "Ana" becomes "ÃAna" and the quoting stays
    // sound. Only the encoding is wrong: UTF-8 writes Ã as two bytes where windows-1252 has one.
    acentuada[1] = brutos[1].startsWith(u'"') ? QStringLiteral("\"Ã") + brutos[1].mid(1) : QStringLiteral("Ã") + brutos[1];
    casos.push_back({"UTF-8", (acentuada.join(separador) + QStringLiteral("\r\n")).toUtf8()});
    // Integer division: of three fields only the first remains, of five the first two.
    casos.push_back({"linha cortada", ansi(brutos.mid(0, int(brutos.size()) / 2).join(separador))});
    casos.push_back({"três campos a mais",
                     ansi(linha + separador + u'1' + separador + u'2' + separador + u'3')});
    // The first field's closing quote lost (an unquoted one given an opening
    // quote): the line's quotes no longer pair, whatever its first field says.
    QStringList aberta = brutos;
    // The quoted "01" loses its last character, while a bare 01 gains a quote in front; both end
    // as "01 with one quote unpaired.
    aberta[0] = brutos[0].startsWith(u'"') ? brutos[0].chopped(1) : u'"' + brutos[0];
    casos.push_back({"aspas do primeiro campo abertas", ansi(aberta.join(separador))});
    // A line of another code cut short: its first field alone does not pass it over.
    casos.push_back({"linha de outro código cortada", ansi(QStringLiteral("\"9999\"") + separador + u'1')});
    if (campoValor > 0) {
        QStringList letra = brutos;
        // The second character is a capital letter O, not a zero. With campoValor 3 it replaces
        // brutos[2], the 5.00 of the example.
        letra[campoValor - 1] = QStringLiteral("1O.00");
        casos.push_back({"letra no valor", ansi(letra.join(separador))});
    }
    return casos;
}

// Gives one entry per table, its name and then its rows. A null system flag counts as a user
// table, and views are left out by their RDB$VIEW_BLR.
QStringList resumoTabelas(platform::Database &db)
{
    QStringList resumo;
    platform::Query tabelas = db.query(QStringLiteral(
        "SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 "
        "AND RDB$VIEW_BLR IS NULL ORDER BY 1"));
    tabelas.exec();
    QStringList nomes;
    while (tabelas.next())
        nomes << tabelas.value(0).toString();
    for (const QString &tabela : nomes) {
        QStringList linhas = linhasTextoConsulta(db, QStringLiteral("SELECT * FROM %1").arg(tabela));
        // A SELECT without ORDER BY promises no order. Sorting makes two dumps equal whenever the
        // rows are, even if they were deleted and written again.
        linhas.sort();
        resumo << tabela + u':' + linhas.join(u'\n');
    }
    return resumo;
}

// inicio must not be empty: every text starts with an empty one, even the empty message of an
// import that succeeded. The file at caminho is overwritten for each case and the last one stays
// there.
void confereArquivosDanificados(platform::Database &db, const QString &caminho, const QString &linha, int campoValor,
                                const QString &inicio, const std::function<QString(const std::string &caso)> &roda,
                                QChar separador)
{
    for (const LinhaDanificada &d : linhasDanificadas(linha, campoValor, separador)) {
        SCOPED_TRACE(d.caso);
        QFile f(caminho);
        // ASSERT_TRUE returns from this function on failure, so the remaining cases are not run;
        // it also requires the function to return void.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(d.conteudo);
        // Closed before the import runs, so that no bytes are still waiting in the buffer when it
        // reads the file.
        f.close();
        // Taken anew for each case, so an import that did change a table fails its own case and
        // not the ones after it.
        const QStringList antes = resumoTabelas(db);
        const QString mensagem = roda(d.caso);
        EXPECT_TRUE(mensagem.startsWith(inicio)) << mensagem.toStdString();
        EXPECT_EQ(resumoTabelas(db), antes);
    }
}

// A file that cannot be opened gives the same empty array as an empty file.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QByteArray linhasCrlf(std::initializer_list<const char *> linhas)
{
    QByteArray r;
    for (const char *l : linhas)
        r += QByteArray(l) + "\r\n";
    return r;
}

QList<QSizeF> paginasPdf(const QString &path)
{
    // Finds only boxes written uncompressed, with this spacing and an origin of 0 0: "/MediaBox [0
    // 0 595 842]" gives 595 by 842. Reading as Latin-1 turns each byte into one character, so
    // binary streams in the file do no harm to the search.
    static const QRegularExpression caixa(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"));
    QList<QSizeF> paginas;
    for (auto it = caixa.globalMatch(QString::fromLatin1(readAll(path))); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        paginas << QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
    }
    return paginas;
}

static QString ghostscript()
{
    return QStandardPaths::findExecutable(QStringLiteral("gs"));
}

bool temGhostscript()
{
    return !ghostscript().isEmpty();
}

// An empty result can also mean that ghostscript did not start or did not end within 60 seconds;
// call temGhostscript first to tell a missing program apart.
QString textoPdf(const QString &path, int primeira, int ultima)
{
    const QString gs = ghostscript();
    if (gs.isEmpty())
        return {};
    QStringList argumentos{QStringLiteral("-q"), QStringLiteral("-dNOPAUSE"), QStringLiteral("-dBATCH"),
                           QStringLiteral("-dFirstPage=%1").arg(primeira)};
    if (ultima > 0)
        argumentos << QStringLiteral("-dLastPage=%1").arg(ultima);
    // The output file "-" sends the text to standard output, where -q keeps the start-up messages
    // out. The path comes last because ghostscript applies options to the files that follow them.
    argumentos << QStringLiteral("-sDEVICE=txtwrite") << QStringLiteral("-sOutputFile=-") << path;
    QProcess processo;
    processo.start(gs, argumentos);
    if (!processo.waitForFinished(60000))
        return {};
    // txtwrite separates words by tabs and runs of blanks.
    return QString::fromUtf8(processo.readAllStandardOutput())
        .replace(QRegularExpression(QStringLiteral("[\\t ]+")), QStringLiteral(" "));
}

QString fixturePath(const QString &relative)
{
    return QStringLiteral(VARNEO_FIXTURES_DIR "/") + relative;
}

FileSizeLimit::FileSizeLimit(long long bytes)
{
    // By default SIGXFSZ ends the process, so it is ignored before the limit drops.
    m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    m_previousSoft = static_cast<long long>(limit.rlim_cur);
    // Only the soft limit moves. The hard one is written back as read, which lets the destructor
    // raise the soft limit again without privileges; bytes must not exceed it, or setrlimit
    // refuses the change.
    limit.rlim_cur = static_cast<rlim_t>(bytes);
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    // Undoes the constructor in reverse order: the limit goes up before the old handler returns,
    // so no write meets the low limit with the signal active.
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = static_cast<rlim_t>(m_previousSoft);
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, m_previousHandler);
}

}
