// Every import run over its good fixture folder, one file damaged at a time:
// each damaged file is refused with a message naming the file and the damaged
// line and every user table stays as it was, or (a damage that leaves a sound
// file) the run gives the good result exactly.
#include "imports/ImportacaoHistoricoSim.h"
#include "imports/OrcamentoTribunal.h"
#include "platform/AnsiText.h"
#include "platform/Database.h"
#include "platform/Handler.h"
#include "sim/tools/ImportacaoFolhaSim.h"
#include "sim/tools/ImportacaoPatrimonioSim.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <string_view>

namespace {

using testing_support::ScriptedPrompt;

// The message of a run: empty when it succeeded.
using Roda = std::function<QString(platform::Database &db, const QString &pasta, const QString &saida)>;

// One import under test. Each entry of importacoes() becomes a test of its own, and the test body
// touches an import only through these members, so a new import needs a new entry and no new test
// code.
struct Importacao {
    // Also the suffix of the test's name, so it must be unique and hold only ASCII letters, digits
    // and underscores, as GoogleTest requires.
    const char *nome;
    QString fixtura;                               // under tests/fixtures/
    // Runs on every new database before its first summary is taken, so the rows it inserts count
    // as part of the unchanged state.
    std::function<void(platform::Database &)> prepara;
    Roda roda;
    // Table names left out of both sides of every comparison. A refused monthly run leaves its
    // findings in SIM_ERROS, which would otherwise read as a changed user table.
    QStringList semComparar;                       // the run's own log of findings
};

// The run's name in test output (not its bytes).
void PrintTo(const Importacao &i, std::ostream *os)
{
    *os << i.nome;
}

// The last message shown, or empty when the run succeeded.
QString ultima(bool ok, const ScriptedPrompt &prompt)
{
    // With no text recorded the index is -1, and value() then gives the fallback. A failed run is
    // thus never mistaken for a success: "(sem mensagem)" is not empty, and it fails the later
    // check for file and line.
    return ok ? QString() : prompt.texts().value(prompt.texts().size() - 1, QStringLiteral("(sem mensagem)"));
}

// The monthly run lists its file faults as findings: each as the reader's
// message, so every run is checked alike.
QString achadosComoMensagem(platform::Database &db)
{
    // Each row comes as one text with its columns parted by '|'. The last section has no end
    // index, so a '|' inside ERRO is kept. The four values go into one arg() call, so a "%1"
    // inside a value is not taken for a place marker.
    QStringList r;
    for (const QString &l : testing_support::linhasTextoConsulta(
             db, QStringLiteral("SELECT TABELA, LINHA, CAMPO, ERRO FROM SIM_ERROS ORDER BY LINHA, TABELA")))
        r << QStringLiteral("Arquivo %1, linha %2, campo %3: %4")
                 .arg(l.section(u'|', 0, 0), l.section(u'|', 1, 1), l.section(u'|', 2, 2), l.section(u'|', 3));
    // An empty text would mean success to the test, so a refused run that wrote no finding still
    // has to return something.
    return r.isEmpty() ? QStringLiteral("(sem achados)") : r.join(u'\n');
}

// The payroll's or patrimony's run of March 2024 for governo 1.
template <typename Run> Roda rodaSim(Run run)
{
    // The run is captured by value because the returned function is kept in the static list, long
    // after this call has ended.
    return [run](platform::Database &db, const QString &pasta, const QString &saida) {
        ContextoImportacaoSim ctx;
        ctx.competencia = QStringLiteral("032024");
        ctx.pastaOrigem = pasta;
        ctx.pastaSaida = saida;
        ctx.governo = 1;
        ScriptedPrompt prompt;
        // The prompt goes to ultima() by reference and is read in its body, after runHandler() has
        // returned, so it already holds what the run showed.
        return ultima(platform::runHandler([&] { run(ctx, db, [] {}); }), prompt);
    };
}

const std::vector<Importacao> &importacoes()
{
    // Built once, on the first call, so it is ready whenever GoogleTest asks for the parameters,
    // whatever the order of static initialisation.
    static const std::vector<Importacao> lista{
        {"historico_mensal", QStringLiteral("imports/historico032023"),
         [](platform::Database &db) {
             db.runScript(QStringLiteral(
                 "INSERT INTO ENTIDADE (ENTCOD, ENTNOME, ENTTIPO, ENTGOVERNO) VALUES (1, 'PREFEITURA', 1, 1);"
                 "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO) VALUES ('02', '01');"
                 "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO) VALUES ('02', '02');"));
         },
         [](platform::Database &db, const QString &pasta, const QString &) {
             ContextoHistoricoSim ctx;
             ctx.competencia = QStringLiteral("032023");
             ctx.pasta = pasta;
             ctx.codigoGoverno = QStringLiteral("1");
             ctx.abreRelatorio = [] {};
             ScriptedPrompt prompt;
             const bool ok = platform::runHandler([&] { ImportaHistoricoSim(ctx, db); });
             // The only entry that takes its message from a table instead of the prompt. The
             // database must therefore still hold the findings after the run has failed.
             return ok ? QString() : achadosComoMensagem(db);
         },
         {QStringLiteral("SIM_ERROS")}},
        {"orcamento_tribunal", QStringLiteral("imports/tribunal2024"),
         [](platform::Database &db) {
             db.runScript(QStringLiteral(
                 "INSERT INTO ENTIDADE (ENTCOD, ENTNOME, ENTTIPO, ENTEXERCICIO) VALUES (1, 'PREFEITURA', 1, 2024);"
                 "INSERT INTO FONTERECURSO (FONCOD, FONNOME) VALUES ('1500000000', 'RECURSOS NÃO VINCULADOS');"
                 "INSERT INTO FONTERECURSO (FONCOD, FONNOME) VALUES ('1600000000', 'TRANSFERÊNCIAS DO FUNDEB');"
                 "INSERT INTO FUNCOES (FUNCODIGO, FUNNOME) VALUES ('04', 'ADMINISTRAÇÃO');"
                 "INSERT INTO FUNCOES (FUNCODIGO, FUNNOME) VALUES ('10', 'SAÚDE');"
                 "INSERT INTO SUBFUNCOES (SUBCODIGO, SUBNOME) VALUES ('122', 'ADMINISTRAÇÃO GERAL');"
                 "INSERT INTO SUBFUNCOES (SUBCODIGO, SUBNOME) VALUES ('301', 'ATENÇÃO BÁSICA');"));
         },
         [](platform::Database &db, const QString &pasta, const QString &) {
             ContextoOrcamentoTribunal ctx;
             ctx.janela.competencia = QStringLiteral("012024");
             ctx.janela.pasta = pasta;
             ctx.janela.unidadeArrecadadora = QStringLiteral("0203");
             ctx.exercicio = QStringLiteral("2024");
             // Takes the text it is given and drops it, so this callback adds nothing to what is
             // compared.
             ctx.reescreveCompetencia = [](const QString &) {};
             ScriptedPrompt prompt;
             return ultima(platform::runHandler([&] { ImportaArquivosOrcamentoTribunal(ctx, db); }), prompt);
         },
         {}},
        {"licitacoes_tribunal", QStringLiteral("imports/licitacoes2023"), [](platform::Database &) {},
         [](platform::Database &db, const QString &pasta, const QString &) {
             ContextoHistoricoSim ctx;
             ctx.pasta = pasta;
             ctx.codigoMunicipio = QStringLiteral("057");
             ScriptedPrompt prompt;
             return ultima(platform::runHandler([&] {
                               // This run takes the path of one file besides the folder. The name
                               // must be spelled as in the fixture folder, since a file system may
                               // tell upper from lower case.
                               ImportaLicitacoesTribunal(ctx, db, QDir(pasta).filePath(QStringLiteral("ct.csv")));
                           }),
                           prompt);
         },
         {}},
        {"folha", QStringLiteral("sim/folha"),
         [](platform::Database &db) {
             db.runScript(QStringLiteral(
                 "INSERT INTO SIM_EP2004 (EP_CODIGO_MUNICIPIO, EP_EXERCICIO) VALUES ('027', '202400');"
                 "INSERT INTO ENTIDADE (ENTCOD, ENTNOME, ENTTIPO, ENTGOVERNO) VALUES (1, 'PREFEITURA', 1, 1);"
                 "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO) VALUES ('01', '01');"
                 "INSERT INTO CBO (COCBO) VALUES ('111505');"
                 "INSERT INTO CBO (COCBO) VALUES ('411010');"));
         },
         rodaSim(ImportaFolhaSim),
         {}},
        {"patrimonio", QStringLiteral("sim/patrimonio"),
         [](platform::Database &db) {
             db.runScript(QStringLiteral(
                 "INSERT INTO SIM_EP2004 (EP_CODIGO_MUNICIPIO, EP_EXERCICIO) VALUES ('027', '202400');"
                 "INSERT INTO ENTIDADE (ENTCOD, ENTNOME, ENTTIPO, ENTGOVERNO) VALUES (1, 'PREFEITURA', 1, 1);"));
         },
         rodaSim(ImportaPatrimonioSim),
         {}},
    };
    return lista;
}

// The fields of a line as they stand in it, quotes kept.
QList<QByteArray> campos(const QByteArray &linha, char separador)
{
    // Starting with one empty field makes the count the number of separators outside quotes plus
    // one: an empty line gives one empty field. Since quotes are kept, joining the fields with the
    // separator gives back the very same line, which comCampo() relies on.
    QList<QByteArray> r{QByteArray()};
    bool aspas = false;
    for (const char c : linha) {
        // A doubled quote inside a quoted field toggles twice and so stays inside. For example
        // "A,B",C gives two fields, "A,B" and C. A quote left open takes in the rest of the line.
        if (c == '"')
            aspas = !aspas;
        if (c == separador && !aspas)
            r << QByteArray();
        else
            r.last() += c;
    }
    return r;
}

QByteArray semAspas(const QByteArray &campo)
{
    // The size test matters for a field that is a single quote: it both starts and ends with one,
    // and would otherwise ask for a length of -1. Quotes doubled inside the content stay doubled.
    return campo.startsWith('"') && campo.endsWith('"') && campo.size() >= 2 ? campo.mid(1, campo.size() - 2) : campo;
}

bool temLetra(const QByteArray &campo)
{
    // Only unaccented letters count. An accented letter in the ANSI file is a byte outside both
    // ranges, so a field made of such bytes alone is not taken for text.
    for (const char c : campo)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
            return true;
    return false;
}

// One file of a folder with its damaged line taken apart.
struct Alvo {
    // Kept without line ends because comLinha() adds CR LF to each line it writes back.
    QList<QByteArray> linhas;   // without their CR LF
    int indice = 0;             // the damaged line, from 0
    char separador = ',';
    // Quotes are kept, so a replaced field can be quoted as the old one was.
    QList<QByteArray> campos;
    // Indexes into campos of the field that suits each kind of damage. -1 means that the line has
    // no such field, and the damages that need it then give nothing.
    int texto = -1, inteiro = -1, valor = -1, data = -1;
};

Alvo alvo(const QByteArray &conteudo)
{
    Alvo a;
    // split() gives one empty piece for an empty file, and one after the last line end. Dropping
    // that piece leaves an empty list for an empty file, which the test skips.
    a.linhas = conteudo.split('\n');
    if (!a.linhas.isEmpty() && a.linhas.last().isEmpty())
        a.linhas.removeLast();
    for (QByteArray &l : a.linhas)
        if (l.endsWith('\r'))
            l.chop(1);
    // The separator that yields more fields wins, and a tie goes to the comma. For example 1;2,5;3
    // has three fields by ';' and two by ',', so ';' is taken.
    const auto separadorDe = [](const QByteArray &l) { return campos(l, ';').size() > campos(l, ',').size() ? ';' : ','; };
    // Has to come before the lines below, which index the list without a check.
    if (a.linhas.isEmpty())
        return a;
    // The second line where the run takes it as it takes the first (a line of
    // the same kind and as many fields, no repeat of the first), so a fault
    // met after a stored line must undo it.
    const auto tipo = [&](int i) { return campos(a.linhas[i], separadorDe(a.linhas[i])); };
    // The size is tested first, so tipo(1) is never asked of a file with one line. Where the two
    // lines differ in kind or field count, the first line is damaged instead.
    if (a.linhas.size() > 1 && a.linhas[1] != a.linhas[0] && tipo(1).size() == tipo(0).size() &&
        tipo(1).first() == tipo(0).first())
        a.indice = 1;
    a.separador = separadorDe(a.linhas[a.indice]);
    a.campos = campos(a.linhas[a.indice], a.separador);
    // A whole number may also look like a date: 200801 and 20080105 match both patterns, and the
    // loop below then does not take them as a number. 2001 has no month, so it stays a number. A
    // value needs a decimal point.
    static const QRegularExpression inteiro(QStringLiteral("^[0-9]+$")), valor(QStringLiteral("^-?[0-9]+\\.[0-9]+$")),
        data(QStringLiteral("^(19|20)[0-9][0-9]-?(0[1-9]|1[0-2])(-?[0-3][0-9])?$"));
    // Starts at field 1: field 0 is what the test above compares as the line's kind, and it is
    // never picked for damage.
    for (int i = 1; i < a.campos.size(); ++i) {
        const QString c = QString::fromLatin1(a.campos[i]), s = QString::fromLatin1(semAspas(a.campos[i]));
        // The longest content with a letter wins. The comparison is strict, so the first of two
        // equally long fields is kept.
        if (temLetra(a.campos[i]) && (a.texto < 0 || semAspas(a.campos[i]).size() > semAspas(a.campos[a.texto]).size()))
            a.texto = i;
        // The last whole number: the first ones are often the kind's or the
        // municipality's code, whose other widths some runs pass over.
        if (inteiro.match(s).hasMatch() && !data.match(s).hasMatch())
            a.inteiro = i;
        // Value and date are matched with the quotes still on, so only unquoted fields qualify.
        // The damages rely on this: they replace the field, or count positions in it, without
        // minding quotes.
        if (a.valor < 0 && valor.match(c).hasMatch())
            a.valor = i;
        if (a.data < 0 && data.match(c).hasMatch())
            a.data = i;
    }
    return a;
}

// The file with its damaged line replaced; `resto` keeps the lines after it.
QByteArray comLinha(const Alvo &a, const QByteArray &linha, bool resto = true)
{
    // Lines are written with CR LF whatever ending they had in the file.
    QByteArray r;
    for (int i = 0; i < a.indice; ++i)
        r += a.linhas[i] + "\r\n";
    r += linha;
    // Stops without a line end, so the file breaks off right after the given bytes, as a
    // half-copied one would.
    if (!resto)
        return r;
    r += "\r\n";
    for (int i = a.indice + 1; i < a.linhas.size(); ++i)
        r += a.linhas[i] + "\r\n";
    return r;
}
QByteArray comCampo(const Alvo &a, int campo, const QByteArray &valor)
{
    // Works on a copy, so one Alvo serves every damage in turn. The index must be a real one:
    // callers test for -1 first.
    QList<QByteArray> c = a.campos;
    c[campo] = valor;
    return comLinha(a, c.join(a.separador));
}
// The text field with `valor` for its content, quoted as it was.
QByteArray comTexto(const Alvo &a, const QByteArray &valor)
{
    // Only the opening quote is looked at. The new content goes in as it is, so a quote inside it
    // is not doubled.
    return comCampo(a, a.texto, a.campos[a.texto].startsWith('"') ? '"' + valor + '"' : valor);
}
QByteArray noMeioDoTexto(const Alvo &a, const QByteArray &inserido)
{
    QByteArray t = semAspas(a.campos[a.texto]);
    // The middle is counted without the quotes: CAMARA has six bytes, so the insertion falls after
    // CAM.
    t.insert(t.size() / 2, inserido);
    return comTexto(a, t);
}

// The single quotes would end an SQL literal if the text were pasted into a statement. It holds no
// comma, semicolon or double quote, so the damaged line still splits into the same fields.
const QByteArray TextoSql = "X' OR '1'='1";

// One way to spoil a file. aplica gets the file taken apart as well as its raw bytes, because some
// damages replace one field and others the whole content.
struct Dano {
    // Shown in the failure trace. The test also looks for "SQL num texto" by this name, so that
    // one must be changed in both places.
    const char *nome;
    bool daArquivoTodo;   // the fault may be met on the file's first line
    // The damaged file, or nothing where the file has no field the damage needs.
    std::function<std::optional<QByteArray>(const Alvo &, const QByteArray &conteudo)> aplica;
};

const std::vector<Dano> &danos()
{
    using R = std::optional<QByteArray>;
    static const std::vector<Dano> lista{
        {"cortada no meio da linha", false,
         [](const Alvo &a, const QByteArray &) -> R {
             // Just before the separator nearest the middle of the line.
             const QByteArray l = a.linhas[a.indice];
             // soma runs just past each separator, so soma - 1 is the separator's own offset. For
             // AAAA,BB,CCCC (12 bytes, middle 6) the separators stand at 4 and 7: corte goes from
             // 0 to 4, then to 7, and the line is cut to AAAA,BB. With a single field the loop
             // does not run and nothing of the line is left.
             int soma = 0, corte = 0;
             for (int i = 0; i + 1 < a.campos.size(); ++i) {
                 soma += int(a.campos[i].size()) + 1;
                 if (std::abs(soma - 1 - l.size() / 2) < std::abs(corte - l.size() / 2))
                     corte = soma - 1;
             }
             return comLinha(a, l.left(corte), false);
         }},
        {"cortada dentro das aspas", false,
         [](const Alvo &a, const QByteArray &) -> R {
             if (a.texto < 0 || !a.campos[a.texto].startsWith('"'))
                 return {};
             // Adds up to the offset of the opening quote. The cut keeps that quote and half the
             // field's size after it: "CAMARA" is 8 bytes with its quotes, so "CAMA remains and
             // the file ends with the quote open.
             int inicio = 0;
             for (int i = 0; i < a.texto; ++i)
                 inicio += int(a.campos[i].size()) + 1;
             return comLinha(a, a.linhas[a.indice].left(inicio + 1 + int(a.campos[a.texto].size()) / 2), false);
         }},
        {"UTF-8", false,
         [](const Alvo &a, const QByteArray &) -> R {
             if (a.texto < 0)
                 return {};
             // Three letters that take five bytes in UTF-8, put into a file whose other text is
             // ANSI.
             return noMeioDoTexto(a, QStringLiteral("ÇÃO").toUtf8());
         }},
        {"UTF-16", true,
         [](const Alvo &, const QByteArray &conteudo) -> R {
             const QString texto = platform::fromAnsi(conteudo);
             // The byte order mark says little-endian, while utf16() gives the units in the
             // machine's own order, so the two agree on a little-endian machine. Each unit has two
             // bytes, hence the doubled size.
             QByteArray r("\xff\xfe");
             r.append(reinterpret_cast<const char *>(texto.utf16()), texto.size() * 2);
             return r;
         }},
        {"três campos a menos", false,
         [](const Alvo &a, const QByteArray &) -> R {
             // Three fields or fewer would leave nothing of the line, so such a file is passed
             // over.
             if (a.campos.size() <= 3)
                 return {};
             return comLinha(a, a.campos.mid(0, a.campos.size() - 3).join(a.separador));
         }},
        {"três campos a mais", false,
         [](const Alvo &a, const QByteArray &) -> R {
             const char s = a.separador;
             return comLinha(a, a.linhas[a.indice] + s + '1' + s + '2' + s + '3');
         }},
        {"campo de 4 MB", false,
         [](const Alvo &a, const QByteArray &) -> R {
             if (a.texto < 0)
                 return {};
             return comTexto(a, QByteArray(4 * 1024 * 1024, 'A'));
         }},
        {"bytes aleatórios", true,
         [](const Alvo &, const QByteArray &) -> R {
             // The seed is fixed and the C++ standard defines the generator's sequence, so every
             // run of the test writes the same 4096 bytes and a failure can be repeated.
             std::mt19937 gerador(164);
             QByteArray r;
             for (int i = 0; i < 4096; ++i)
                 r += char(gerador() & 0xff);
             return r;
         }},
        {"bytes nulos", false,
         [](const Alvo &a, const QByteArray &) -> R {
             if (a.texto < 0)
                 return {};
             // Built from a count because a literal of zero bytes would be read as a C string and
             // come out empty.
             return noMeioDoTexto(a, QByteArray(2, '\0'));
         }},
        {"aspas não fechadas", false,
         [](const Alvo &a, const QByteArray &) -> R {
             if (a.texto < 0)
                 return {};
             const QByteArray c = a.campos[a.texto];
             // A quoted field loses its closing quote and a bare one gains an opening quote.
             // Either way the quote is left open, and the separators after it no longer part
             // fields.
             return comCampo(a, a.texto, c.startsWith('"') ? c.left(c.size() - 1) : '"' + c);
         }},
        {"inteiro de 30 dígitos", false,
         [](const Alvo &a, const QByteArray &) -> R {
             if (a.inteiro < 0)
                 return {};
             // More digits than a 64-bit integer can hold, which ends at 19 or 20.
             const QByteArray numero(30, '9');
             return comCampo(a, a.inteiro, a.campos[a.inteiro].startsWith('"') ? '"' + numero + '"' : numero);
         }},
        {"letra no valor", false,
         [](const Alvo &a, const QByteArray &) -> R {
             if (a.valor < 0)
                 return {};
             // The second character is the letter O, not a zero.
             return comCampo(a, a.valor, "1O.00");
         }},
        {"mês 13", false,
         [](const Alvo &a, const QByteArray &) -> R {
             if (a.data < 0)
                 return {};
             QByteArray d = a.campos[a.data];
             // The month starts at 4, or at 5 after a dash: 20080105 becomes 20081305, and
             // 2008-01-05 becomes 2008-13-05. The date pattern needs at least six characters, so
             // position 4 exists.
             d.replace(d.at(4) == '-' ? 5 : 4, 2, "13");
             return comCampo(a, a.data, d);
         }},
        {"caracteres de controle", false,
         [](const Alvo &a, const QByteArray &) -> R {
             if (a.texto < 0)
                 return {};
             return noMeioDoTexto(a, "\x07\x1b");
         }},
        {"SQL num texto", false,
         [](const Alvo &a, const QByteArray &) -> R {
             if (a.texto < 0)
                 return {};
             return comTexto(a, TextoSql);
         }},
    };
    return lista;
}

// The tables whose rows differ, each with its rows on either side (cut short).
std::string diferencas(const QStringList &obtido, const QStringList &esperado)
{
    // Entries are compared by position, so both lists must name the tables in the same order.
    // value() gives an empty text past the end, so a missing table shows as a difference too. An
    // empty result means equal. The whole entries are compared, and the cut to 400 characters
    // affects only what is printed.
    std::string r;
    for (qsizetype i = 0; i < std::max(obtido.size(), esperado.size()); ++i) {
        const QString o = obtido.value(i), e = esperado.value(i);
        if (o != e)
            r += "\n obtido:   " + o.left(400).toStdString() + "\n esperado: " + e.left(400).toStdString();
    }
    return r;
}

class InjecaoFalhas : public ::testing::TestWithParam<Importacao> {
protected:
    // A database together with its summary taken before any import ran, the state that a refused
    // run must leave behind.
    struct Banco {
        testing_support::TempDatabase t;
        QStringList resumo;
    };
    std::unique_ptr<Banco> banco()
    {
        auto b = std::make_unique<Banco>();
        GetParam().prepara(b->t.db());
        // Taken after prepara, or the rows inserted there would look like changes made by the
        // first run.
        b->resumo = resumo(b->t.db());
        return b;
    }
    QStringList resumo(platform::Database &db)
    {
        QStringList r;
        // Each entry is the table's name, a colon and its rows. Only the part before the first
        // colon is matched against semComparar.
        for (const QString &tabela : testing_support::resumoTabelas(db))
            if (!GetParam().semComparar.contains(tabela.section(u':', 0, 0)))
                r << tabela;
        return r;
    }
    QString roda(platform::Database &db)
    {
        // Each run starts without the output of the one before. Removing a folder that is not
        // there does no harm.
        QDir(saida).removeRecursively();
        return GetParam().roda(db, pasta, saida);
    }

    // Must stay above the two paths: members are initialised in the order of their declaration,
    // and both call raiz.path().
    testing_support::TempRoot raiz;
    QString pasta = raiz.path() + QStringLiteral("/origem");
    QString saida = raiz.path() + QStringLiteral("/saida");
};

// First takes the good result from the untouched folder, then tries every damage on every file in
// turn. The rest of the folder is good each time, so whatever the run says comes from the one
// damaged file.
TEST_P(InjecaoFalhas, EachDamagedFileIsRefusedNamingItsLineOrGivesTheGoodResult)
{
    const QDir fixtura(testing_support::fixturePath(GetParam().fixtura));
    const QStringList arquivos = fixtura.entryList(QDir::Files, QDir::Name);
    // A wrong fixture path gives an empty list, and without this check the loops below would have
    // nothing to do.
    ASSERT_FALSE(arquivos.isEmpty());
    QDir().mkpath(pasta);
    for (const QString &f : arquivos)
        ASSERT_TRUE(QFile::copy(fixtura.filePath(f), QDir(pasta).filePath(f)));

    // The good result, from the folder as it is.
    QStringList bom;
    {
        auto b = banco();
        const QString mensagem = roda(b->t.db());
        ASSERT_TRUE(mensagem.isEmpty()) << mensagem.toStdString();
        bom = resumo(b->t.db());
    }

    // One database serves for as long as runs are refused, since each must leave it unchanged.
    // Anything a refused run leaves behind thus shows in the check that follows it.
    auto b = banco();
    int recusados = 0;
    for (const QString &arquivo : arquivos) {
        // Read from the fixture folder, never from the working copy, so damages do not pile up.
        const QByteArray original = testing_support::readAll(fixtura.filePath(arquivo));
        const Alvo a = alvo(original);
        if (a.linhas.isEmpty())
            continue;
        for (const Dano &dano : danos()) {
            const std::optional<QByteArray> danificado = dano.aplica(a, original);
            if (!danificado)
                continue;
            SCOPED_TRACE(arquivo.toStdString() + ", linha " + std::to_string(a.indice + 1) + ": " + dano.nome);
            {
                // The inner block closes the file, and so writes out its bytes, before the run
                // opens it.
                QFile f(QDir(pasta).filePath(arquivo));
                ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
                f.write(*danificado);
            }
            const QString mensagem = roda(b->t.db());
            if (!mensagem.isEmpty()) {
                ++recusados;
                const QString local = QStringLiteral("Arquivo %1, linha %2").arg(arquivo);
                // The contractors' file is named as the run knows it (CT.CSV).
                EXPECT_TRUE(mensagem.contains(local.arg(a.indice + 1), Qt::CaseInsensitive) ||
                            (dano.daArquivoTodo && mensagem.contains(local.arg(1), Qt::CaseInsensitive)))
                    << mensagem.left(300).toStdString();
                EXPECT_EQ(diferencas(resumo(b->t.db()), b->resumo), "");
            } else {
                // Again on a database of its own: a refused run before may
                // have moved a generator that numbers the rows.
                auto novo = banco();
                const QString denovo = roda(novo->t.db());
                EXPECT_TRUE(denovo.isEmpty()) << denovo.left(300).toStdString();
                QStringList obtido = resumo(novo->t.db());
                const QString sql = QString::fromLatin1(TextoSql);
                // Both conditions are needed: a run that accepts the file without storing this
                // text is compared as it stands. string_view compares the characters, where two
                // const char pointers would compare addresses.
                if (std::string_view(dano.nome) == "SQL num texto" && obtido.join(u'\n').contains(sql)) {
                    // Stored as written, nothing else of the result differs.
                    for (QString &t : obtido) {
                        // Puts the field's old content back in place of the injected text. It is
                        // turned from ANSI first, because the summary is already Unicode.
                        t.replace(sql, platform::fromAnsi(semAspas(a.campos[a.texto])));
                        QStringList linhas = t.section(u':', 1).split(u'\n');
                        // The injected text may have given its row another place among the rows.
                        // With the old text back, the rows are sorted again so that they line up
                        // with those of the good result.
                        linhas.sort();
                        t = t.section(u':', 0, 0) + u':' + linhas.join(u'\n');
                    }
                }
                EXPECT_EQ(diferencas(obtido, bom), "");
                // The accepted run has stored its rows in b, so the next damage needs a fresh
                // database.
                b = banco();
            }
            // QFile::copy() does not overwrite, so the damaged file has to go first.
            QFile::remove(QDir(pasta).filePath(arquivo));
            ASSERT_TRUE(QFile::copy(fixtura.filePath(arquivo), QDir(pasta).filePath(arquivo)));
        }
    }
    // If every damage were accepted, the checks on refusal would never have run and the test would
    // prove nothing about them.
    EXPECT_GT(recusados, 0);
}

INSTANTIATE_TEST_SUITE_P(Importacoes, InjecaoFalhas, ::testing::ValuesIn(importacoes()),
                         [](const ::testing::TestParamInfo<Importacao> &i) { return std::string(i.param.nome); });

} // namespace
