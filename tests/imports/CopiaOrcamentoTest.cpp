/*
 * Checks the copy of a budget organisation from the database of a previous exercise, fonte, into
 * the current one, atual. The fixture fills fonte before each test, and a test then adds its own
 * rows, queues the answers to the expected questions and calls importa. Results are read from
 * atual, from the recorded prompts and from registro, which holds the step counter, labels, error
 * lines and panel. Answers must be queued before the run, since the questions come up during it.
 * The last test leaves the copy aside and checks constraints of the schema itself.
 */
#include "CopiaTeste.h"

#include "platform/AnsiText.h"
#include "platform/Errors.h"

#include <QDate>
#include <QFile>

namespace {

using namespace copia_teste;

// The previous database holds a small organisation.
class Copia : public BaseCopia {
protected:
    // The base must run first, as the rows below go into the database it prepares. A failed ASSERT
    // here keeps the test body from running.
    void SetUp() override
    {
        BaseCopia::SetUp();
        // An older database kept longer abbreviations than the current one takes.
        ASSERT_TRUE(fonte.db().execSchema(QStringLiteral("ALTER TABLE UNIDADEORCAMENTARIA ALTER UNDABREV TYPE VARCHAR(40)")));
        orgao(fonte.db(), QStringLiteral("01"), QStringLiteral("CÂMARA MUNICIPAL"));
        orgao(fonte.db(), QStringLiteral("02"), QStringLiteral("GABINETE DO PREFEITO"));
        unidade(fonte.db(), QStringLiteral("0101"), QStringLiteral("CÂMARA"));
        // This abbreviation has 31 characters, so it fits the widened column of the source but
        // reaches the target cut to its first 20, "ABREVIATURA COM TRIN".
        unidade(fonte.db(), QStringLiteral("0201"), QStringLiteral("GABINETE"),
                QStringLiteral("ABREVIATURA COM TRINTA CARACTER"));
        unidade(fonte.db(), QStringLiteral("0202"), QStringLiteral("ASSESSORIA"));
        // Gestora 1 holds unit 0101 and gestora 2 holds 0201 and 0202. The date lies in the middle
        // of 2023 so that a link copied without re-dating would be noticed.
        for (auto [cod, org, und] : {std::tuple{1, "01", "01"}, std::tuple{2, "02", "01"}, std::tuple{2, "02", "02"}})
            fonte.db().exec(QStringLiteral("INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE, "
                                           "UOGDATA) VALUES (:G, :O, :U, '2023-03-15')"),
                            {{QStringLiteral("G"), cod}, {QStringLiteral("O"), QString::fromLatin1(org)},
                             {QStringLiteral("U"), QString::fromLatin1(und)}});
        for (int g : {1, 2})
            fonte.db().exec(QStringLiteral("INSERT INTO UNIDADEGESTORA (UNICOD, UNINOME, UNIDATACRIACAO) "
                                           "VALUES (:G, :N, '2010-01-01')"),
                            {{QStringLiteral("G"), g}, {QStringLiteral("N"), QStringLiteral("GESTORA %1").arg(g)}});
        fonte.db().exec(QStringLiteral("INSERT INTO UNIDADEADMINISTRATIVA (TUDCODIGO, TUDNOME) VALUES ('01', 'DIRETA')"));
        fonte.db().exec(QStringLiteral("INSERT INTO UCTABUSERS (UCIDUSER, UCLOGIN, UCPASSWORD, UCUSERNAME) "
                                       "VALUES (7, 'MARIA', '$argon2id$v=19$m=65536,t=2,p=1$c2FsdA$aGFzaA', 'Maria')"));
        fonte.db().exec(QStringLiteral("INSERT INTO GOVERNOS (GOVCOD, GOVNOME, GOVTIPO) VALUES (1, 'PREFEITURA', 1)"));
        fonte.db().exec(QStringLiteral("INSERT INTO GOVERNOS (GOVCOD, GOVNOME) VALUES (2, 'CÂMARA')"));
        // The link names governo 1 and user 7, both inserted above.
        fonte.db().exec(QStringLiteral("INSERT INTO GOVERNOSUSUARIOS (GOUCOD, GOUGOVERNO, GOUUSUARIO) VALUES (1, 1, 7)"));
    }
};

TEST_F(Copia, TheOrganListTakesTheOrganOfEveryUnitOfTheFilter)
{
    // The organ is the first two digits of each unit code: 0101 and 0203 give 01 and 02, each
    // followed by a dash. A single code without its closing dash gives the same result as one with
    // it, and an empty filter stays empty.
    const std::pair<QString, QString> casos[] = {
        {QStringLiteral("0101-0203-"), QStringLiteral("01-02-")},
        {QStringLiteral("0201-"), QStringLiteral("02-")},
        {QStringLiteral("0201"), QStringLiteral("02-")},
        {QString(), QString()},
    };
    for (const auto &[filtro, orgaos] : casos)
        EXPECT_EQ(ListaOrgaos(filtro), orgaos) << filtro.toStdString();
}

TEST_F(Copia, ThePreviousDatabaseOpensReadOnlyAndTheCurrentOneIsRefused)
{
    ScriptedPrompt prompt;
    // runHandler gives true when the handler ends normally. A refusal comes back as false, with
    // its message left in the prompt.
    ASSERT_TRUE(platform::runHandler([&] { ConectaBancoAnterior(anterior, atual.db(), fonte.path()); }));
    EXPECT_EQ(anterior.scalar(QStringLiteral("SELECT ENTEXERCICIO FROM ENTIDADE")).toInt(), 2023);
    // The delete goes through the connection under test, while the count below uses the separate
    // connection of fonte, so it shows what the database really holds.
    EXPECT_THROW(anterior.exec(QStringLiteral("DELETE FROM ORGAO")), DatabaseError);
    EXPECT_EQ(conta(fonte.db(), QStringLiteral("ORGAO")), 2);

    // The connection is still open on fonte from the first call. The refusal has to leave it
    // closed, or a later read would quietly use the earlier database.
    EXPECT_FALSE(platform::runHandler([&] { ConectaBancoAnterior(anterior, atual.db(), atual.path()); }));
    ASSERT_EQ(prompt.texts().size(), 1);
    EXPECT_TRUE(prompt.texts().front().startsWith(QStringLiteral("O banco de dados de origem é o banco de dados atual")));
    EXPECT_FALSE(anterior.isOpen());

    // Called without runHandler, so that the exception itself reaches the test.
    EXPECT_THROW(ConectaBancoAnterior(anterior, atual.db(), raiz.path() + QStringLiteral("/nenhum.fdb")), DatabaseError);
}

TEST_F(Copia, AWholeCopyBringsTheOrganisationAndEndsWithTheSuccessMessage)
{
    ScriptedPrompt prompt;
    // What the current database held goes.
    orgao(atual.db(), QStringLiteral("09"), QStringLiteral("ÓRGÃO ANTIGO"));
    // The question asks whether to cancel, so false means go on.
    prompt.answer(false);   // "Banco Já contém dados de orçamento. Cancela Importação?"
    ASSERT_TRUE(importa());
    EXPECT_EQ(prompt.texts(), (QStringList{QStringLiteral("Banco Já contém dados de orçamento. Cancela Importação?"),
                                           Sucesso}));
    EXPECT_EQ(lista(atual.db(), QStringLiteral("SELECT ORGCODIGO FROM ORGAO ORDER BY 1")),
              (QStringList{QStringLiteral("01"), QStringLiteral("02")}));
    // Opening dates are moved to the first day of the current exercise, 2024.
    EXPECT_EQ(atual.db().scalar(QStringLiteral("SELECT ORGDATAABERTURA FROM ORGAO WHERE ORGCODIGO = '02'")).toDate(),
              QDate(2024, 1, 1));
    EXPECT_EQ(atual.db().scalar(QStringLiteral("SELECT UNDABREV FROM UNIDADEORCAMENTARIA WHERE UNDUNIFICADO = '0201'"))
                  .toString(),
              QStringLiteral("ABREVIATURA COM TRIN"));
    // DISTINCT must leave a single date, so the 2023-03-15 of the source may not survive on any of
    // the three links.
    EXPECT_EQ(lista(atual.db(), QStringLiteral("SELECT DISTINCT UOGDATA FROM UND_ORC_UND_GES")),
              QStringList{QDate(2024, 1, 1).toString(Qt::ISODate)});
    EXPECT_EQ(conta(atual.db(), QStringLiteral("UND_ORC_UND_GES")), 3);
    // The password hash has to arrive unchanged, or the user could no longer log in.
    EXPECT_EQ(atual.db().scalar(QStringLiteral("SELECT UCPASSWORD FROM UCTABUSERS WHERE UCIDUSER = 7")).toString(),
              QStringLiteral("$argon2id$v=19$m=65536,t=2,p=1$c2FsdA$aGFzaA"));
    // A governo without a type keeps it empty.
    EXPECT_TRUE(atual.db().scalar(QStringLiteral("SELECT GOVTIPO FROM GOVERNOS WHERE GOVCOD = 2")).isNull());
    EXPECT_EQ(conta(atual.db(), QStringLiteral("GOVERNOSUSUARIOS")), 1);

    // 23 steps, then the whole bar at the success.
    ASSERT_EQ(registro.etapas.size(), 24);
    EXPECT_EQ(registro.etapas.at(22), QStringLiteral("23/25"));
    EXPECT_EQ(registro.etapas.back(), QStringLiteral("25/25"));
    EXPECT_EQ(registro.barraTotal, 100);
    EXPECT_EQ(registro.painel, 0);
    EXPECT_TRUE(registro.rotulos.contains(QStringLiteral("Inserindo dados na tabela UNIDADEADMINISTRATIVA")));
    // The error file exists only after a run that listed errors, so its absence is part of a good
    // result.
    EXPECT_FALSE(QFile::exists(ArquivoErros()));
}

// Each case puts one row into one posting table and expects the message that names that kind of
// posting.
TEST_F(Copia, APostingInTheCurrentDatabaseRefusesTheRunAndNothingIsDeleted)
{
    const std::pair<QString, QString> casos[] = {
        {QStringLiteral("INSERT INTO EMPENHO (EMPCOD) VALUES (1)"), QStringLiteral("EMPENHOS")},
        {QStringLiteral("INSERT INTO RECEITA_ORC (REOCOD) VALUES (1)"), QStringLiteral("RECEITA ORÇAMENTÁRIA")},
        {QStringLiteral("INSERT INTO MOVIMENTO_EXTRA (MOECOD) VALUES (1)"), QStringLiteral("MOVIMENTAÇÃO EXTRA")},
        {QStringLiteral("INSERT INTO CREDITOADICIONALDETALHE (CADCOD) VALUES (1)"),
         QStringLiteral("ABERTURA DE CRÉDITOS")},
        {QStringLiteral("INSERT INTO RPEMPENHO (RPECOD) VALUES (1)"), QStringLiteral("RESTOS A PAGAR")},
    };
    // This organ is the witness: it must outlive each refused run. It would also bring up the
    // question about an existing budget, but the expected texts hold only the refusal, so postings
    // are checked before that question.
    orgao(atual.db(), QStringLiteral("09"), QStringLiteral("ÓRGÃO ANTIGO"));
    for (const auto &[lancamento, nome] : casos) {
        ScriptedPrompt prompt;
        atual.db().exec(lancamento);
        EXPECT_FALSE(importa());
        EXPECT_EQ(prompt.texts(),
                  QStringList{QStringLiteral("Banco contém lançamentos de %1. Importação Cancelada.").arg(nome)});
        EXPECT_EQ(conta(atual.db(), QStringLiteral("ORGAO")), 1);
        EXPECT_EQ(conta(atual.db(), QStringLiteral("ENTIDADE")), 1);
        // The first table with rows speaks: empty it for the next case.
        const QString tabela = lancamento.section(QLatin1Char(' '), 2, 2);
        atual.db().exec(QStringLiteral("DELETE FROM %1").arg(tabela));
    }
}

TEST_F(Copia, ABudgetWithoutSourcesIsListedShownAndWrittenAndNothingIsDeleted)
{
    ScriptedPrompt prompt;
    // The codes go in out of order, and 8 alone gets a source line below. The report must
    // therefore name 7 and 9, in ascending order.
    for (int d : {9, 7, 8})
        fonte.db().exec(QStringLiteral("INSERT INTO DOTACOES (DOTREDUZIDO, DOTVALOR) VALUES (:D, 100)"),
                        {{QStringLiteral("D"), d}});
    fonte.db().exec(
        QStringLiteral("INSERT INTO DOTACOESPORFONTE (DPFCOD, DPFREDUZIDO, DPFVALOR) VALUES (1, 8, 100)"));
    fonte.db().exec(QStringLiteral("INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCPREVISAO) VALUES (12, 50)"));
    orgao(atual.db(), QStringLiteral("09"), QStringLiteral("ÓRGÃO ANTIGO"));

    EXPECT_FALSE(importa());
    // Not even the question about the existing budget is asked, although organ 09 is there: this
    // check stops the run earlier and reports through the list and the panel.
    EXPECT_TRUE(prompt.texts().isEmpty());
    // Expenditure lines come first, then revenue.
    const QStringList linhas = {QStringLiteral("7 - Despesa Fixada Sem Fonte de Recurso"),
                                QStringLiteral("9 - Despesa Fixada Sem Fonte de Recurso"),
                                QStringLiteral("12 - Receita Prevista Sem Fonte de Recurso")};
    EXPECT_EQ(registro.erros, linhas);
    EXPECT_EQ(registro.painel, 1);
    // Both files are read as raw bytes, so encoding and line ends must match the fixture too.
    EXPECT_EQ(testing_support::readAll(ArquivoErros()),
              testing_support::readAll(testing_support::fixturePath(QStringLiteral("imports/erronaimportacao.txt"))));
    EXPECT_EQ(conta(atual.db(), QStringLiteral("ORGAO")), 1);
    // No step was counted, so the run stopped before the first one.
    EXPECT_TRUE(registro.etapas.isEmpty());
}

TEST_F(Copia, TheExerciseAndCityOfAPreviousDatabaseOfCeara)
{
    // One run of the table: the state in both databases, the exercise and city of the chosen one,
    // and the texts and answers to expect. A plain refusal has a text but no answer.
    struct Caso {
        QString ufAtual, ufEscolhida;
        int escolhido;
        QString cidade;
        QStringList textos;   // shown or asked, in order
        std::vector<bool> respostas;
        bool ate_o_fim;
    };
    // The placeholder stays open here and is filled with 2024 or 2025 in the cases.
    const QString posterior = QStringLiteral("Exercício do banco informado (%1) é igual ou posterior ao atual (2024)");
    const QString anteriorDemais = QStringLiteral(
        "Exercício do banco informado (2022) não é imediatamente anterior ao atual (2024). Cancela Importação?");
    const QString outraCidade = QStringLiteral(
        "Município do banco informado (Outra) é diferente do atual (Açude Novo). Cancela Importação?");
    // For CE an exercise of 2024 or later is refused outright, 2022 is put to the user and 2023
    // passes. A different city is also put to the user. With PA in both databases neither check
    // applies, so the same exercise and another city go through. States are compared without
    // regard to case, as "ce" shows, and different states raise their own question.
    const std::vector<Caso> casos = {
        {QStringLiteral("CE"), QStringLiteral("CE"), 2024, QStringLiteral("Açude Novo"), {posterior.arg(2024)}, {}, false},
        {QStringLiteral("CE"), QStringLiteral("CE"), 2025, QStringLiteral("Açude Novo"), {posterior.arg(2025)}, {}, false},
        {QStringLiteral("CE"), QStringLiteral("CE"), 2022, QStringLiteral("Açude Novo"), {anteriorDemais}, {true}, false},
        {QStringLiteral("CE"), QStringLiteral("CE"), 2022, QStringLiteral("Açude Novo"), {anteriorDemais, Sucesso},
         {false}, true},
        {QStringLiteral("CE"), QStringLiteral("ce"), 2023, QStringLiteral("Açude Novo"), {Sucesso}, {}, true},
        {QStringLiteral("CE"), QStringLiteral("CE"), 2023, QStringLiteral("Outra"), {outraCidade}, {true}, false},
        {QStringLiteral("PA"), QStringLiteral("PA"), 2024, QStringLiteral("Outra"), {Sucesso}, {}, true},
        {QStringLiteral("PA"), QStringLiteral("CE"), 2023, QStringLiteral("Açude Novo"),
         {QStringLiteral("Uf do banco informado (CE) é diferente da atual (PA). Cancela Importação?")}, {true}, false},
    };
    for (const Caso &caso : casos) {
        // Reading the first text requires that no case has an empty list.
        SCOPED_TRACE(caso.textos.front().toStdString());
        ScriptedPrompt prompt;
        for (bool r : caso.respostas)
            prompt.answer(r);
        atual.db().exec(QStringLiteral("UPDATE ENTIDADE SET ENTUF = :U"), {{QStringLiteral("U"), caso.ufAtual}});
        fonte.db().exec(QStringLiteral("UPDATE ENTIDADE SET ENTUF = :U, ENTEXERCICIO = :E, ENTCIDADE = :C"),
                        {{QStringLiteral("U"), caso.ufEscolhida},
                         {QStringLiteral("E"), caso.escolhido},
                         {QStringLiteral("C"), caso.cidade}});
        // The previous case may have left this connection open and registro filled. Both are reset
        // so that a case sees just its own run.
        anterior.close();
        registro = Registro();
        EXPECT_EQ(importa(), caso.ate_o_fim);
        EXPECT_EQ(prompt.texts(), caso.textos);
        // Finds an answer that was queued but never asked for, which the comparison of texts alone
        // does not say.
        EXPECT_TRUE(prompt.allAnswered());
        EXPECT_EQ(conta(atual.db(), QStringLiteral("ORGAO")), caso.ate_o_fim ? 2 : 0);
        // An organ left behind would make the next case ask about an existing budget, a question
        // its expected texts do not hold. It also lets the count above be 0 after a cancelled run.
        atual.db().exec(QStringLiteral("DELETE FROM ORGAO"));
    }
}

TEST_F(Copia, UnitsPickedInTheGridCopyTheirOrgansUnitsAndLinksAndEverythingElseWhole)
{
    ScriptedPrompt prompt;
    // The filter holds unit 0201 of organ 02, so organ 01, units 0101 and 0202 and their links
    // stay out.
    ASSERT_TRUE(importa(contexto(QStringLiteral("0201-"))));
    EXPECT_EQ(lista(atual.db(), QStringLiteral("SELECT ORGCODIGO FROM ORGAO")), QStringList{QStringLiteral("02")});
    EXPECT_EQ(lista(atual.db(), QStringLiteral("SELECT UNDUNIFICADO FROM UNIDADEORCAMENTARIA")),
              QStringList{QStringLiteral("0201")});
    EXPECT_EQ(lista(atual.db(), QStringLiteral("SELECT UOGORGAO || UOGUNIDADE FROM UND_ORC_UND_GES")),
              QStringList{QStringLiteral("0201")});
    // Gestora 1 is copied although its only link, to unit 0101, is not: the unit filter does not
    // reach these tables.
    EXPECT_EQ(conta(atual.db(), QStringLiteral("UNIDADEGESTORA")), 2);
    EXPECT_EQ(conta(atual.db(), QStringLiteral("GOVERNOS")), 2);
    EXPECT_EQ(conta(atual.db(), QStringLiteral("UCTABUSERS")), 1);
    EXPECT_EQ(conta(atual.db(), QStringLiteral("UNIDADEADMINISTRATIVA")), 1);
}

TEST_F(Copia, ATypedUnitDeletesNothingAndAnExistingUnitGivesTheDatabasesMessage)
{
    ScriptedPrompt prompt;
    // The target already holds organ 02 and unit 0201, the same codes the run is about to bring,
    // under other names.
    orgao(atual.db(), QStringLiteral("02"), QStringLiteral("GABINETE ATUAL"));
    unidade(atual.db(), QStringLiteral("0201"), QStringLiteral("GABINETE ATUAL"));
    atual.db().exec(QStringLiteral("INSERT INTO PESSOA (PESCOD, PESNOME) VALUES (50, 'JÁ CADASTRADA')"));
    prompt.answer(false);   // "Importa Cadastro de Pessoas? "
    prompt.answer(false);   // the budget already there
    // A row the database refuses does not fail the run: importa still gives true, and the refusal
    // shows in the error list, the panel and the missing success message.
    EXPECT_TRUE(importa(contexto(QStringLiteral("0201"), true)));
    ASSERT_EQ(registro.erros.size(), 1);
    EXPECT_TRUE(registro.erros.front().startsWith(QStringLiteral("0201 - ")));
    // The constraint name shows that the line carries the database's own text after the unit code.
    EXPECT_TRUE(registro.erros.front().contains(QStringLiteral("PK_UNIDADEORCAMENTARIA")));
    EXPECT_EQ(registro.painel, 1);
    EXPECT_EQ(prompt.texts().size(), 2);   // no success message
    EXPECT_EQ(atual.db().scalar(QStringLiteral("SELECT UNDNOME FROM UNIDADEORCAMENTARIA WHERE UNDUNIFICADO = '0201'"))
                  .toString(),
              QStringLiteral("GABINETE ATUAL"));
    EXPECT_EQ(conta(atual.db(), QStringLiteral("UNIDADEORCAMENTARIA")), 1);
    EXPECT_EQ(conta(atual.db(), QStringLiteral("PESSOA")), 1);
    // The existing organ keeps its name as well, and its clash adds no line, as the list above
    // holds just the one for the unit.
    EXPECT_EQ(atual.db().scalar(QStringLiteral("SELECT ORGNOME FROM ORGAO")).toString(), QStringLiteral("GABINETE ATUAL"));
    // The file is written in the ANSI code page, so it is decoded before the comparison, and the
    // line ends with CR LF.
    EXPECT_EQ(platform::fromAnsi(testing_support::readAll(ArquivoErros())), registro.erros.front() + QStringLiteral("\r\n"));
}

TEST_F(Copia, FundSourcesHistoriesAndPersons)
{
    ScriptedPrompt prompt;
    // The names hold accents and are decoded as UTF-8. The codes are plain digits, for which
    // Latin-1 is enough.
    for (auto [cod, nome] : {std::pair{"1001", "RECURSOS ORDINÁRIOS"}, std::pair{"1500", "RECURSOS VINCULADOS"}})
        fonte.db().exec(QStringLiteral("INSERT INTO FONTERECURSO (FONCOD, FONNOME) VALUES (:C, :N)"),
                        {{QStringLiteral("C"), QString::fromLatin1(cod)}, {QStringLiteral("N"), QString::fromUtf8(nome)}});
    // Code 1001 exists on both sides under different names. The current name must win, while 1500,
    // new to the target, arrives with *** before its name.
    atual.db().exec(QStringLiteral("INSERT INTO FONTERECURSO (FONCOD, FONNOME) VALUES ('1001', 'ORDINÁRIOS 2024')"));
    fonte.db().exec(QStringLiteral("INSERT INTO IDUSO (CODIGOIDUSO, DESCRICAOIDUSO) VALUES (0, 'NÃO DESTINADO')"));
    fonte.db().exec(QStringLiteral("INSERT INTO HISTORICOPADRAO (HISCOD, HISNOME, HISINTEGRA, HISVINCULA) "
                                   "VALUES (3, 'PAGAMENTO', 'PAGAMENTO DE', 0)"));
    QByteArray assinatura;
    // The 600 bytes run through 0 to 255 twice and then on to 87. Zero bytes and values that are
    // no valid text show whether the image is carried as binary data.
    for (int i = 0; i < 600; ++i)
        assinatura.append(char(i % 256));
    fonte.db().exec(QStringLiteral("INSERT INTO PESSOA (PESCOD, PESNOME, PESCBO, PESCIDADE, PESNASCIMENTO, "
                                   "PESASSINATURAIMG) VALUES (1, 'ANA', '252210', 'CRATO', '1980-02-03', :A)"),
                    {{QStringLiteral("A"), assinatura}});
    // This person has an empty city and neither occupation code nor birth date. In the copy all
    // three must be null, the empty city included.
    fonte.db().exec(QStringLiteral("INSERT INTO PESSOA (PESCOD, PESNOME, PESCIDADE) VALUES (2, 'JOÃO', '')"));

    std::vector<QString> textos;
    std::vector<EtapaCopia> etapas = EtapasCopia();
    // The statements of the persons' step: one insert without PESCBO.
    atual.db().observeStatements([&](const QString &sql) {
        if (sql.startsWith(QStringLiteral("INSERT INTO PESSOA")))
            textos.push_back(sql);
    });
    ASSERT_TRUE(importa(contexto(), etapas));
    // The observer refers to the local textos, while atual belongs to the fixture and outlives it,
    // so it is taken off before the test ends.
    atual.db().observeStatements({});

    EXPECT_EQ(lista(atual.db(), QStringLiteral("SELECT FONCOD || '=' || FONNOME FROM FONTERECURSO ORDER BY FONCOD")),
              (QStringList{QStringLiteral("1001=ORDINÁRIOS 2024"), QStringLiteral("1500=***RECURSOS VINCULADOS")}));
    EXPECT_EQ(conta(atual.db(), QStringLiteral("IDUSO")), 1);
    EXPECT_EQ(conta(atual.db(), QStringLiteral("HISTORICOPADRAO")), 1);
    EXPECT_EQ(atual.db().scalar(QStringLiteral("SELECT PESCBO FROM PESSOA WHERE PESCOD = 1")).toString(),
              QStringLiteral("252210"));
    EXPECT_TRUE(atual.db().scalar(QStringLiteral("SELECT PESCBO FROM PESSOA WHERE PESCOD = 2")).isNull());
    EXPECT_EQ(atual.db().scalar(QStringLiteral("SELECT PESASSINATURAIMG FROM PESSOA WHERE PESCOD = 1")).toByteArray(),
              assinatura);
    EXPECT_TRUE(atual.db().scalar(QStringLiteral("SELECT PESCIDADE FROM PESSOA WHERE PESCOD = 2")).isNull());
    EXPECT_EQ(atual.db().scalar(QStringLiteral("SELECT PESCIDADE FROM PESSOA WHERE PESCOD = 1")).toString(),
              QStringLiteral("CRATO"));
    EXPECT_TRUE(atual.db().scalar(QStringLiteral("SELECT PESNASCIMENTO FROM PESSOA WHERE PESCOD = 2")).isNull());
    ASSERT_EQ(textos.size(), 2u);
    EXPECT_NE(textos[0], textos[1]);
    // Each contains gives 0 or 1, so a sum of 1 means that exactly one of the two statements names
    // the column.
    EXPECT_EQ(textos[0].contains(QStringLiteral("PESCBO")) + textos[1].contains(QStringLiteral("PESCBO")), 1);
}

TEST_F(Copia, StateXXSkipsTheFundSourceStepsAndNoPersonsAreCopiedWhenRefused)
{
    ScriptedPrompt prompt;
    // Both databases get the same state, since a difference would bring up the question about it.
    atual.db().exec(QStringLiteral("UPDATE ENTIDADE SET ENTUF = 'XX'"));
    fonte.db().exec(QStringLiteral("UPDATE ENTIDADE SET ENTUF = 'XX'"));
    fonte.db().exec(QStringLiteral("INSERT INTO FONTERECURSO (FONCOD, FONNOME) VALUES ('1500', 'VINCULADOS')"));
    fonte.db().exec(QStringLiteral("INSERT INTO PESSOA (PESCOD, PESNOME) VALUES (1, 'ANA')"));
    prompt.answer(false);   // "Importa Cadastro de Pessoas? "
    ASSERT_TRUE(importa(contexto(QStringLiteral("0201"), true)));
    // indexOf gives -1 when the entry is missing, and the ASSERT stops the test before that is
    // used as a position.
    const qsizetype dez = registro.etapas.indexOf(QStringLiteral("10/25"));
    ASSERT_GE(dez, 0);
    // The counter jumps from 10 to 15: steps 11 to 14 are left out, yet the numbers of the later
    // ones do not shift and the bar still ends full.
    EXPECT_EQ(registro.etapas.at(dez + 1), QStringLiteral("15/25"));
    EXPECT_EQ(registro.etapas.at(dez + 2), QStringLiteral("16/25"));
    EXPECT_EQ(registro.etapas.at(registro.etapas.size() - 2), QStringLiteral("23/25"));
    EXPECT_EQ(registro.etapas.back(), QStringLiteral("25/25"));
    EXPECT_EQ(registro.barraTotal, 100);
    EXPECT_FALSE(registro.rotulos.contains(QStringLiteral("Inserindo dados na tabela FONTERECURSO")));
    // The source does hold a fund source and a person, so a zero here means they were skipped and
    // not that there was nothing to copy.
    EXPECT_EQ(conta(atual.db(), QStringLiteral("FONTERECURSO")), 0);
    EXPECT_EQ(conta(atual.db(), QStringLiteral("PESSOA")), 0);
}

TEST_F(Copia, ClosingAdjustmentsSetTheMastersFromTheirSourcesOrZeroThem)
{
    const std::vector<EtapaCopia> &etapas = EtapasCopia();
    // The 999 disagrees on purpose with the source lines below. The closing adjustment must
    // replace it with their sum, 100.25 + 50.50 = 150.75.
    fonte.db().exec(QStringLiteral("INSERT INTO DOTACOES (DOTREDUZIDO, DOTVALOR, DOTTIPOCREDITO) VALUES (1, 999, 1)"));
    for (auto [cod, valor] : {std::pair{1, "100.25"}, std::pair{2, "50.50"}})
        fonte.db().exec(QStringLiteral("INSERT INTO DOTACOESPORFONTE (DPFCOD, DPFREDUZIDO, DPFVALOR) VALUES (:C, 1, :V)"),
                        {{QStringLiteral("C"), cod}, {QStringLiteral("V"), QString::fromLatin1(valor)}});
    {
        ScriptedPrompt prompt;
        ASSERT_TRUE(importa(contexto(), etapas));
        // Comparing the amount as text checks the cents exactly, with no floating point in
        // between.
        EXPECT_EQ(atual.db().scalar(QStringLiteral("SELECT CAST(DOTVALOR AS VARCHAR(20)) FROM DOTACOES")).toString(),
                  QStringLiteral("150.75"));
        EXPECT_TRUE(registro.rotulos.contains(QStringLiteral("ajustando a tabela mestre-detalhe Receita")));
    }
    {
        ScriptedPrompt prompt;
        // The first run left its organs in the target, so the second one asks about them.
        prompt.answer(false);   // the budget already there
        ContextoCopia c = contexto();
        // Without expenditure values the source lines are zeroed and the master follows them, so
        // neither 150.75 nor 999 may remain.
        c.opcoes.semValoresDespesa = true;
        anterior.close();
        ASSERT_TRUE(importa(c, etapas));
        EXPECT_EQ(atual.db().scalar(QStringLiteral("SELECT SUM(DPFVALOR) FROM DOTACOESPORFONTE")).toInt(), 0);
        EXPECT_EQ(atual.db().scalar(QStringLiteral("SELECT DOTVALOR FROM DOTACOES")).toInt(), 0);
    }
}

TEST_F(Copia, AFailureOnTheWayLeavesTheCurrentDatabaseAsItWas)
{
    ScriptedPrompt prompt;
    orgao(atual.db(), QStringLiteral("09"), QStringLiteral("ÓRGÃO ANTIGO"));
    unidade(atual.db(), QStringLiteral("0901"), QStringLiteral("UNIDADE ANTIGA"));
    // A copy of the list, so that the spoiled step stays within this test.
    std::vector<EtapaCopia> etapas = EtapasCopia();
    // The entry at index 20 reads from a table that does not exist. The failure thus comes late,
    // when the old rows have been deleted and others copied.
    etapas[20].fonte = QStringLiteral("SELECT * FROM TABELA_QUE_NAO_EXISTE");
    prompt.answer(false);
    EXPECT_FALSE(importa(contexto(), etapas));
    // The old organ and unit are back and the user of the source is absent, so deletions and
    // inserts are undone together.
    EXPECT_EQ(lista(atual.db(), QStringLiteral("SELECT ORGCODIGO FROM ORGAO")), QStringList{QStringLiteral("09")});
    EXPECT_EQ(lista(atual.db(), QStringLiteral("SELECT UNDUNIFICADO FROM UNIDADEORCAMENTARIA")),
              QStringList{QStringLiteral("0901")});
    EXPECT_EQ(conta(atual.db(), QStringLiteral("UCTABUSERS")), 0);
}

TEST_F(Copia, TheMonthAndThePercentagesAreCheckedBeforeAnything)
{
    // marca sets just the options under test on a fresh context, and texto is the single message
    // expected.
    struct Caso {
        std::function<void(OpcoesCopia &)> marca;
        QString texto;
    };
    const QString mes = QStringLiteral("Informe no campo Mês um número de 1 a 12.");
    // The month counts once collected or settled values are asked for: text, 0 and 13 are refused.
    // Month 3 passes, which lets the fourth case reach the percentage, where "x" is no number. A
    // blank increment counts as missing.
    const std::vector<Caso> casos = {
        {[](OpcoesCopia &o) { o.arrecadado = true; o.mes = QStringLiteral("abc"); }, mes},
        {[](OpcoesCopia &o) { o.liquidado = true; o.mes = QStringLiteral("0"); }, mes},
        {[](OpcoesCopia &o) { o.liquidado = true; o.mes = QStringLiteral("13"); }, mes},
        {[](OpcoesCopia &o) { o.liquidado = true; o.mes = QStringLiteral("3"); o.informar = true;
                              o.percentualSemMovimento = QStringLiteral("x"); },
         QStringLiteral("Informe o percentual do valor inicial para as classificações sem movimento.")},
        {[](OpcoesCopia &o) { o.incremento = true; o.percentualIncremento = QStringLiteral(" "); },
         QStringLiteral("Informe o percentual do incremento.")},
    };
    // With this organ present a run that got further would ask about the existing budget. The
    // single expected text shows that the options are checked before that.
    orgao(atual.db(), QStringLiteral("09"), QStringLiteral("ÓRGÃO ANTIGO"));
    for (const Caso &caso : casos) {
        ScriptedPrompt prompt;
        ContextoCopia c = contexto();
        caso.marca(c.opcoes);
        EXPECT_FALSE(importa(c, EtapasCopia()));
        EXPECT_EQ(prompt.texts(), QStringList{caso.texto});
        EXPECT_EQ(conta(atual.db(), QStringLiteral("ORGAO")), 1);
    }
}

// Needs no copy, so it works on a fresh database with the schema alone. The pair of commitment and
// type must be unique, and the commitment must exist.
TEST(RestosAPagar, OneBalanceRowPerTypeAndEveryRowPointsToACommitment)
{
    TempDatabase banco;
    platform::Database &db = banco.db();
    // The commitment of 80 is split into two balances, 30 of type 1 and 50 of type 2.
    db.exec(QStringLiteral("INSERT INTO RPEMPENHO (RPECOD, RPENUMERO, RPEVALOR, RPESTATUS) VALUES (1, '0001', 80, '1')"));
    db.exec(QStringLiteral("INSERT INTO RPEMPENHOSALDO (RPSRPEMPENHO, RPSTIPO, RPSVALOR) VALUES (1, 1, 30)"));
    db.exec(QStringLiteral("INSERT INTO RPEMPENHOSALDO (RPSRPEMPENHO, RPSTIPO, RPSVALOR) VALUES (1, 2, 50)"));
    // Type 2 of commitment 1 is already there, so a second row is refused whatever its value.
    EXPECT_THROW(db.exec(QStringLiteral("INSERT INTO RPEMPENHOSALDO (RPSRPEMPENHO, RPSTIPO, RPSVALOR) VALUES (1, 2, 5)")),
                 DatabaseError);
    // There is no commitment 9 for this row to point to.
    EXPECT_THROW(db.exec(QStringLiteral("INSERT INTO RPEMPENHOSALDO (RPSRPEMPENHO, RPSTIPO, RPSVALOR) VALUES (9, 1, 5)")),
                 DatabaseError);
    // The two refused rows carried 5 each. Had one been stored, the sum would be 85 instead of 30
    // + 50 = 80.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT SUM(RPSVALOR) FROM RPEMPENHOSALDO")).toInt(), 80);
}

}
