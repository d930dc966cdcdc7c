#pragma once
// Shared test fixtures: a scripted prompt service and throw-away embedded
// databases built from the schema scripts.
#include "platform/Database.h"
#include "platform/Prompt.h"
#include "schema/Schema.h"

#include <QList>
#include <QSizeF>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <initializer_list>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// Failure output shows texts, not their bytes.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace testing_support {

// Records every text shown and answers questions from a queue. A question
// with no answer queued fails the test (and answers No).
class ScriptedPrompt : public platform::PromptService {
public:
    struct Entry {
        enum Kind { Message, Question, Buttons, Input } kind;
        QString caption;
        QString text;
        platform::PromptIcon icon;
        bool defaultYes;
    };

    ScriptedPrompt();   // installs itself
    ~ScriptedPrompt() override;   // restores the default service

    void answer(bool yes) { m_answers.push_back(yes); }
    // The button pressed at the next dialog of buttons (PromptService::buttons).
    void press(platform::PromptButton button) { m_buttons.push_back(button); }
    // The text typed at the next input box; no text cancels it.
    void type(std::optional<QString> text) { m_inputs.push_back(std::move(text)); }
    // The captions of the last dialog of buttons.
    const QStringList &lastCaptions() const { return m_lastCaptions; }
    const std::vector<Entry> &entries() const { return m_entries; }
    QStringList texts() const;
    bool allAnswered() const { return m_answers.empty() && m_buttons.empty() && m_inputs.empty(); }

    void message(const QString &caption, const QString &text, platform::PromptIcon icon) override;
    bool question(const QString &caption, const QString &text, bool defaultYes, platform::PromptIcon icon) override;
    platform::PromptButton buttons(const QString &text, platform::PromptIcon icon,
                                   const std::vector<platform::PromptButton> &standard,
                                   const QStringList &captions) override;
    bool input(const QString &caption, const QString &label, QString &value) override;

private:
    std::deque<bool> m_answers;
    std::deque<std::optional<QString>> m_inputs;
    std::deque<platform::PromptButton> m_buttons;
    QStringList m_lastCaptions;
    std::vector<Entry> m_entries;
};

// A new database file in a temporary folder, open through its own connection.
class TempDatabase {
public:
    explicit TempDatabase(schema::Content content = schema::Content::Structure);
    platform::Database &db() { return *m_db; }
    QString path() const { return m_path; }
    QString folder() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QString m_path;
    std::unique_ptr<platform::Database> m_db;
};

// Points VARNEO_ROOT at a fresh temporary folder for the lifetime of the object.
class TempRoot {
public:
    TempRoot();
    ~TempRoot();
    QString path() const { return m_dir.path(); }
    // Writes a file under the root (folders created), raw bytes.
    QString write(const QString &relative, const QByteArray &bytes) const;

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
    bool m_hadPrevious;
};

// While it lives, files of the process cannot grow beyond the given size:
// writes past it fail as on a full disk (EFBIG; the signal is ignored).
class FileSizeLimit {
public:
    explicit FileSizeLimit(long long bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    long long m_previousSoft;
    void (*m_previousHandler)(int);
};

QByteArray readAll(const QString &path);
// The lines of a file written by hand, each followed by CR LF.
QByteArray linhasCrlf(std::initializer_list<const char *> linhas);
// The media boxes of a PDF file's pages in points, in the order written.
QList<QSizeF> paginasPdf(const QString &path);
// Whether ghostscript, which textoPdf reads with, is installed.
bool temGhostscript();
// The text of pages first to last (from 1; a last page of 0 is the document's
// last) of a PDF file as ghostscript reads it, words separated by one blank;
// empty when ghostscript is missing.
QString textoPdf(const QString &path, int primeira = 1, int ultima = 0);
// While it lives the record writers do not check the lines they build as rows
// are stored against the table read back (a test that counts its rules' calls).
struct SemConferenciaDeLinhas {
    SemConferenciaDeLinhas() { qunsetenv("VARNEO_CONFERE_LINHAS"); }
    ~SemConferenciaDeLinhas() { qputenv("VARNEO_CONFERE_LINHAS", "1"); }
    SemConferenciaDeLinhas(const SemConferenciaDeLinhas &) = delete;
    SemConferenciaDeLinhas &operator=(const SemConferenciaDeLinhas &) = delete;
};
// Runs a statement; a DELETE is followed by a scan of its table, which collects
// the deleted rows at once, so rows written afterwards are read back in the
// order written rather than in one that depends on the background collector.
void ExecutaTeste(platform::Database &db, const QString &sql, const platform::Params &params = {});
// A fixture file of tests/fixtures.
QString fixturePath(const QString &relative);
// The damaged forms of a good line that every import refuses whole: UTF-8
// text, the line cut in its middle, three fields more, a letter in the amount
// field `campoValor` (1-based; 0: none). Each content is windows-1252 with
// CR LF but the UTF-8 one; the damaged line is the file's first.
struct LinhaDanificada {
    std::string caso;
    QByteArray conteudo;
};
std::vector<LinhaDanificada> linhasDanificadas(const QString &linha, int campoValor, QChar separador = u',');
// Every row of every user table, for a comparison before and after a run.
QStringList resumoTabelas(platform::Database &db);
// For each damaged form of `linha` written to `caminho`: `roda` runs the
// import and gives the last message it showed (empty when it succeeded); the
// message must start with `inicio` and every user table be as it was.
void confereArquivosDanificados(platform::Database &db, const QString &caminho, const QString &linha, int campoValor,
                                const QString &inicio, const std::function<QString(const std::string &caso)> &roda,
                                QChar separador = u',');
// The rows a query returns, each as "value|value|...".
QStringList linhasConsulta(platform::Database &db, const QString &sql, const platform::Params &params = {});
// The same with each value as the row's text of it and a null as "-".
QStringList linhasTextoConsulta(platform::Database &db, const QString &sql);
// The registry rows that programmes and projects refer to by their keys:
// functions, subfunctions, budget units ("0201": organ 02, unit 01) and
// programmes. Each is inserted only when absent, named after its code.
struct EstruturaTeste {
    QStringList funcoes;
    QStringList subfuncoes;
    QStringList unidades;
    QStringList programas;
};
void CadastraEstrutura(platform::Database &db, const EstruturaTeste &e);

}
