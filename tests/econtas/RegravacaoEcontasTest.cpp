// "Salvar TXT" and "Importar" on the staged return, outside a run.
#include "AmbienteEcontas.h"

#include "econtas/ModeloEcontas.h"
#include "econtas/RegravacaoEcontas.h"
#include "platform/AnsiText.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// Exercises two operations on the staged REG tables: writing the declaration's TXT file again, and
// loading balances from a text file into REG080. SetUp fills the context as if the annual item had
// been chosen and registers the routines, and small helpers stage balance and entry rows with
// known values. A test then runs a routine by its name, or the importer directly, and checks three
// outcomes: the prompts shown, the lines of the file, and what is left in the tables. The import
// tests extend the same fixture with a registered unit 7 and helpers that write the input file.
struct Regravacao : ::testing::Test {
    AmbienteEcontas amb{2021};
    // The folder is deleted with the fixture, and GoogleTest builds a new fixture for each test,
    // so a file found here was written by the running test.
    QTemporaryDir pasta;

    platform::Database &db() { return amb.db(); }

    void SetUp() override
    {
        ContextoEcontas &c = amb.ctx;
        c.controles.exercicio = 2021;
        // Index and period text go together: a test that picks another item has to change both, as
        // the one for March does with 2 and "103 - Março".
        c.controles.indiceMensal = 19;
        c.controles.periodoMensal = QStringLiteral("999 - Balanço Geral");
        c.controles.dataGeracao = QStringLiteral("15/01/2022");
        c.controles.codigoMunicipio = QStringLiteral("150140");
        c.controles.nomeMunicipio = QStringLiteral("BELÉM");
        c.PastaArquivo = pasta.path();
        c.CnpjDeclarante = QStringLiteral("05105127000109");
        RegistraRegravacaoEcontas();
    }

    // All balances carry the same number 0000000077, so the consecutive numbers expected in the
    // file can only come from renumbering. The period goes to REG000, which ties the row to a
    // declaration.
    void saldo(const QString &evento, const QString &conta, const QString &periodo = QStringLiteral("999"))
    {
        db().exec(QStringLiteral("INSERT INTO REG080 (TIPOREGISTRO, SEQUENCIAL, BRANCO1, ORGAO_UNIDADE_GESTORA, COD_EVENTO, "
                                 "COD_CONTA, SALDO, FINAL, REG000, VELOTESTE, UG) VALUES ('080', '0000000077', ' ', "
                                 "'0000000003', :E, :C, '000000000001000', '*', :P, 10, 1)"),
                  {{QStringLiteral("E"), evento}, {QStringLiteral("C"), conta}, {QStringLiteral("P"), periodo}});
    }

    // Only VELOTESTE takes the amount; the VALOR text stays 000000000001000 whatever is passed. A
    // row of amount 0 therefore differs from the others in VELOTESTE alone. The sequence number
    // also fills SEQ_CONTABIL and REG090.
    void lancamento(const QString &sequencial, double valor, const QString &contaCorrente = QStringLiteral(" "))
    {
        db().exec(QStringLiteral(
                      "INSERT INTO REG100 (TIPOREGISTRO, SEQUENCIAL, SEQ_CONTABIL, BRANCO1, ESFERA_PODER, "
                      "ORGAO_UNIDADE_GESTORA, DATA_LANCAMENTO, COD_EVENTO, COD_CONTA, OPERACAO_CONTABIL, VALOR, BRANCO2, "
                      "FINAL, REG000, VELOTESTE, UG, BANCO, AGENCIA, CONTA_CORRENTE, REG090) VALUES ('100', :S, :S, ' ', '1', "
                      "'0000000003', '15052021', '1100', '52111000000', 'D', '000000000001000', 'Empenho', '*', '999', "
                      ":V, 1, '001', '1234', :CC, :S)"),
                  {{QStringLiteral("S"), sequencial}, {QStringLiteral("V"), valor}, {QStringLiteral("CC"), contaCorrente}});
    }

    // The result is that of runHandler; the tests expect false when the routine stops at its "Não
    // gerado" message.
    bool executa(const QString &rotina)
    {
        return platform::runHandler([&] { ExecutaRotinaEcontas(rotina, amb.ctx, db()); });
    }

    // The period is read at the time of the call, so a test that changes it gets the matching
    // name, such as one ending in "103 - Março_ECONTAS.TXT". City, year and unit are fixed text
    // and must agree with SetUp.
    QString arquivo() const
    {
        return pasta.filePath(QStringLiteral("BELÉM_2021_PREFEITURA MUNICIPAL DE BELÉM_%1_ECONTAS.TXT")
                                  .arg(amb.ctx.controles.periodoMensal));
    }
};

TEST_F(Regravacao, SalvarTxtWritesTheAnnualFileAgainFromTheStagedRows)
{
    // 4911 is staged before 4901, so the order expected in the file comes from sorting by event,
    // not from insertion.
    saldo(QStringLiteral("4911"), QStringLiteral("111110000"));
    saldo(QStringLiteral("4901"), QStringLiteral("111110000"));
    saldo(QStringLiteral("4901"), QStringLiteral("111110000"), QStringLiteral("112"));   // another declaration
    // The account of nines is what the last checks look for: bank 001, agency 1234 and this
    // account must all have turned into zeros in the table.
    lancamento(QStringLiteral("0000000500"), 10, QStringLiteral("9999999999"));
    lancamento(QStringLiteral("0000000501"), 0);
    // A trailer left by an earlier run, numbered 900. The file must end in a trailer numbered 5,
    // and the table must still hold one row rather than two.
    db().exec(QStringLiteral("INSERT INTO REG999 (TIPOREGISTRO, SEQUENCIAL, BRANCO, FINAL, REG000) "
                             "VALUES ('999', '0000000900', ' ', '*', '999')"));
    ASSERT_TRUE(executa(QStringLiteral("Salvar TXT")));
    EXPECT_EQ(amb.prompt.texts(), QStringList{QStringLiteral("Arquivo TXT Salvo.")});
    const QStringList linhas = platform::readAnsiLines(arquivo());
    // Header, two balances, one entry and trailer. The balance of declaration 112 and the entry of
    // amount 0 are left out.
    ASSERT_EQ(linhas.size(), 5);
    // The first 13 characters are the record type in 3 digits and the line number in 10, here 000
    // and 0000000001.
    EXPECT_EQ(linhas.at(0).left(13), QStringLiteral("0000000000001"));
    EXPECT_EQ(linhas.at(1).left(13), QStringLiteral("0800000000002"));
    // The event starts at offset 24: type 3, number 10, a blank and the unit code of 10 come
    // before it.
    EXPECT_EQ(linhas.at(1).mid(24, 4), QStringLiteral("4901"));
    EXPECT_EQ(linhas.at(2).left(13), QStringLiteral("0800000000003"));
    EXPECT_EQ(linhas.at(2).mid(24, 4), QStringLiteral("4911"));
    const QString &entrada = linhas.at(3);
    EXPECT_EQ(entrada.left(13), QStringLiteral("1000000000004"));
    // The entry number follows type 3, line number 10, blank 1, sphere 1 and unit 10, so it starts
    // at offset 25. It has to take the new line number 4, no longer the staged 500.
    EXPECT_EQ(entrada.mid(25, 10), QStringLiteral("0000000004"));
    // The staged text is just "Empenho"; the declaration's code and a hyphen are put before it on
    // writing, 4 + 7 = 11 characters.
    EXPECT_EQ(entrada.mid(1135, 11), QStringLiteral("999-Empenho"));
    EXPECT_EQ(linhas.at(4).left(13), QStringLiteral("9990000000005"));
    for (const QString &l : linhas)
        EXPECT_EQ(l.size(), LarguraLinhaEcontas);
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100")), 1);   // the row of no amount went
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE BANCO = '000' AND AGENCIA = '0000000000' "
                                       "AND CONTA_CORRENTE = '0000000000'")),
              1);
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG999 WHERE REG000 = '999'")), 1);
    // No header was staged by the test, so this row was inserted by the re-save itself.
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG000 WHERE TIPO_DECLARACAO = '999'")), 1);
}

TEST_F(Regravacao, SalvarTxtWithoutEntriesWritesNothing)
{
    // The single entry has no amount, so it doesn't count as a generated return: the routine must
    // stop before it creates the file.
    lancamento(QStringLiteral("0000000501"), 0);
    EXPECT_FALSE(executa(QStringLiteral("Salvar TXT")));
    EXPECT_EQ(amb.prompt.texts(), QStringList{QStringLiteral("Não gerado econtas neste banco.")});
    EXPECT_FALSE(QFile::exists(arquivo()));
}

TEST_F(Regravacao, SalvarTxtOnAnotherItemInsertsNoHeader)
{
    // The base fixture stands on the annual item, so index and text are both replaced before the
    // run.
    amb.ctx.controles.indiceMensal = 2;
    amb.ctx.controles.periodoMensal = QStringLiteral("103 - Março");
    lancamento(QStringLiteral("0000000500"), 10);
    ASSERT_TRUE(executa(QStringLiteral("Salvar TXT")));
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG000")), 0);
    const QStringList linhas = platform::readAnsiLines(arquivo());
    ASSERT_EQ(linhas.size(), 2);
    // With no header the entry is the first line. The helper stored it under REG000 999, and it is
    // still expected in the file named for 103.
    EXPECT_TRUE(linhas.at(0).startsWith(QLatin1String("100")));
}

// The earlier re-save: no header line, the entries of declaration 999 and
// then its closing entries of a positive amount, a new trailer.
TEST_F(Regravacao, TheEarlierReSaveWritesTheDeclarationWithoutHeaderAndItsClosingEntriesLast)
{
    saldo(QStringLiteral("4911"), QStringLiteral("111110000"));
    saldo(QStringLiteral("4901"), QStringLiteral("111110000"));
    saldo(QStringLiteral("4901"), QStringLiteral("111110000"), QStringLiteral("112"));   // another declaration
    lancamento(QStringLiteral("0000000500"), 10, QStringLiteral("9999999999"));
    lancamento(QStringLiteral("0000000400"), 30);
    lancamento(QStringLiteral("0000000401"), 40);
    lancamento(QStringLiteral("0000000402"), 0);
    lancamento(QStringLiteral("0000000600"), 50);
    // The helper has no parameters for these columns, so the rows are changed afterwards. Entry
    // 400 becomes a closing entry, 402 a closing entry of amount 0, 401 belongs to declaration 105
    // and 600 to unit 2. Of the five entries, 500, 600 and 400 remain to be written, in that
    // order.
    db().runScript(QStringLiteral(
        "UPDATE REG100 SET BRANCO2 = 'Encerramento' WHERE SEQUENCIAL IN ('0000000400', '0000000402');"
        "UPDATE REG100 SET REG000 = '105' WHERE SEQUENCIAL = '0000000401';"
        "UPDATE REG100 SET UG = 2 WHERE SEQUENCIAL = '0000000600';"));
    ASSERT_TRUE(executa(QStringLiteral("Button13")));
    EXPECT_EQ(amb.prompt.texts(), QStringList{QStringLiteral("Arquivo TXT Salvo.")});
    QStringList inicio;
    for (const QString &l : platform::readAnsiLines(arquivo())) {
        EXPECT_EQ(l.size(), LarguraLinhaEcontas);
        // The event of a balance line, the entry number of an entry line.
        const QString tipo = l.left(3);
        // Each line is reduced to type and number plus one telling field, so a single list
        // comparison checks selection, order and numbering together. The trailer adds nothing to
        // its 13 characters.
        inicio << l.left(13) + (tipo == QLatin1String("080")   ? QLatin1Char(' ') + l.mid(24, 4)
                                : tipo == QLatin1String("100") ? QLatin1Char(' ') + l.mid(25, 10)
                                                               : QString());
    }
    // Numbering starts at 1 with the first balance, as there is no header to take that number, and
    // each entry number equals the number of its line.
    EXPECT_EQ(inicio, (QStringList{QStringLiteral("0800000000001 4901"), QStringLiteral("0800000000002 4911"),
                                   QStringLiteral("1000000000003 0000000003"), QStringLiteral("1000000000004 0000000004"),
                                   QStringLiteral("1000000000005 0000000005"), QStringLiteral("9990000000006")}));
    const QStringList linhas = platform::readAnsiLines(arquivo());
    // Unit 1's entry, unit 2's, then the closing entry of a positive amount.
    EXPECT_EQ(linhas.at(2).mid(1135, 11), QStringLiteral("999-Empenho"));
    // This was staged as 400, the lowest number of the three entries written, so its last place
    // comes from being a closing entry. The prefix makes 4 + 12 = 16 characters.
    EXPECT_TRUE(linhas.at(4).mid(1135, 16).startsWith(QStringLiteral("999-Encerramento")));
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG000")), 0);
    // Only entry 500 had the account of nines; the blank accounts of the other rows are not turned
    // into zeros.
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE CONTA_CORRENTE = '0000000000'")), 1);
}

struct Importacao : Regravacao {
    void SetUp() override
    {
        // The base setup comes first because it creates the controls that each import test then
        // adjusts.
        Regravacao::SetUp();
        amb.unidade(7, QStringLiteral("Fundo"));
    }

    QString arquivoImportado() const { return pasta.filePath(QStringLiteral("REG080.TXT")); }

    // Writes the bytes untouched, for contents that text lines can't express, such as a byte-order
    // mark or NUL bytes. The ASSERT needs a void function and leaves only this helper when it
    // fails. The file is closed on return, before the import opens it.
    void escreveBytes(const QByteArray &bytes)
    {
        QFile f(arquivoImportado());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

    void escreve(const QStringList &linhas) { platform::writeAnsiFile(arquivoImportado(), platform::AnsiLines(linhas)); }

    bool importa()
    {
        return platform::runHandler([&] { ImportaSaldosEcontas(amb.ctx, db(), arquivoImportado()); });
    }

    // A whole record-080 line: 52 characters of fields, blanks, "*" in 1200.
    static QString linha(const QString &conta, const QString &saldo, const QString &tipo = QStringLiteral("080"))
    {
        // Widths are 3 + 10 + 1 + 10 for type, number, blank and unit, then event 4, account 9 and
        // balance 15, which makes 52; 1147 blanks and the asterisk complete 1200. Account and
        // balance must be passed at exactly 9 and 15 characters or the line loses its width.
        return tipo + QStringLiteral("0000000002 0000000003") + QStringLiteral("4901") + conta + saldo
               + QString(1147, QLatin1Char(' ')) + QLatin1Char('*');
    }
};

TEST_F(Importacao, TheLinesBecomeRowsOfTheCompetenceAndUnitOnce)
{
    amb.ctx.controles.periodoMensal = QStringLiteral("103 - Março");
    amb.ctx.controles.codigoUnidade = QStringLiteral("7");
    escreve({linha(QStringLiteral("111110000"), QStringLiteral("000000000012345")),
             linha(QStringLiteral("621100000"), QStringLiteral("000000000000100"))});
    ASSERT_TRUE(importa());
    EXPECT_EQ(amb.prompt.texts(), QStringList{QStringLiteral("ConCluída Importação dos Saldos da Competência.")});
    platform::Query q = db().query(QStringLiteral(
        "SELECT COD_CONTA, SALDO, VELOTESTE, REG000, UG, BRANCO6, FINAL FROM REG080 ORDER BY COD_CONTA"));
    q.exec();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text(QStringLiteral("SALDO")), QStringLiteral("000000000012345"));
    // The last two digits of the balance are cents: 000000000012345 is stored as 123.45 and
    // 000000000000100 as 1.00.
    EXPECT_EQ(q.money(QStringLiteral("VELOTESTE")), Currency::fromString(QStringLiteral("123.45")));
    EXPECT_EQ(q.text(QStringLiteral("REG000")).trimmed(), QStringLiteral("103"));
    EXPECT_EQ(q.integer(QStringLiteral("UG")), 7);
    // Of the 1147 blanks in the line, the 147 of this column must be stored in full rather than
    // trimmed to an empty text.
    EXPECT_EQ(q.text(QStringLiteral("BRANCO6")), QString(147, QLatin1Char(' ')));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.money(QStringLiteral("VELOTESTE")), Currency::fromString(QStringLiteral("1.00")));
    // The repeated import has to succeed, not fail on duplicates, and the count stays at 2.
    ASSERT_TRUE(importa());   // again: nothing new
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG080")), 2);
}

TEST_F(Importacao, ABadLineOrAMissingUnitOrFileInsertsNothing)
{
    amb.ctx.controles.codigoUnidade = QStringLiteral("7");
    escreve({linha(QStringLiteral("111110000"), QStringLiteral("000000000012345")),
             linha(QStringLiteral("621100000"), QStringLiteral("00000000000012A"))});
    EXPECT_FALSE(importa());
    EXPECT_TRUE(amb.prompt.texts().join(QString()).contains(QStringLiteral("linha 2")));
    escreve({QStringLiteral("080short")});
    EXPECT_FALSE(importa());
    // Prompts accumulate over the test, so from the second import on only the last one is looked
    // at.
    EXPECT_TRUE(amb.prompt.texts().last().contains(QStringLiteral("linha 1")));
    QFile::remove(arquivoImportado());
    EXPECT_FALSE(importa());
    EXPECT_TRUE(amb.prompt.texts().last().contains(QStringLiteral("REG080.TXT")));
    // The file is still absent here, yet the message asks for the unit: the unit is checked before
    // the file.
    amb.ctx.controles.codigoUnidade.clear();
    EXPECT_FALSE(importa());
    EXPECT_EQ(amb.prompt.texts().last(), QStringLiteral("Informe a Unidade gestora"));
    EXPECT_TRUE(amb.ctx.controles.focoUnidade);
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG080")), 0);
}

// A damaged file is refused whole, naming file, line and position, and
// nothing is stored.
TEST_F(Importacao, ADamagedFileIsRefusedWholeWithItsLineAndPosition)
{
    amb.ctx.controles.periodoMensal = QStringLiteral("103 - Março");
    amb.ctx.controles.codigoUnidade = QStringLiteral("7");
    const QByteArray boa = linha(QStringLiteral("111110000"), QStringLiteral("000000000012345")).toLatin1() + "\r\n";
    QByteArray nulos = boa;
    // Offset 20 lies inside the unit code. The length is given explicitly because a plain string
    // literal would end at the first NUL.
    nulos.insert(20, QByteArray(2, '\0'));
    struct Caso {
        const char *nome;
        QByteArray bytes;
        const char *mensagem;
    };
    // Positions in the messages count from 1. A line cut to 961 characters is reported at 962, the
    // first one absent, and the X at offset 40 is position 41, within the balance at 38 to 52. The
    // X replaces a character, so the length stays right and only the content is at fault.
    const Caso casos[] = {
        {"byte-order mark", "\xEF\xBB\xBF" + boa, "linha 1, campo 1: texto UTF-8"},
        {"two NUL bytes", boa + nulos, "linha 2, campo 1: caractere nulo"},
        {"another record type", boa + linha(QStringLiteral("111110000"), QStringLiteral("000000000000100"),
                                            QStringLiteral("100")).toLatin1() + "\r\n",
         "linha 2, posição 1: tipo de registro deve ser \"080\""},
        {"a line cut at 961", boa + boa.left(961) + "\r\n", "linha 2, posição 962: a linha tem 961 caracteres"},
        {"a letter in the balance", boa.left(40) + "X" + boa.mid(41), "linha 1, posição 41: saldo"},
        {"an empty file", QByteArray(), "nenhuma linha para importar"},
    };
    for (const Caso &c : casos) {
        escreveBytes(c.bytes);
        EXPECT_FALSE(importa()) << c.nome;
        // last() must not be called on an empty list, so a run without prompts yields an empty
        // text and fails the checks below with the case's name.
        const QString ultima = amb.prompt.texts().isEmpty() ? QString() : amb.prompt.texts().last();
        EXPECT_TRUE(ultima.contains(QStringLiteral("REG080.TXT"))) << c.nome << ": " << ultima.toStdString();
        EXPECT_TRUE(ultima.contains(QString::fromUtf8(c.mensagem))) << c.nome << ": " << ultima.toStdString();
        EXPECT_FALSE(amb.prompt.texts().contains(QStringLiteral("ConCluída Importação dos Saldos da Competência.")))
            << c.nome;
        // The cases share one database, so a row stored by one of them would show up in the later
        // ones too.
        EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG080")), 0) << c.nome;
    }
}

// The typed managing unit is a positive code of the registry; the message
// quotes at most 40 characters of it.
TEST_F(Importacao, AUnitThatIsNotAPositiveCodeOfTheRegistryIsRefused)
{
    // The file is valid, so a refusal can only come from the unit.
    escreve({linha(QStringLiteral("111110000"), QStringLiteral("000000000012345"))});
    const QString longo = QStringLiteral("1234567890").repeated(6);
    // -7 and 0 are not positive, 8 isn't registered, +7 is refused although its value would be 7,
    // and the last is a run of 60 digits.
    for (const QString &digitado : {QStringLiteral("-7"), QStringLiteral("0"), QStringLiteral("8"), QStringLiteral("+7"),
                                    longo}) {
        amb.ctx.controles.codigoUnidade = digitado;
        EXPECT_FALSE(importa()) << digitado.toStdString();
        const QString ultima = amb.prompt.texts().last();
        EXPECT_TRUE(ultima.contains(QStringLiteral("'%1'").arg(digitado.left(40)))) << ultima.toStdString();
        // Together with the check above this pins the cut: exactly 40 digits between the quotes,
        // and a run of 41 nowhere in the message.
        EXPECT_FALSE(ultima.contains(longo.left(41))) << ultima.toStdString();
    }
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG080")), 0);
}

}
