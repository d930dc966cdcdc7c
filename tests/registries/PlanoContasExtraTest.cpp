// The change log, the chart of accounts, the extra-budget accounts with their
// opening balances, and the accounts report.
#include "registries/DBAuditor.h"
#include "registries/EditorDetalhe.h"
#include "registries/FPlanoContasUnico.h"

#include "platform/Database.h"
#include "platform/Report.h"
#include "AmbienteCadastros.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

// Keeps just the columns the tests compare. The user, host and address of a log row are checked
// while reading and then dropped.
struct Log {
    QString operacao, tabela, detalhes;
};

// Returns the log oldest first, so l[0] is the first change and the newest row sits at the end.
// The user name is compared with ANA, which AmbienteContas logs in, so a test with another user
// would fail here and not at its own checks. These are EXPECTs: a mismatch is reported and the
// list still comes back.
std::vector<Log> logs(platform::Database &db)
{
    std::vector<Log> r;
    platform::Query q = db.query(QStringLiteral(
        "SELECT LOGTIPO_OPERACAO, LOGNOME_TABELA, LOGDETALHES, LOGNOME_USUARIO, LOGNOME_HOST, LOGIP_HOST "
        "FROM LOGDATABASE ORDER BY LOGID_LOG"));
    q.exec();
    while (q.next()) {
        r.push_back({q.text(QStringLiteral("LOGTIPO_OPERACAO")), q.text(QStringLiteral("LOGNOME_TABELA")),
                     q.text(QStringLiteral("LOGDETALHES"))});
        EXPECT_EQ(q.text(QStringLiteral("LOGNOME_USUARIO")), QStringLiteral("ANA"));
        EXPECT_FALSE(q.text(QStringLiteral("LOGNOME_HOST")).isEmpty());
        EXPECT_FALSE(q.text(QStringLiteral("LOGIP_HOST")).isEmpty());
    }
    return r;
}

// Builds the expected detail text of a log row: CR LF between the lines and none after the last,
// so {"A", "B"} gives "A\r\nB". The literals are read as UTF-8 because calculated names such as
// 'Não' have accents.
QString linhas(std::initializer_list<const char *> l)
{
    QStringList s;
    for (const char *x : l)
        s << QString::fromUtf8(x);
    return s.join(QStringLiteral("\r\n"));
}

// Inserts a chart account by plain SQL, past the form. No form check runs and no log row is
// written, which lets tests expect an empty log after their setup. The system is fixed to 'F', the
// type to 'A' and PLCRPPS to 'N'; a test that needs another value updates the row afterwards.
// PLCFUNCIONAMENTO is not set.
void conta(platform::Database &db, int cod, const char *conta, const char *nome, const char *extra = "S",
           const char *natureza = "C", int nivel = 3)
{
    db.exec(QStringLiteral("INSERT INTO PLANOCONTAS (PLCCOD, PLCCONTA, PLCNOME, PLCSISTEMA, PLCRPPS, PLCTIPO, PLCNIVEL, "
                           "PLCFUNCAO, PLCNATUREZA, PLCEXTRA) VALUES (:C, :K, :N, 'F', 'N', 'A', :V, 'REGISTRA', :NT, :E)"),
            {{QStringLiteral("C"), cod},
             {QStringLiteral("K"), QString::fromLatin1(conta)},
             {QStringLiteral("N"), QString::fromUtf8(nome)},
             {QStringLiteral("V"), nivel},
             {QStringLiteral("NT"), QString::fromLatin1(natureza)},
             {QStringLiteral("E"), QString::fromLatin1(extra)}});
}

// Inserts an extra-budget account by plain SQL, again without checks or log. The caller supplies
// both numbers: seq is the one balances refer to, while cod is the long code with the power in
// front, and nothing here keeps the two in step. The nature is fixed to 'C', and plano need not
// exist in the chart.
void extra(platform::Database &db, int seq, qint64 cod, const char *nome, const char *abreviacao,
           const char *plano = "111110100000000", const char *exclusivo = "N", const char *poder = "1")
{
    db.exec(QStringLiteral("INSERT INTO CONTAS_EXTRAORC (CEOCODIGOSEQ, CEOCOD, CEONOME, CEOABREVIACAO, CEOCONTAPLANO, "
                           "CEOPODER, CEONATUREZASALDO, CEOUSOEXCLUSIVO) VALUES (:S, :C, :N, :A, :P, :PO, 'C', :X)"),
            {{QStringLiteral("S"), seq},
             {QStringLiteral("C"), cod},
             {QStringLiteral("N"), QString::fromUtf8(nome)},
             {QStringLiteral("A"), QString::fromLatin1(abreviacao)},
             {QStringLiteral("P"), QString::fromLatin1(plano)},
             {QStringLiteral("PO"), QString::fromLatin1(poder)},
             {QStringLiteral("X"), QString::fromLatin1(exclusivo)}});
}

// The one unit the tests work with. It is found by typing "0201" and shown again as "02.01", while
// balances store its two halves in separate columns.
void unidade(platform::Database &db)
{
    db.exec(QStringLiteral("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDNOME) "
                           "VALUES ('02', '01', '0201', 'SECRETARIA DE SAUDE')"));
}

// Sets the user and the year before a form is created. ANA ends up in the log rows, and 2023 gives
// new opening balances their date of 01/01/2023.
struct AmbienteContas : Ambiente {
    AmbienteContas()
    {
        principal->UsuarioLogado = QStringLiteral("ANA");
        principal->ExercicioEntidade = 2023;
    }
    // The caller owns the returned form. Declared after the environment, it is destroyed first,
    // while the environment it was created from still exists.
    std::unique_ptr<TCadastroBase> plano() { return ativa(*this, &CriaPlanoContasUnico); }
    std::unique_ptr<TCadastroBase> extras() { return ativa(*this, &CriaContasExtraOrcamentarias); }
};

// Fills the chart's edits of a new account.
void preenchePlano(TCadastroBase &j, const char *codigo, const char *nome, bool comNivel = true)
{
    // The edits take the display texts, not the stored letters: "Financeiro" is saved as 'F',
    // "Devedora" as 'D' and the level text as 3. The account's own number PLCCOD is not filled
    // here.
    j.defineTexto(QStringLiteral("PLCCONTA"), QString::fromLatin1(codigo));
    j.defineTexto(QStringLiteral("PLCNOME"), QString::fromUtf8(nome));
    j.defineTexto(QStringLiteral("PLCSISTEMA"), QStringLiteral("Financeiro"));
    j.defineTexto(QStringLiteral("PLCNATUREZA"), QStringLiteral("Devedora"));
    j.defineTexto(QStringLiteral("PLCTIPO"), U("Analítica"));
    // Without comNivel the level box stays as Incluir left it, which is how a test gets a save
    // with no level.
    if (comNivel)
        j.defineTexto(QStringLiteral("PLCNIVEL"), U("3o. Nível - Subgrupo"));
    j.defineTexto(QStringLiteral("PLCRPPS"), U("Não"));
    j.defineTexto(QStringLiteral("PLCEXTRA"), QStringLiteral("Sim"));
    j.defineTexto(QStringLiteral("PLCFUNCAO"), QStringLiteral("REGISTRA O CAIXA"));
}

// Makes the row with this value current, as a click in the grid would. ASSERT_GE leaves only this
// helper, so when no row matches the test goes on with the row that was current before; the
// failure is still reported.
void seleciona(TCadastroBase &j, const QString &coluna, const QVariant &valor)
{
    const int linha = j.dados().locate(coluna, valor);
    ASSERT_GE(linha, 0);
    j.dados().setCurrentRow(linha);
}

}

// --- Change log ---------------------------------------------------------------

TEST(LogCadastros, AnInsertLogsEveryFieldWithTheCalculatedNames)
{
    AmbienteContas a;
    auto j = a.plano();
    handler([&] { j->btnincluirClick(); });
    preenchePlano(*j, "111110100", "CAIXA");
    // The answer has to be queued before the click, because the save asks its question while the
    // click is still running.
    a.prompt.answer(true);
    handler([&] { j->btnsalvarClick(); });
    // A refused save leaves the data in edit mode. The message texts are added to the failure so
    // that the reason for the refusal can be read.
    ASSERT_FALSE(j->dados().editing()) << a.prompt.texts().join(QLatin1Char('|')).toStdString();
    const auto l = logs(a.db());
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].operacao, QStringLiteral("Append"));
    EXPECT_EQ(l[0].tabela, QStringLiteral("PLANOCONTAS"));
    // The stored columns come first, with their letters, followed by the calculated names of those
    // letters. A column without a value is still listed, with empty quotes, as PLCPCASP shows.
    // PLCCOD was never typed; the first account of an empty chart gets 1.
    EXPECT_EQ(l[0].detalhes, linhas({"PLCCOD = '1'", "PLCCONTA = '111110100'", "PLCNOME = 'CAIXA'", "PLCSISTEMA = 'F'",
                                     "PLCRPPS = 'N'", "PLCTIPO = 'A'", "PLCNIVEL = '3'", "PLCFUNCAO = 'REGISTRA O CAIXA'",
                                     "PLCNATUREZA = 'D'", "PLCFUNCIONAMENTO = ''", "PLCEXTRA = 'S'", "PLCPCASP = ''",
                                     "Sistema = 'Financeiro'", "Natureza = 'Devedora'", "Tipo = 'Analítica'",
                                     "Nivel = '3o. Nível - Subgrupo'", "RRPS = 'Não'", "Extra = 'Sim'"}));
}

// The steps share one account and one growing log. The first two saves add nothing, so the rename
// is l[0], the change of level l[1] and the delete l[2]; a new step in between would shift these
// positions.
TEST(LogCadastros, AnEditLogsTheKeyAndTheOldValuesOfChangedFieldsOnlyAndADeleteEveryField)
{
    AmbienteContas a;
    conta(a.db(), 7, "111110100", "CAIXA");
    auto j = a.plano();

    // Unchanged: no row.
    handler([&] { j->btnalterarClick(); });
    a.prompt.answer(true);
    handler([&] { j->btnsalvarClick(); });
    ASSERT_FALSE(j->dados().editing());
    EXPECT_TRUE(logs(a.db()).empty());

    // A name changed and changed back counts as unchanged.
    handler([&] { j->btnalterarClick(); });
    j->defineTexto(QStringLiteral("PLCNOME"), QStringLiteral("CAIXA GERAL"));
    j->defineTexto(QStringLiteral("PLCNOME"), QStringLiteral("CAIXA"));
    a.prompt.answer(true);
    handler([&] { j->btnsalvarClick(); });
    EXPECT_TRUE(logs(a.db()).empty());

    handler([&] { j->btnalterarClick(); });
    j->defineTexto(QStringLiteral("PLCNOME"), QStringLiteral("CAIXA GERAL"));
    a.prompt.answer(true);
    handler([&] { j->btnsalvarClick(); });
    auto l = logs(a.db());
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].operacao, QStringLiteral("Edit"));
    // The row holds the name from before the change; 'CAIXA GERAL' appears nowhere in it. The key
    // is listed although it did not change, since it tells which account the old values belong to.
    EXPECT_EQ(l[0].detalhes, linhas({"PLCCOD = '7'   (CAMPO CHAVE)", "PLCNOME = 'CAIXA'"}));

    // A changed level also logs its recalculated name with the old value.
    handler([&] { j->btnalterarClick(); });
    j->defineTexto(QStringLiteral("PLCNIVEL"), U("4o. Nível - Elemento"));
    a.prompt.answer(true);
    handler([&] { j->btnsalvarClick(); });
    l = logs(a.db());
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[1].detalhes,
              linhas({"PLCCOD = '7'   (CAMPO CHAVE)", "PLCNIVEL = '3'", "Nivel = '3o. Nível - Subgrupo'"}));

    a.prompt.answer(true);
    handler([&] { j->btnexcluirClick(); });
    l = logs(a.db());
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[2].operacao, QStringLiteral("Delete"));
    // A delete logs the values at that moment, so the renamed account and the fourth level appear,
    // and the key has no mark behind it. Only the start and the end of the text are compared; the
    // columns between them are left open.
    EXPECT_TRUE(l[2].detalhes.startsWith(linhas({"PLCCOD = '7'", "PLCCONTA = '111110100'", "PLCNOME = 'CAIXA GERAL'"})));
    EXPECT_TRUE(l[2].detalhes.endsWith(U("Nivel = '4o. Nível - Elemento'\r\nRRPS = 'Não'\r\nExtra = 'Sim'")));
    EXPECT_EQ(a.db().scalar(QStringLiteral("SELECT COUNT(*) FROM PLANOCONTAS")).toInt(), 0);
}

TEST(LogCadastros, ARefusalByACheckOrByTheDatabaseLeavesNoRowAndARefusedRowUndoesTheChange)
{
    AmbienteContas a;
    conta(a.db(), 7, "111110100", "CAIXA");
    // These constraints make the database itself refuse, where the form has no objection of its
    // own. The second one bars log rows of edits only, so an insert or a delete could still be
    // logged. Their names matter, because the test later looks for CK_TESTE_LOG in the message.
    a.db().exec(QStringLiteral("ALTER TABLE PLANOCONTAS ADD CONSTRAINT CK_TESTE_NOME CHECK (PLCNOME <> 'RECUSADO')"));
    a.db().exec(QStringLiteral("ALTER TABLE LOGDATABASE ADD CONSTRAINT CK_TESTE_LOG CHECK (LOGTIPO_OPERACAO <> 'Edit')"));
    auto j = a.plano();

    // A check refuses: nothing logged.
    handler([&] { j->btnincluirClick(); });
    preenchePlano(*j, "111110100", "OUTRO");
    a.prompt.answer(true);
    handler([&] { j->btnsalvarClick(); });
    EXPECT_EQ(a.prompt.texts().last(), U("Código já existente"));
    EXPECT_TRUE(j->dados().editing());
    // The refused save left the new record open. It has to be dropped before the next step can
    // edit the existing account.
    handler([&] { j->dados().cancel(); });

    // The database refuses the change: its log row goes with it.
    handler([&] { j->btnalterarClick(); });
    j->defineTexto(QStringLiteral("PLCNOME"), QStringLiteral("RECUSADO"));
    a.prompt.answer(true);
    handler([&] { j->btnsalvarClick(); });
    EXPECT_TRUE(j->dados().editing());
    EXPECT_TRUE(logs(a.db()).empty());
    handler([&] { j->dados().cancel(); });

    // The database refuses the log row: the change is undone and the
    // database's message shown.
    const int mensagens = a.prompt.texts().size();
    handler([&] { j->btnalterarClick(); });
    j->defineTexto(QStringLiteral("PLCNOME"), QStringLiteral("CAIXA GERAL"));
    a.prompt.answer(true);
    handler([&] { j->btnsalvarClick(); });
    EXPECT_TRUE(j->dados().editing());
    ASSERT_GT(a.prompt.texts().size(), mensagens);
    EXPECT_TRUE(a.prompt.texts().last().contains(QStringLiteral("CK_TESTE_LOG"))) << a.prompt.texts().last().toStdString();
    // The change and its log row stand or fall together: with the log row refused, the stored name
    // is still the old one.
    EXPECT_EQ(a.db().scalar(QStringLiteral("SELECT PLCNOME FROM PLANOCONTAS")).toString(), QStringLiteral("CAIXA"));
    EXPECT_TRUE(logs(a.db()).empty());
}

TEST(LogCadastros, TheAuditorsTextsOfNullsDatesAndAmounts)
{
    // The texts do not follow the Brazilian number format: an amount has a decimal point and no
    // thousands separator. Currency counts ten-thousandths, so 12345600 units are 1234.56. Blanks
    // at the end are cut and those in front kept, so "1   " gives "1" but " A" stays. A quote
    // inside a value is not doubled, and a null gives an empty text.
    const struct {
        QVariant valor;
        const char *texto;
    } casos[] = {{QVariant(), ""},
                 {QVariant(QDate(2023, 1, 1)), "01/01/2023"},
                 {QVariant::fromValue(Currency::fromUnits(12345600)), "1234.56"},
                 {QVariant(QStringLiteral("1234.56")), "1234.56"},
                 {QVariant(qint64(100000030)), "100000030"},
                 {QVariant(QStringLiteral("O'BRIEN")), "O'BRIEN"},
                 {QVariant(QStringLiteral("1   ")), "1"},
                 {QVariant(QStringLiteral(" A")), " A"}};
    for (const auto &c : casos)
        EXPECT_EQ(TextoDoCampoLog(c.valor), QString::fromLatin1(c.texto)) << c.texto;
}

// --- Chart of accounts --------------------------------------------------------

TEST(PlanoContas, ACodeThatExistsIsRefusedOnInsertAndOnEdit)
{
    AmbienteContas a;
    conta(a.db(), 1, "111110100", "CAIXA");
    conta(a.db(), 2, "111110200", "BANCOS");
    auto j = a.plano();
    handler([&] { j->btnincluirClick(); });
    preenchePlano(*j, "111110100", "OUTRO");
    a.prompt.answer(true);
    handler([&] { j->btnsalvarClick(); });
    EXPECT_EQ(a.prompt.texts().last(), U("Código já existente"));
    handler([&] { j->dados().cancel(); });

    // The check also covers edits: account 2 is given the code of account 1. It must leave the
    // edited record itself out of the search, otherwise an account could not be saved again under
    // its own code, as happens further down.
    seleciona(*j, QStringLiteral("PLCCOD"), 2);
    handler([&] { j->btnalterarClick(); });
    j->defineTexto(QStringLiteral("PLCCONTA"), QStringLiteral("111110100"));
    a.prompt.answer(true);
    handler([&] { j->btnsalvarClick(); });
    EXPECT_EQ(a.prompt.texts().last(), U("Código já existente"));
    EXPECT_TRUE(j->dados().editing());
    // Its own code passes.
    j->defineTexto(QStringLiteral("PLCCONTA"), QStringLiteral("111110200"));
    // The new name is what makes this save leave a log row, since a save without changes writes
    // none. The single row counted at the end therefore belongs to this save, and the two refused
    // ones left nothing.
    j->defineTexto(QStringLiteral("PLCNOME"), QStringLiteral("BANCOS CONTA MOVIMENTO"));
    a.prompt.answer(true);
    handler([&] { j->btnsalvarClick(); });
    EXPECT_FALSE(j->dados().editing());
    EXPECT_TRUE(logs(a.db()).size() == 1u);
}

TEST(PlanoContas, IncluirEmptiesTheLevelBoxAndASaveWithoutLevelIsRefused)
{
    AmbienteContas a;
    // An existing account with a level is needed to show that Incluir really empties the box: it
    // reads the third level first and has no selection afterwards.
    conta(a.db(), 1, "111110100", "CAIXA");
    auto j = a.plano();
    EXPECT_EQ(j->textoDe(QStringLiteral("PLCNIVEL")), U("3o. Nível - Subgrupo"));
    handler([&] { j->btnincluirClick(); });
    // In Qt an index of -1 means that no entry is selected. The first level would be index 0, so a
    // box falling back to its first entry would fail here.
    EXPECT_EQ(qobject_cast<QComboBox *>(j->editDe(QStringLiteral("PLCNIVEL")))->currentIndex(), -1);
    EXPECT_EQ(j->textoDe(QStringLiteral("PLCCOD")), QStringLiteral("1"));
    preenchePlano(*j, "111110300", "APLICACOES", false);
    a.prompt.answer(true);
    handler([&] { j->btnsalvarClick(); });
    EXPECT_EQ(a.prompt.texts().last(), U("Preencha o campo Nível"));
    EXPECT_TRUE(j->dados().editing());
    EXPECT_TRUE(logs(a.db()).empty());
}

TEST(PlanoContas, AnAccountAnExtraBudgetAccountUsesIsNotDeleted)
{
    AmbienteContas a;
    conta(a.db(), 1, "111110100", "CAIXA");
    // The link runs through the account code, not through PLCCOD: CEOCONTAPLANO holds the same
    // "111110100" as PLCCONTA above. With another code the delete would have nothing to stop it.
    extra(a.db(), 1, 100000001, "ISS RETIDO", "ISS", "111110100");
    auto j = a.plano();
    a.prompt.answer(true);
    handler([&] { j->btnexcluirClick(); });
    EXPECT_EQ(a.prompt.texts().last(), U("Existem Contas Extra Orçamentarias que dependem deste Registro."));
    EXPECT_EQ(a.db().scalar(QStringLiteral("SELECT COUNT(*) FROM PLANOCONTAS")).toInt(), 1);
    EXPECT_TRUE(logs(a.db()).empty());
    // A No deletes and logs nothing either.
    a.prompt.answer(false);
    handler([&] { j->btnexcluirClick(); });
    EXPECT_TRUE(logs(a.db()).empty());
}

TEST(PlanoContas, OnlyExtraAccountsListedAndSearchedAndOneLetterColumnsCompareTheFirstCharacter)
{
    AmbienteContas a;
    // Both names contain CAIXA, so a search by name alone would find both. Only the 'S' and 'N' in
    // PLCEXTRA can keep account 2 out of the results.
    conta(a.db(), 1, "111110100", "CAIXA", "S");
    conta(a.db(), 2, "111110200", "CAIXA ORCAMENTARIO", "N");
    // conta() writes 'F' for the system, so the 'O' that the last search looks for is set here.
    a.db().exec(QStringLiteral("UPDATE PLANOCONTAS SET PLCSISTEMA = 'O' WHERE PLCCOD = 2"));
    // The form is created by hand and not through plano(), because the property has to be in place
    // before show(): the listing checked right afterwards is already limited.
    std::unique_ptr<TCadastroBase> j(CriaPlanoContasUnico(*a.principal));
    j->setProperty("SomenteContasExtra", true);
    j->ModoAbertura = 2;
    j->show();
    EXPECT_EQ(a.codigos(j->dados(), QStringLiteral("PLCCOD")), QStringList{QStringLiteral("1")});
    j->ComboBox1->setCurrentIndex(1);   // Nome
    // Lower case on purpose: the stored name is CAIXA, so the search has to ignore case.
    j->Edit1->setText(QStringLiteral("caixa"));
    handler([&] { j->pesquisa(); });
    EXPECT_EQ(a.codigos(j->dados(), QStringLiteral("PLCCOD")), QStringList{QStringLiteral("1")});
    // An emptied search box must not lift the limit either; the list still holds account 1 alone.
    j->Edit1->clear();
    handler([&] { j->pesquisa(); });
    EXPECT_EQ(a.codigos(j->dados(), QStringLiteral("PLCCOD")), QStringList{QStringLiteral("1")});

    // Without the limit "Orçamentário" on the system column looks for "O".
    j->close();
    // reset() gets the finished new form and only then destroys the old one, so for a moment both
    // exist; the old one has been closed before that.
    j.reset(CriaPlanoContasUnico(*a.principal));
    j->ModoAbertura = 1;
    j->show();
    EXPECT_EQ(a.codigos(j->dados(), QStringLiteral("PLCCOD")), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    j->ComboBox1->setCurrentIndex(2);   // Sistema
    j->Edit1->setText(U("Orçamentário"));
    handler([&] { j->pesquisa(); });
    // The system column stores one letter, so a search for the whole word would find nothing. The
    // typed text is cut to its first character and put between wildcards: "Orçamentário" becomes
    // "O" and then "%O%", which matches account 2.
    EXPECT_EQ(j->logica().ValorPesquisa, QStringLiteral("%O%"));
    EXPECT_EQ(a.codigos(j->dados(), QStringLiteral("PLCCOD")), QStringList{QStringLiteral("2")});
}

TEST(PlanoContas, TheReportPrintsTheFormattedCodeAndOnRequestTheFunctionTexts)
{
    AmbienteContas a;
    // All fifteen places are filled, so the printed code has no blanks in its mask:
    // 1.1.1.1.1.01.00.00.00.00.
    conta(a.db(), 1, "111110100000000", "CAIXA");
    a.db().exec(QStringLiteral("UPDATE PLANOCONTAS SET PLCFUNCIONAMENTO = 'DEBITA NA ENTRADA'"));
    platform::RowSet r(a.db(), QStringLiteral("PLANOCONTAS"));
    r.setCommandText(QStringLiteral("SELECT * FROM PLANOCONTAS ORDER BY PLCCONTA"));
    r.open();
    // The system, nature and type are printed as their stored letters F, C and A and the level as
    // a bare 3, while PLCRPPS and PLCEXTRA are spelled out as Não and Sim.
    const QString linha = U("1.1.1.1.1.01.00.00.00.00 CAIXA F C A 3 Não Sim");
    const QStringList sem = RelatorioPlanoContas(r, U("Prefeitura"), QDate(2023, 5, 2), false).prepare().lines();
    EXPECT_TRUE(sem.contains(linha)) << sem.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(sem.contains(U("Função e Funcionamento da Conta")));
    EXPECT_TRUE(sem.contains(U("Sistema VARNEO - Modulo: Execução Orçamentária e Financeira")));
    const QStringList com = RelatorioPlanoContas(r, U("Prefeitura"), QDate(2023, 5, 2), true).prepare().lines();
    const int i = com.indexOf(linha);
    ASSERT_GE(i, 0);
    // The block has to follow directly below its own account, heading first, then the function and
    // then the way it works. Checking the three lines by position proves that order, which
    // contains() would not.
    EXPECT_EQ(com.mid(i + 1, 3), (QStringList{U("Função e Funcionamento da Conta"), QStringLiteral("REGISTRA"),
                                              QStringLiteral("DEBITA NA ENTRADA")}));
}

// --- Extra-budget accounts ----------------------------------------------------

TEST(ContasExtra, ANewAccountTakesThePowerOfTheEntityAndItsCodeFromThePowerAndTheSequence)
{
    // The entity's type decides the power: type 2 gives power 2 and type 3 gives power 1. The code
    // is the power times 100000000 plus the sequence, so the first account of power 2 gets
    // 200000000 + 1 = 200000001.
    const struct {
        int tipoEntidade;
        const char *poder;
        qint64 codigo;
    } casos[] = {{2, "2", 200000001}, {3, "1", 100000001}};
    for (const auto &c : casos) {
        // A new environment for each case, so the sequence starts at 1 again and the log holds a
        // single row.
        AmbienteContas a;
        conta(a.db(), 1, "111110100000000", "ISS", "S", "C");
        a.db().exec(QStringLiteral("UPDATE ENTIDADE SET ENTTIPO = :T"), {{QStringLiteral("T"), c.tipoEntidade}});
        auto j = a.extras();
        handler([&] { j->btnincluirClick(); });
        // Balances refer to a stored account, so their tab stays shut until the new account has
        // been saved.
        EXPECT_FALSE(j->findChild<QTabWidget *>(QStringLiteral("PageControl2"))->isTabEnabled(1));
        j->defineTexto(QStringLiteral("CEONOME"), QStringLiteral("ISS RETIDO"));
        j->defineTexto(QStringLiteral("CEOABREVIACAO"), QStringLiteral("ISS"));
        // Typing the chart code is enough, without the picker: the form looks the account up and
        // takes over its name and nature. The 'C' given to conta() above shows up as Credora.
        j->defineTexto(QStringLiteral("CEOCONTAPLANO"), QStringLiteral("111110100000000"));
        EXPECT_EQ(j->findChild<QLineEdit *>(QStringLiteral("edtNomeContaPlano"))->text(), QStringLiteral("ISS"));
        EXPECT_EQ(j->textoDe(QStringLiteral("NATUREZA_SALDO")), QStringLiteral("Credora"));
        a.prompt.answer(true);
        handler([&] { j->btnsalvarClick(); });
        ASSERT_FALSE(j->dados().editing()) << a.prompt.texts().join(QLatin1Char('|')).toStdString();
        platform::Query q = a.db().query(QStringLiteral(
            "SELECT CEOPODER, CEOCOD, CEOCODIGOSEQ, CEONATUREZASALDO, CEOUSOEXCLUSIVO FROM CONTAS_EXTRAORC"));
        q.exec();
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.text(QStringLiteral("CEOPODER")).trimmed(), QString::fromLatin1(c.poder));
        EXPECT_EQ(q.integer(QStringLiteral("CEOCOD")), c.codigo);
        EXPECT_EQ(q.integer(QStringLiteral("CEOCODIGOSEQ")), 1);
        EXPECT_EQ(q.text(QStringLiteral("CEONATUREZASALDO")), QStringLiteral("C"));
        // Nothing in the test sets the exclusive use; a new account is stored with N and so is not
        // one of the reserved ones.
        EXPECT_EQ(q.text(QStringLiteral("CEOUSOEXCLUSIVO")).trimmed(), QStringLiteral("N"));
        const auto l = logs(a.db());
        ASSERT_EQ(l.size(), 1u);
        EXPECT_EQ(l[0].operacao, QStringLiteral("Append"));
        EXPECT_EQ(l[0].tabela, QStringLiteral("CONTAS_EXTRAORC"));
        // The columns between are not compared. What is pinned down is the composed code and the
        // calculated names at the end, where the chart account appears with its mask and an
        // account without a person gives empty quotes.
        EXPECT_TRUE(l[0].detalhes.contains(QStringLiteral("CEOCOD = '%1'").arg(c.codigo)));
        EXPECT_TRUE(l[0].detalhes.endsWith(QStringLiteral("Poder = '%1'\r\nContaAssociada = '1.1.1.1.1.01.00.00.00.00'\r\n"
                                                          "Natureza = 'Credora'\r\nPessoa = ''")
                                               .arg(NomePoder(QString::fromLatin1(c.poder)))))
            << l[0].detalhes.toStdString();
        // The balances tab is open for the saved account.
        EXPECT_TRUE(j->findChild<QTabWidget *>(QStringLiteral("PageControl2"))->isTabEnabled(1));
    }
}

TEST(ContasExtra, ATakenAbbreviationIsRefusedAndTheAccountsOwnPasses)
{
    AmbienteContas a;
    conta(a.db(), 1, "111110100000000", "ISS", "S", "C");
    extra(a.db(), 1, 100000001, "ISS RETIDO", "ISS");
    extra(a.db(), 2, 100000002, "INSS RETIDO", "INSS");
    auto j = a.extras();
    seleciona(*j, QStringLiteral("CEOCODIGOSEQ"), 2);
    handler([&] { j->btnalterarClick(); });
    j->defineTexto(QStringLiteral("CEOABREVIACAO"), QStringLiteral("ISS"));
    a.prompt.answer(true);
    handler([&] { j->btnsalvarClick(); });
    EXPECT_EQ(a.prompt.texts().last(), U("Abreviação já cadastrada."));
    EXPECT_TRUE(j->dados().editing());
    // Going back to INSS restores the stored value, so this save passes the check but finds no
    // change. That is why the log is still empty at the end.
    j->defineTexto(QStringLiteral("CEOABREVIACAO"), QStringLiteral("INSS"));
    a.prompt.answer(true);
    handler([&] { j->btnsalvarClick(); });
    EXPECT_FALSE(j->dados().editing());
    EXPECT_TRUE(logs(a.db()).empty());
}

TEST(ContasExtra, TheAbbreviationIsCheckedBeforeTheSaveQuestionAndAnUnknownChartAccountGivesADebitNature)
{
    AmbienteContas a;
    conta(a.db(), 1, "111110100000000", "ISS", "S", "C");
    // The stored account exists only to occupy the abbreviation ISS.
    extra(a.db(), 9, 100000009, "ISS RETIDO", "ISS");
    auto j = a.extras();
    handler([&] { j->btnincluirClick(); });
    j->defineTexto(QStringLiteral("CEONOME"), QStringLiteral("CONSIGNACOES"));
    j->defineTexto(QStringLiteral("CEOABREVIACAO"), QStringLiteral("ISS"));
    // This code is not in the chart. The form accepts it and falls back to Devedora, which the
    // save further down stores as 'D'.
    j->defineTexto(QStringLiteral("CEOCONTAPLANO"), QStringLiteral("999999999999999"));
    EXPECT_EQ(j->textoDe(QStringLiteral("NATUREZA_SALDO")), QStringLiteral("Devedora"));
    // runHandler tells whether the click ran to its end: false for this refused save, true for the
    // accepted one below.
    EXPECT_FALSE(platform::runHandler([&] { j->btnsalvarClick(); }));
    // The whole list is compared, not only its last entry, to show that the save question was
    // never asked. No answer is queued yet for the same reason.
    EXPECT_EQ(a.prompt.texts(), QStringList{U("Abreviação já cadastrada.")});
    EXPECT_TRUE(j->dados().editing());

    j->defineTexto(QStringLiteral("CEOABREVIACAO"), QStringLiteral("CONS"));
    a.prompt.answer(true);
    ASSERT_TRUE(platform::runHandler([&] { j->btnsalvarClick(); })) << a.prompt.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(a.prompt.texts().last(), QStringLiteral("Salvar Registro Corrente?"));
    EXPECT_EQ(a.db().scalar(QStringLiteral("SELECT CEONATUREZASALDO FROM CONTAS_EXTRAORC WHERE CEOABREVIACAO = 'CONS'"))
                  .toString(),
              QStringLiteral("D"));
    EXPECT_TRUE(a.prompt.allAnswered());
}

TEST(ContasExtra, ReservedAccountsAndAccountsWithBalancesAreKept)
{
    AmbienteContas a;
    conta(a.db(), 1, "111110100000000", "ISS", "S", "C");
    // The 'S' for exclusive use is what reserves this account; both editing and deleting it are
    // refused with the same message.
    extra(a.db(), 1, 100000001, "A RESERVADA", "RES", "111110100000000", "S");
    extra(a.db(), 2, 100000002, "B COM SALDO", "SAL");
    unidade(a.db());
    // The balance names the account by its sequence, 2, and not by its code 100000002. With the
    // code in CEOCOD the delete would not find the balance.
    a.db().exec(QStringLiteral("INSERT INTO SALDO_CONTA_EXTRA (SCECOD, CEOCOD, SCEORGAO, SCEUNIDADE, SCEDATA, SCESALDO, "
                               "SCETIPOSALDO) VALUES (2, 2, '02', '01', '2023-01-01', 10, 'C')"));
    auto j = a.extras();
    const QString reservada = U("Edição da Conta reservada ao Sistema Varneo Municipal!");
    seleciona(*j, QStringLiteral("CEOCODIGOSEQ"), 1);
    handler([&] { j->btnalterarClick(); });
    EXPECT_EQ(a.prompt.texts().last(), reservada);
    EXPECT_FALSE(j->dados().editing());
    handler([&] { j->btnexcluirClick(); });
    EXPECT_EQ(a.prompt.texts().last(), reservada);
    seleciona(*j, QStringLiteral("CEOCODIGOSEQ"), 2);
    // No answer is queued in this test: the refusals are expected without a delete question before
    // them.
    handler([&] { j->btnexcluirClick(); });
    EXPECT_EQ(a.prompt.texts().last(), U("A conta selecionada possui saldos iniciais. Exclusão negada!"));
    EXPECT_EQ(a.db().scalar(QStringLiteral("SELECT COUNT(*) FROM CONTAS_EXTRAORC")).toInt(), 2);
    EXPECT_TRUE(logs(a.db()).empty());
    EXPECT_TRUE(a.prompt.allAnswered());
}

TEST(ContasExtra, RestosAPagarHidesTheBalancesTabInItsExactCaseOnly)
{
    AmbienteContas a;
    extra(a.db(), 1, 100000001, "RESTOS A PAGAR 2022", "RP");
    extra(a.db(), 2, 100000002, "Restos a pagar de terceiros", "RPT");
    auto j = a.extras();
    auto *abas = j->findChild<QTabWidget *>(QStringLiteral("PageControl2"));
    // The tab follows the selected account, so the form has to decide again whenever the current
    // row changes. The second account has the same words in mixed case and must bring the tab
    // back.
    seleciona(*j, QStringLiteral("CEOCODIGOSEQ"), 1);
    EXPECT_FALSE(abas->isTabVisible(1));
    seleciona(*j, QStringLiteral("CEOCODIGOSEQ"), 2);
    EXPECT_TRUE(abas->isTabVisible(1));
}

TEST(ContasExtra, SavingANewChartAccountInThePickerFillsTheExtraBudgetAccount)
{
    AmbienteContas a;
    auto j = a.extras();
    handler([&] { j->btnincluirClick(); });
    // The function stands in for the user while the picker is open, so it must be in place before
    // the button is clicked. It captures locals by reference and is taken out again after the
    // click, before they go out of scope.
    DefineExecutorModal([&](TCadastroBase &seletor) {
        EXPECT_EQ(seletor.objectName(), QStringLiteral("TPlanoContasUnico"));
        EXPECT_EQ(seletor.ComboBox1->currentText(), QStringLiteral("Nome"));
        handler([&] { seletor.btnincluirClick(); });
        preenchePlano(seletor, "211110100000000", "CONSIGNACOES");
        // preenchePlano has just chosen Devedora, and a chart account that is not found gives
        // Devedora too. Credora in the outer form can therefore only come from the account saved
        // here.
        seletor.defineTexto(QStringLiteral("PLCNATUREZA"), QStringLiteral("Credora"));
        a.prompt.answer(true);
        handler([&] { seletor.btnsalvarClick(); });
    });
    j->findChild<QPushButton *>(QStringLiteral("btnContaPlano"))->click();
    DefineExecutorModal({});
    EXPECT_EQ(j->textoDe(QStringLiteral("CEOCONTAPLANO")), QStringLiteral("211110100000000"));
    EXPECT_EQ(j->findChild<QLineEdit *>(QStringLiteral("edtNomeContaPlano"))->text(), QStringLiteral("CONSIGNACOES"));
    EXPECT_EQ(j->textoDe(QStringLiteral("NATUREZA_SALDO")), QStringLiteral("Credora"));
    // Saving in the picker does not save the outer record. The new extra-budget account stays
    // open, and the single log row belongs to the chart account.
    EXPECT_TRUE(j->dados().editing());
    EXPECT_EQ(logs(a.db()).size(), 1u);
}

// --- Opening balances ----------------------------------------------------------

TEST(SaldosContaExtra, TheUnitCodeFillsTheUnitAndACreditAccountStartsWithCredit)
{
    AmbienteContas a;
    conta(a.db(), 1, "111110100000000", "ISS", "S", "C");
    extra(a.db(), 5, 100000005, "ISS RETIDO", "ISS");
    unidade(a.db());
    auto j = a.extras();
    EditorDetalhe *saldos = SaldosDaContaExtra(*j);
    ASSERT_NE(saldos, nullptr);
    handler([&] { saldos->incluir(); });
    ASSERT_TRUE(saldos->dados().editing());
    // The balance type is proposed from the nature of the account, here 'C'. The date is the first
    // day of the year set in AmbienteContas.
    EXPECT_EQ(j->findChild<QComboBox *>(QStringLiteral("cbTipoSaldo"))->currentText(), QStringLiteral("C - Credor (-)"));
    EXPECT_EQ(j->findChild<QLineEdit *>(QStringLiteral("edtData"))->text(), QStringLiteral("01/01/2023"));
    // While a balance is being entered the account's own Incluir is blocked; it is enabled again
    // once the balance has been saved.
    EXPECT_FALSE(j->btnincluir->isEnabled());
    // The unit is looked up as soon as the text changes, without leaving the field. The code works
    // without its dot, and "0201" is split into 02 for the body and 01 for the unit.
    j->findChild<QLineEdit *>(QStringLiteral("edtCodigoUnidade"))->setText(QStringLiteral("0201"));
    EXPECT_EQ(saldos->dados().fieldValue(QStringLiteral("SCEORGAO")).toString(), QStringLiteral("02"));
    EXPECT_EQ(saldos->dados().fieldValue(QStringLiteral("SCEUNIDADE")).toString(), QStringLiteral("01"));
    EXPECT_EQ(j->findChild<QLineEdit *>(QStringLiteral("edtNomeUnidade"))->text(), QStringLiteral("SECRETARIA DE SAUDE"));
    // An unknown code empties the unit.
    j->findChild<QLineEdit *>(QStringLiteral("edtCodigoUnidade"))->setText(QStringLiteral("09.09"));
    EXPECT_TRUE(saldos->dados().fieldValue(QStringLiteral("SCEORGAO")).isNull());
    EXPECT_TRUE(j->findChild<QLineEdit *>(QStringLiteral("edtNomeUnidade"))->text().isEmpty());
    // The picker: only a picked unit counts.
    DefineExecutorModal([](TCadastroBase &seletor) { seletor.close(); });
    // Closing the picker without a choice leaves the typed text alone, even though it names no
    // unit.
    j->findChild<QPushButton *>(QStringLiteral("btnUnidade"))->click();
    EXPECT_EQ(j->findChild<QLineEdit *>(QStringLiteral("edtCodigoUnidade"))->text(), QStringLiteral("09.09"));
    // gradeEnter chooses the picker's current row, which is the only unit there is. The code comes
    // back with its dot, as 02.01, and fills the stored columns again.
    DefineExecutorModal([&](TCadastroBase &seletor) { handler([&] { seletor.gradeEnter(); }); });
    j->findChild<QPushButton *>(QStringLiteral("btnUnidade"))->click();
    DefineExecutorModal({});
    EXPECT_EQ(j->findChild<QLineEdit *>(QStringLiteral("edtCodigoUnidade"))->text(), QStringLiteral("02.01"));
    EXPECT_EQ(saldos->dados().fieldValue(QStringLiteral("SCEUNIDADE")).toString(), QStringLiteral("01"));
}

TEST(SaldosContaExtra, IncluirDuringAnAccountEditSavesItWithoutTheQuestionAndASavedBalanceIsLinkedDatedAndLogged)
{
    AmbienteContas a;
    conta(a.db(), 1, "111110100000000", "ISS", "S", "C");
    extra(a.db(), 5, 100000005, "ISS RETIDO", "ISS");
    unidade(a.db());
    auto j = a.extras();
    EditorDetalhe *saldos = SaldosDaContaExtra(*j);
    handler([&] { j->btnalterarClick(); });
    j->defineTexto(QStringLiteral("CEONOME"), QStringLiteral("ISS RETIDO NA FONTE"));
    // A balance hangs on a stored account, so the open edit has to be saved first. This happens
    // silently: no answer is queued, and the list of messages stays empty.
    handler([&] { saldos->incluir(); });
    EXPECT_FALSE(j->dados().editing());
    EXPECT_TRUE(saldos->dados().editing());
    EXPECT_EQ(a.db().scalar(QStringLiteral("SELECT CEONOME FROM CONTAS_EXTRAORC")).toString(),
              QStringLiteral("ISS RETIDO NA FONTE"));
    EXPECT_TRUE(a.prompt.texts().isEmpty()) << a.prompt.texts().join(QLatin1Char('|')).toStdString();

    j->findChild<QLineEdit *>(QStringLiteral("edtCodigoUnidade"))->setText(QStringLiteral("0201"));
    // Typed the Brazilian way, with a point for thousands and a comma for decimals. "1.234,56" is
    // stored as 12345600 ten-thousandths.
    j->findChild<QLineEdit *>(QStringLiteral("edtSaldo"))->setText(QStringLiteral("1.234,56"));
    handler([&] { saldos->salvar(); });
    ASSERT_FALSE(saldos->dados().editing()) << a.prompt.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(j->btnincluir->isEnabled());
    platform::Query q = a.db().query(QStringLiteral(
        "SELECT CEOCOD, SCECOD, SCEORGAO, SCEUNIDADE, SCEDATA, SCESALDO, SCETIPOSALDO FROM SALDO_CONTA_EXTRA"));
    q.exec();
    ASSERT_TRUE(q.next());
    // The link is the account's sequence 5, not its code 100000005.
    EXPECT_EQ(q.integer(QStringLiteral("CEOCOD")), 5);
    EXPECT_EQ(q.integer(QStringLiteral("SCECOD")), 5);
    EXPECT_EQ(q.value(QStringLiteral("SCEDATA")).toDate(), QDate(2023, 1, 1));
    EXPECT_EQ(q.money(QStringLiteral("SCESALDO")), Currency::fromUnits(12345600));
    EXPECT_EQ(q.text(QStringLiteral("SCETIPOSALDO")), QStringLiteral("C"));
    EXPECT_FALSE(q.next());
    auto l = logs(a.db());
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].tabela, QStringLiteral("CONTAS_EXTRAORC"));
    // For this table the log marks the long code as the key and does not mention the sequence,
    // although balances are linked by the latter.
    EXPECT_EQ(l[0].detalhes, linhas({"CEOCOD = '100000005'   (CAMPO CHAVE)", "CEONOME = 'ISS RETIDO'"}));
    EXPECT_EQ(l[1].operacao, QStringLiteral("Append"));
    EXPECT_EQ(l[1].tabela, QStringLiteral("SALDO_CONTA_EXTRA"));
    // The amount typed as 1.234,56 is logged as 1234.56. The unit code, the unit's name and the
    // text of the balance type are calculated fields and come after the stored ones.
    EXPECT_EQ(l[1].detalhes, linhas({"SCECOD = '5'", "CEOCOD = '5'", "SCEORGAO = '02'", "SCEUNIDADE = '01'",
                                     "SCESALDO = '1234.56'", "SCEDATA = '01/01/2023'", "SCETIPOSALDO = 'C'",
                                     "CODIGO = '02.01'", "UNIDADEORCAMENTARIA = 'SECRETARIA DE SAUDE'",
                                     "TipoSaldo = 'C - Credor (-)'"}));

    // A second balance of the same unit; the delete asks, No keeps it.
    handler([&] { saldos->incluir(); });
    j->findChild<QLineEdit *>(QStringLiteral("edtCodigoUnidade"))->setText(QStringLiteral("0201"));
    j->findChild<QLineEdit *>(QStringLiteral("edtSaldo"))->setText(QStringLiteral("10,00"));
    handler([&] { saldos->salvar(); });
    EXPECT_EQ(a.db().scalar(QStringLiteral("SELECT COUNT(*) FROM SALDO_CONTA_EXTRA")).toInt(), 2);
    a.prompt.answer(false);
    handler([&] { saldos->excluir(); });
    EXPECT_EQ(a.prompt.texts().last(), QStringLiteral("Deseja realmente excluir este registro?"));
    EXPECT_EQ(a.db().scalar(QStringLiteral("SELECT COUNT(*) FROM SALDO_CONTA_EXTRA")).toInt(), 2);
    a.prompt.answer(true);
    handler([&] { saldos->excluir(); });
    EXPECT_EQ(a.db().scalar(QStringLiteral("SELECT COUNT(*) FROM SALDO_CONTA_EXTRA")).toInt(), 1);
    l = logs(a.db());
    // Four rows: the edit of the account, the two new balances and the one delete. The delete
    // answered with No has left none.
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[3].operacao, QStringLiteral("Delete"));
    EXPECT_EQ(l[3].tabela, QStringLiteral("SALDO_CONTA_EXTRA"));
}

// --- Report -------------------------------------------------------------------

TEST(RelatorioContasExtra, AccountLinesAloneOrWithTheirDefaultsAndBalances)
{
    AmbienteContas a;
    unidade(a.db());
    extra(a.db(), 30, 100000030, "ISS RETIDO", "ISS");
    extra(a.db(), 31, 200000031, "INSS RETIDO", "INSS", "111110200000000", "N", "2");
    // extra() gives accounts a credit nature; this one is changed so that both words, Devedora and
    // Credora, occur in the report.
    a.db().exec(QStringLiteral("UPDATE CONTAS_EXTRAORC SET CEONATUREZASALDO = 'D' WHERE CEOCODIGOSEQ = 31"));
    a.db().exec(QStringLiteral("INSERT INTO HISTORICOPADRAO (HISCOD, HISNOME, HISINTEGRA, HISVINCULA) "
                               "VALUES (901, 'RETENCAO', 'RETENCAO DE ISS', 0)"));
    a.db().exec(QStringLiteral("UPDATE CONTAS_EXTRAORC SET CEOHISTORICOPADRAO = 901 WHERE CEOCODIGOSEQ = 30"));
    a.db().exec(QStringLiteral("INSERT INTO SALDO_CONTA_EXTRA (SCECOD, CEOCOD, SCEORGAO, SCEUNIDADE, SCEDATA, SCESALDO, "
                               "SCETIPOSALDO) VALUES (30, 30, '02', '01', '2023-01-01', 1234.56, 'C')"));
    platform::RowSet r(a.db(), QStringLiteral("CONTAS_EXTRAORC"));
    // The order by name puts INSS RETIDO before ISS RETIDO although its number is higher. The
    // helper below relies on INSS being the first account line.
    r.setCommandText(QStringLiteral("SELECT * FROM CONTAS_EXTRAORC ORDER BY CEONOME"));
    r.open();
    // The code is printed in groups of three digits, and the power 2 in front of it goes with
    // Legislativo, the 1 of the other account with Executivo.
    const QString inss = QStringLiteral("200.000.031 INSS RETIDO INSS Legislativo 1.1.1.1.1.02.00.00.00.00 Devedora");
    const QString iss = QStringLiteral("100.000.030 ISS RETIDO ISS Executivo 1.1.1.1.1.01.00.00.00.00 Credora");
    const QString tituloSaldos = U("Data Cód. Unid. Orç. Unid. Orç. Saldo Inicial R$ Tipo de Saldo");
    const QString saldo = QStringLiteral("01/01/2023 02.01 SECRETARIA DE SAUDE 1.234,56 C - Credor (-)");
    // Cuts the report down to the lines from the first account up to the footer, so page headings
    // do not enter the comparison. The check inside is an EXPECT because the function returns a
    // value, and ASSERT works only in functions that return nothing.
    const auto corpo = [&](bool padroes, bool saldos) {
        const QStringList l = RelatorioContasExtra(a.db(), r, U("Prefeitura"), QDate(2023, 5, 2), padroes, saldos)
                                  .prepare()
                                  .lines();
        const int inicio = l.indexOf(inss);
        const int fim = l.indexOf(U("Sistema VARNEO - Módulo: Execução Extra-Orçamentária e Financeira"));
        EXPECT_GE(inicio, 0) << l.join(QLatin1Char('|')).toStdString();
        return l.mid(inicio, fim - inicio);
    };
    EXPECT_EQ(corpo(false, false), (QStringList{inss, iss}));
    // INSS has no balance and gets no heading for one. The heading and its line come only below
    // ISS, with the amount 1234.56 printed as 1.234,56.
    EXPECT_EQ(corpo(false, true), (QStringList{inss, iss, tituloSaldos, saldo}));
    // The defaults' line: an account without defaults prints an empty one.
    const QString tituloPadroes = U("Pessoa Associada Cnt. Financeira Associada Histórico Associado");
    // Unlike the balances, this heading is printed below both accounts. ISS has just a standard
    // history, so its line shows 901 and the name, with nothing for the person and the financial
    // account.
    EXPECT_EQ(corpo(true, false), (QStringList{inss, tituloPadroes, iss, tituloPadroes, QStringLiteral("901 RETENCAO")}));
}

TEST(RelatorioContasExtra, ThePrintButtonShowsTheOptionsBothOffAndTheTickedPartsPrint)
{
    AmbienteContas a;
    unidade(a.db());
    extra(a.db(), 30, 100000030, "ISS RETIDO", "ISS");
    a.db().exec(QStringLiteral("INSERT INTO SALDO_CONTA_EXTRA (SCECOD, CEOCOD, SCEORGAO, SCEUNIDADE, SCEDATA, SCESALDO, "
                               "SCETIPOSALDO) VALUES (30, 30, '02', '01', '2023-01-01', 5, 'D')"));
    auto j = a.extras();
    std::vector<QStringList> mostradas;
    // Catches what would be shown on the screen and keeps the lines of each preview. It refers to
    // the local list, so it is removed again before the test ends.
    platform::report::setPreview([&](const platform::report::PreparedReport &r) { mostradas.push_back(r.lines()); });
    DefineExecutorOpcoes([](JanelaOpcoesRelatorio &opcoes) {
        ASSERT_EQ(opcoes.opcoes.size(), 2u);
        EXPECT_FALSE(opcoes.marcada(0) || opcoes.marcada(1));
        // The window stays open after a preview, so one visit gives two reports: the first with
        // nothing ticked, the second with only the balances. The second box, index 1, stands for
        // the balances.
        opcoes.visualiza();
        opcoes.opcoes[1]->setChecked(true);
        opcoes.visualiza();
    });
    handler([&] { j->btnimprimirClick(); });
    DefineExecutorOpcoes({});
    platform::report::setPreview({});
    // Two previews prove that both calls reached the report; without this stop the indexes below
    // could point past the end of the list.
    ASSERT_EQ(mostradas.size(), 2u);
    const QString saldo = QStringLiteral("01/01/2023 02.01 SECRETARIA DE SAUDE 5,00 D - Devedor (+)");
    EXPECT_FALSE(mostradas[0].contains(saldo));
    EXPECT_TRUE(mostradas[1].contains(saldo)) << mostradas[1].join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(mostradas[1].contains(QStringLiteral("Relatorio de Contas Extra-orçamentárias")));
}
