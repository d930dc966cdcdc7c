/*
 * Runs ImportaRestos against small files written to a temporary folder and a temporary database,
 * then checks the rows left behind and the text shown. The free functions build one
 * comma-separated line per record kind, arquivo() writes such lines to disk, and importa() does
 * the run. linhas(), empenhos() and saldos() then read tables back as text lists, so a test
 * compares whole lists at once. Files, registered rows and the ScriptedPrompt have to be in place
 * before importa() is called. The first two tests check the sums, the last two that a faulty file
 * leaves nothing of the run.
 */
#include "imports/RestosAPagar.h"

#include "TestSupport.h"
#include "platform/AnsiText.h"
#include "platform/Database.h"
#include "platform/Handler.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace imports;
using testing_support::ScriptedPrompt;
using testing_support::TempDatabase;

namespace {

// The text a completed run shows, down to its trailing space, since the tests compare it whole.
const QString Sucesso = QStringLiteral("Arquivos do Sim Importados com Sucesso! ");

// A line of n comma-separated fields, the given ones set (1-based).
QString linha(int n, std::initializer_list<std::pair<int, QString>> campos)
{
    // Starts with n null strings, so a position not given becomes an empty field and the line
    // still has n - 1 commas. Positions must lie in 1..n, as f[pos - 1] is not range-checked here.
    QStringList f(n);
    for (const auto &[pos, valor] : campos)
        f[pos - 1] = valor;
    return f.join(u',');
}

// A commitment line of 38 fields. The date goes to field 6, the number to 7, the expense element
// to 15, the amount to 19, and the person's document kind, document and name to 27 to 29. The
// remaining filled fields are fixed, so lines of one test differ just in what is passed.
QString ne(const QString &numero, const QString &data, const QString &valor, const QString &tipoDoc,
           const QString &doc, const QString &nome, const QString &elemento = QStringLiteral("33903000"))
{
    // Field 17 holds a comma inside double quotes. A reader that split on every comma would shift
    // the amount and the person two or more fields later on by one place, so this line also tests
    // the quoting.
    return linha(38, {{1, QStringLiteral("601")}, {2, QStringLiteral("230")}, {3, QStringLiteral("200801")},
                      {4, QStringLiteral("02")}, {5, QStringLiteral("01")}, {6, data}, {7, numero},
                      {9, QStringLiteral("04")}, {10, QStringLiteral("122")}, {11, QStringLiteral("0001")},
                      {12, QStringLiteral("2")}, {13, QStringLiteral("001")}, {14, QStringLiteral("0000")},
                      {15, elemento}, {16, QStringLiteral("1")}, {17, QStringLiteral("\"Material, de consumo\"")},
                      {19, valor}, {27, tipoDoc}, {28, doc}, {29, nome}});
}
// Fields 1 to 7 of the document kinds: kind, city, exercise, organ, unit, commitment date, number.
QList<std::pair<int, QString>> cabeca(const char *tipo, const QString &numero)
{
    // The commitment date is 20080105 whatever the number. Number 2 is dated 20080110 in its own
    // line and still has to meet its payments, so the expected balances need records joined
    // without relying on field 6.
    return {{1, QString::fromLatin1(tipo)}, {2, QStringLiteral("230")}, {3, QStringLiteral("2008")},
            {4, QStringLiteral("02")},      {5, QStringLiteral("01")},   {6, QStringLiteral("20080105")},
            {7, numero}};
}
// Like linha(), but starting from the common fields of cabeca(). The fields in mais are written
// second, so they win where both lists name one position.
QString com(int n, QList<std::pair<int, QString>> campos, std::initializer_list<std::pair<int, QString>> mais)
{
    QStringList f(n);
    for (const auto &[pos, valor] : campos)
        f[pos - 1] = valor;
    for (const auto &[pos, valor] : mais)
        f[pos - 1] = valor;
    return f.join(u',');
}
// A liquidation: its date in field 8 and its amount in field 12.
QString lq(const QString &numero, const QString &data, const QString &valor)
{
    return com(16, cabeca("612", numero), {{8, data}, {9, QStringLiteral("200802")}, {12, valor}});
}
// The reversal of a liquidation. It has no amount: field 8 names the date of the liquidations it
// takes back, and the amount has to come from their sum. Field 9 is its own date, expected later
// in LQ_DATA_FOLHA.
QString el(const QString &numero, const QString &data)
{
    return com(12, cabeca("610", numero), {{8, data}, {9, QStringLiteral("20080320")}, {10, QStringLiteral("200803")}});
}
// A payment: the note number in field 9 identifies it for a later reversal, and field 13 is the
// amount.
QString np(const QString &numero, const QString &nota, const QString &valor)
{
    return com(14, cabeca("604", numero), {{9, nota}, {10, QStringLiteral("200802")}, {12, QStringLiteral("20080215")},
                                            {13, valor}});
}
// The reversal of a payment. Like el() it carries no amount; the note in field 9 says which
// payment is given back.
QString eg(const QString &numero, const QString &nota)
{
    return com(12, cabeca("611", numero), {{9, nota}, {10, QStringLiteral("20080316")}, {11, QStringLiteral("200803")}});
}
// An annulment of part of a commitment, with the amount in field 14. It lowers the committed value
// itself, not what was liquidated or paid.
QString ae(const QString &numero, const QString &valor)
{
    return com(15, cabeca("606", numero), {{8, QStringLiteral("00000001")}, {10, QStringLiteral("20080220")},
                                            {14, valor}});
}

// Google Test builds a new fixture object for each test, so every test starts with an empty folder
// and its own database. Within one test both are shared by all its runs.
class Restos : public testing::Test {
protected:
    void SetUp() override
    {
        // Two units of organ 03. The commitment lines carry organ 02 and unit 01, which has no row
        // here, and the first test expects 0301 as the current organ and unit, the row inserted
        // second.
        banco.db().exec(QStringLiteral(
            "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDNOME) VALUES ('03', '02', 'SAÚDE')"));
        banco.db().exec(QStringLiteral(
            "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDNOME) VALUES ('03', '01', 'GABINETE')"));
    }

    // Opening with WriteOnly empties a file of the same name, so a second call replaces it. The
    // lines go out as code page bytes ended by CR LF; without QIODevice::Text the ending is
    // written as it stands. A failed ASSERT returns from this helper, not from the test that
    // called it.
    void arquivo(const QString &nome, const QStringList &linhas)
    {
        QFile f(pasta.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        for (const QString &l : linhas)
            f.write(platform::toAnsi(l) + "\r\n");
    }

    // Returns true when the run completed and false when it failed. The messages go to the
    // ScriptedPrompt alive at that moment, so a test builds one before calling this.
    bool importa()
    {
        ContextoRestos c{banco.db(), pasta.path(), nullptr};
        return platform::runHandler([&] { ImportaRestos(c); });
    }

    // Reads just the first column, as text. Queries therefore join their columns with ||, and
    // since a null operand makes the whole joined text null, columns that may be null are wrapped
    // in COALESCE.
    QStringList linhas(const QString &sql)
    {
        QStringList r;
        platform::Query q = banco.db().query(sql);
        q.exec();
        while (q.next())
            r << q.value(0).toString();
        return r;
    }
    // One text per commitment in key order: key, number, value, person or '-', exercise. Key order
    // makes the list comparable and shows gaps in the keys.
    QStringList empenhos()
    {
        return linhas(QStringLiteral(
            "SELECT RPECOD || '|' || RPENUMERO || '|' || RPEVALOR || '|' || COALESCE(RPEPESSOA, '-') || '|' || "
            "RPEEXERCICIO FROM RPEMPENHO ORDER BY RPECOD"));
    }
    // One text per balance row: commitment key, type, value, date. Type 1 is what was liquidated
    // and not paid, type 2 what was not liquidated; for number 2 of the first test that is 500 -
    // 200 = 300 and 500 - 500 = 0.
    QStringList saldos()
    {
        return linhas(QStringLiteral("SELECT RPSRPEMPENHO || '|' || RPSTIPO || '|' || RPSVALOR || '|' || RPSDATA "
                                     "FROM RPEMPENHOSALDO ORDER BY RPSRPEMPENHO, RPSTIPO"));
    }

    QTemporaryDir pasta;
    TempDatabase banco;
};

// Commitments of January and February netted over the months: their annulments,
// liquidations and payments with the reversals of both.
TEST_F(Restos, EachCommitmentCarriesItsUnpaidBalanceSplitByWhatWasLiquidated)
{
    // Same number, organ and unit as the first commitment below but of 2007, so a search for an
    // existing row has to include the exercise. Its key 7 makes 8 the first new key.
    banco.db().exec(QStringLiteral(
        "INSERT INTO RPEMPENHO (RPECOD, RPENUMERO, RPEORGAO, RPEUNIDADE, RPEEXERCICIO, RPEVALOR) "
        "VALUES (7, '00000001', '02', '01', 2007, 10)"));
    // Registered under the CNPJ that the first line carries with a space on both sides. The
    // commitment must get person 500, which needs the document trimmed before the search.
    banco.db().exec(QStringLiteral(
        "INSERT INTO PESSOA (PESCOD, PESNOME, PESTIPO, PESCNPJ) VALUES (500, 'JÁ CADASTRADA', 1, '07954480000179')"));
    const QString longo = QStringLiteral("JOSÉ DA SILVA COMÉRCIO DE MATERIAIS DE ESCRITÓRIO E LIMPEZA");   // 59
    // Number 1 points to the registered person by CNPJ (kind 1). Numbers 2 and 3 share one CPF
    // (kind 2), so a single new person has to serve both, named by number 2's line.
    arquivo(QStringLiteral("NE200801.DCD"),
            {ne(QStringLiteral("00000001"), QStringLiteral("20080105"), QStringLiteral("1000.00"), QStringLiteral("1"),
                QStringLiteral(" 07954480000179 "), QStringLiteral("OUTRO NOME")),
             ne(QStringLiteral("00000002"), QStringLiteral("20080110"), QStringLiteral("500.00"), QStringLiteral("2"),
                QStringLiteral("12345678909"), longo),
             ne(QStringLiteral("00000003"), QStringLiteral("20080111"), QStringLiteral("100.00"), QStringLiteral("2"),
                QStringLiteral("12345678909"), QStringLiteral("X"), QStringLiteral("33903999"))});
    // The lower-case name shows that files are found whatever the case of their names. Neither
    // line yields a person: number 4 has kind 1 but no document, and number 5 has a kind other
    // than 1 and 2.
    arquivo(QStringLiteral("ne200802.dcd"),
            {ne(QStringLiteral("00000004"), QStringLiteral("20080201"), QStringLiteral("900.00"), QStringLiteral("1"),
                QString(), QStringLiteral("SEM DOCUMENTO")),
             ne(QStringLiteral("00000005"), QStringLiteral("20080229"), QStringLiteral("50.5"), QStringLiteral("3"),
                QStringLiteral("999"), QStringLiteral("OUTRO TIPO"))});
    // Number 2 is liquidated in full, 500 of 500, so its whole unpaid rest belongs to type 1.
    arquivo(QStringLiteral("LQ200801.DCD"), {lq(QStringLiteral("00000002"), QStringLiteral("20080120"),
                                                QStringLiteral("500.00"))});
    // Number 2 keeps 500 - 200 = 300 and number 3 keeps 100 - 100 = 0. The third line starts with
    // 04 instead of 604 once mid(1) drops a character; were it counted, number 1 would come out as
    // paid in full and vanish from the list.
    arquivo(QStringLiteral("NP200801.DCD"), {np(QStringLiteral("00000002"), QStringLiteral("00000010"),
                                                QStringLiteral("200.00")),
                                             np(QStringLiteral("00000003"), QStringLiteral("00000011"),
                                                QStringLiteral("100.00")),
                                             // A kind of two characters is passed over.
                                             np(QStringLiteral("00000001"), QStringLiteral("00000012"),
                                                QStringLiteral("1000.00")).mid(1)});
    // Two liquidations on one date reversed by one line; a later one stays.
    arquivo(QStringLiteral("LQ200802.DCD"),
            {lq(QStringLiteral("00000004"), QStringLiteral("20080210"), QStringLiteral("400.00")),
             lq(QStringLiteral("00000004"), QStringLiteral("20080210"), QStringLiteral("100.00")),
             lq(QStringLiteral("00000004"), QStringLiteral("20080301"), QStringLiteral("300.00"))});
    // Takes back 400 + 100 of 20080210, leaving the 300 of 20080301 as liquidated.
    arquivo(QStringLiteral("EL200803.DCD"), {el(QStringLiteral("00000004"), QStringLiteral("20080210"))});
    // Pays the 300 of number 4 under note 20, which the next file gives back, so its paid total
    // ends at 300 - 300 = 0.
    arquivo(QStringLiteral("NP200802.DCD"), {np(QStringLiteral("00000004"), QStringLiteral("00000020"),
                                                QStringLiteral("300.00"))});
    arquivo(QStringLiteral("EG200803.DCD"), {eg(QStringLiteral("00000004"), QStringLiteral("00000020"))});
    // Brings number 4 from 900 to 800. With 300 liquidated and nothing paid, that splits into 300
    // of type 1 and 800 - 300 = 500 of type 2.
    arquivo(QStringLiteral("AE200802.DCD"), {ae(QStringLiteral("00000004"), QStringLiteral("100.00"))});

    ScriptedPrompt prompt;
    ASSERT_TRUE(importa());
    EXPECT_EQ(prompt.texts(), QStringList{Sucesso});
    // GEN_ID with a step of 0 reads the generator without advancing it. Equality means the new
    // person's key was drawn from GEN_PESSOA_ID and that no further key was drawn after it.
    const QString novo = linhas(QStringLiteral("SELECT PESCOD FROM PESSOA WHERE PESCPF = '12345678909'")).value(0);
    EXPECT_EQ(novo, linhas(QStringLiteral("SELECT GEN_ID(GEN_PESSOA_ID, 0) FROM RDB$DATABASE")).value(0));
    // The 2007 row of number 1 does not keep the 2008 one out; number 3 was
    // paid in full and used up key 10.
    EXPECT_EQ(empenhos(), (QStringList{QStringLiteral("7|00000001|10.0000|-|2007"),
                                       QStringLiteral("8|00000001|1000.0000|500|2008"),
                                       QStringLiteral("9|00000002|300.0000|%1|2008").arg(novo),
                                       QStringLiteral("11|00000004|800.0000|-|2008"),
                                       QStringLiteral("12|00000005|50.5000|-|2008")}));
    // Each balance row bears the commitment's own date. Number 2 has a type 2 row of zero, while
    // numbers 1 and 5, with nothing liquidated, have no type 1 row.
    EXPECT_EQ(saldos(), (QStringList{QStringLiteral("8|2|1000.0000|2008-01-05"),
                                     QStringLiteral("9|1|300.0000|2008-01-10"),
                                     QStringLiteral("9|2|0.0000|2008-01-10"),
                                     QStringLiteral("11|1|300.0000|2008-02-01"),
                                     QStringLiteral("11|2|500.0000|2008-02-01"),
                                     QStringLiteral("12|2|50.5000|2008-02-29")}));
    // The two balance types must add up to the commitment's value, as in 300 + 500 = 800 for
    // number 4.
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM RPEMPENHO E WHERE RPEEXERCICIO = 2008 AND RPEVALOR <> "
                                    "(SELECT SUM(RPSVALOR) FROM RPEMPENHOSALDO WHERE RPSRPEMPENHO = E.RPECOD)")),
              QStringList{QStringLiteral("0")});
    // The registered name stays although the line says OUTRO NOME; an import does not rename a
    // person it finds. The new name is cut to 50 characters.
    EXPECT_EQ(linhas(QStringLiteral("SELECT PESNOME || '|' || PESTIPO || '|' || COALESCE(PESCNPJ, '-') FROM PESSOA "
                                    "ORDER BY PESTIPO")),
              (QStringList{QStringLiteral("JÁ CADASTRADA|1|07954480000179"),
                           QStringLiteral("%1|2|-").arg(longo.left(50))}));
    // An expense nature missing from the table is added with its code as its name. 33903999 occurs
    // just in number 3, so the row is written even when the commitment itself is not carried.
    EXPECT_EQ(linhas(QStringLiteral("SELECT NATCOD || '|' || NATNOME || '|' || NATTIPO || '|' || NATNIVEL FROM "
                                    "NATUREZADESPESA ORDER BY 1")),
              (QStringList{QStringLiteral("33903000|33903000|1|5"), QStringLiteral("33903999|33903999|1|5")}));
    // Shows where the fields of ne() land: 04, 122 and 0001 side by side, 2 and 001 joined to
    // 2001, and the history without its quotes but with its comma.
    EXPECT_EQ(linhas(QStringLiteral(
                  "SELECT RPEORGAO || RPEUNIDADE || '|' || RPEORGAOATUAL || RPEUNIDADEATUAL || '|' || RPEFUNCAO || "
                  "RPESUBFUNCAO || RPEPROGRAMA || '|' || RPEPA || '|' || RPESUBPROJETO || '|' || RPENATUREZA || '|' "
                  "|| RPECENTROCUSTO || RPEMODALIDADE || RPESTATUS || '|' || RPESTATUSMSG || '|' || RPEHISTORICO "
                  "FROM RPEMPENHO WHERE RPECOD = 8")),
              QStringList{QStringLiteral("0201|0301|041220001|2001|0000|33903000|111||Material, de consumo")});
    // The work tables: the reversal took both liquidations of its date.
    EXPECT_EQ(linhas(QStringLiteral("SELECT LQ_EMPENHO || '|' || LQ_DATA_LIQUIDACAO || '|' || LQ_VALOR_LIQUIDADO || "
                                    "'|' || TIPO || '|' || COALESCE(LQ_DATA_FOLHA, '-') FROM IMP_LQ "
                                    "WHERE TIPO = 'A'")),
              QStringList{QStringLiteral("00000004|20080210|500.0000|A|20080320")});

    // A second run adds nothing.
    const QStringList antes = empenhos(), saldosAntes = saldos();
    ASSERT_TRUE(importa());
    EXPECT_EQ(empenhos(), antes);
    EXPECT_EQ(saldos(), saldosAntes);
    // The registered person and the one created by the first run: the second run has to find the
    // latter by CPF instead of adding it again.
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM PESSOA")), QStringList{QStringLiteral("2")});
}

// A second reversal of one date takes what the first left in the sum too, as
// every row written so far counts whatever its kind.
TEST_F(Restos, AReversalCountsInTheSumALaterReversalTakes)
{
    // No commitment file is written, so this also shows that a run without commitments completes
    // and still fills the work table.
    arquivo(QStringLiteral("LQ200801.DCD"), {lq(QStringLiteral("00000009"), QStringLiteral("20080110"),
                                                QStringLiteral("40.00"))});
    arquivo(QStringLiteral("EL200801.DCD"), {el(QStringLiteral("00000009"), QStringLiteral("20080110")),
                                             el(QStringLiteral("00000009"), QStringLiteral("20080110"))});
    ScriptedPrompt prompt;
    ASSERT_TRUE(importa());
    // TIPO DESC puts the liquidation (L) before the reversals (A). The first reversal sums 40; the
    // second finds 40 of the liquidation and 40 of the first reversal and stores 80.
    EXPECT_EQ(linhas(QStringLiteral("SELECT LQ_VALOR_LIQUIDADO || TIPO FROM IMP_LQ ORDER BY TIPO DESC, 1")),
              (QStringList{QStringLiteral("40.0000L"), QStringLiteral("40.0000A"), QStringLiteral("80.0000A")}));
}

// A commitment date that is no date, or a field that is not what its kind
// says, ends the run with nothing changed.
TEST_F(Restos, AFaultyLineChangesNothing)
{
    // One broken field per case: month 13 in a commitment date, a letter after an amount, and an
    // organ of three characters where the other lines have two.
    const struct {
        const char *nome;
        QString arquivo;
        QString linha;
    } casos[] = {
        {"no date", QStringLiteral("NE200803.DCD"),
         ne(QStringLiteral("00000002"), QStringLiteral("20081331"), QStringLiteral("5"), QStringLiteral("2"),
            QStringLiteral("1"), QStringLiteral("B"))},
        {"amount", QStringLiteral("NP200801.DCD"),
         np(QStringLiteral("00000001"), QStringLiteral("00000001"), QStringLiteral("1.5x"))},
        {"organ too long", QStringLiteral("AE200801.DCD"), ae(QStringLiteral("00000001"), QStringLiteral("1"))
                                                               .replace(QStringLiteral(",02,"), QStringLiteral(",002,"))},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Removes the folder itself along with the previous case's files, so it has to be made
        // again under the same path before arquivo() can write. The database is not renewed: each
        // case relies on the one before having left nothing.
        QDir(pasta.path()).removeRecursively();
        QDir().mkpath(pasta.path());
        // A good commitment accompanies each faulty file. Without the fault it would be stored, so
        // empty tables afterwards mean that the whole run was undone, not that a single line was
        // skipped.
        arquivo(QStringLiteral("NE200801.DCD"),
                {ne(QStringLiteral("00000001"), QStringLiteral("20080105"), QStringLiteral("10"), QStringLiteral("2"),
                    QStringLiteral("1"), QStringLiteral("A"))});
        arquivo(caso.arquivo, {caso.linha});
        ScriptedPrompt prompt;
        EXPECT_FALSE(importa());
        EXPECT_EQ(prompt.texts().size(), 1);
        EXPECT_FALSE(prompt.texts().contains(Sucesso));
        // The work tables are checked too: their rows belong to the same run and must go with it.
        for (const char *tabela : {"RPEMPENHO", "RPEMPENHOSALDO", "PESSOA", "NATUREZADESPESA", "IMP_LQ", "IMP_NP",
                                   "IMP_AE"})
            EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QString::fromLatin1(tabela))),
                      QStringList{QStringLiteral("0")})
                << tabela;
    }
}

// A damaged payment file (a line cut before its amount among them) is
// refused whole, naming its file and line: the commitment paid in full is
// not carried as unpaid, nothing of the run stays.
TEST_F(Restos, ADamagedFileIsRefusedWholeNamingItsLine)
{
    banco.db().exec(QStringLiteral(
        "INSERT INTO RPEMPENHO (RPECOD, RPENUMERO, RPEORGAO, RPEUNIDADE, RPEEXERCICIO, RPEVALOR) "
        "VALUES (7, '00000009', '02', '01', 2007, 10)"));
    // A commitment of 100 with a payment of 100 below. Read correctly it leaves no balance; if the
    // damaged payment were skipped, it would be carried as 100 unpaid.
    arquivo(QStringLiteral("NE200801.DCD"),
            {ne(QStringLiteral("00000001"), QStringLiteral("20080105"), QStringLiteral("100.00"), QStringLiteral("2"),
                QStringLiteral("12345678909"), QStringLiteral("ANA"))});
    // 13 is the position np() gives the amount, and the text is how the message must begin, up to
    // the field number.
    testing_support::confereArquivosDanificados(
        banco.db(), pasta.filePath(QStringLiteral("NP200801.DCD")),
        np(QStringLiteral("00000001"), QStringLiteral("00000010"), QStringLiteral("100.00")), 13,
        QStringLiteral("Arquivo NP200801.DCD, linha 1, campo "), [&](const std::string &) {
            // A new prompt for every call keeps one damaged file's message from mixing with the
            // next. An empty text stands for a run that completed; otherwise the last message
            // shown is handed back.
            ScriptedPrompt prompt;
            return importa() ? QString() : prompt.texts().value(prompt.texts().size() - 1);
        });
}

}
